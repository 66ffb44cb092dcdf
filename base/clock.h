// The clock that two-digit years are read against; tests set the year.
#pragma once

// The current calendar year: the one set with setCurrentYear, else the
// system clock's (local time).
int currentYear();

// Makes currentYear() answer `year`; 0 goes back to the system clock.
void setCurrentYear(int year);

// The four-digit year of the two-digit year `yy` (0-99): the one within
// [currentYear() - 79, currentYear() + 20]. In 2026: 00-46 give 20yy,
// 47-99 give 19yy.
int fullYear(int yy);
