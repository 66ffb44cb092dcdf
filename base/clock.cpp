#include "base/clock.h"

#include <ctime>

namespace {
int& setYear() {
    static int year = 0;
    return year;
}
}  // namespace

int currentYear() {
    if (setYear() != 0) return setYear();
    // Asked for every date a season's games hold: the year is worked out
    // again only in another minute (a year, in any time zone, begins on
    // the minute).
    static std::time_t minute = -1;
    static int year = 1970;
    const std::time_t now = std::time(nullptr);
    if (now / 60 == minute) return year;
    std::tm local{};
    if (!localtime_r(&now, &local)) return 1970;
    minute = now / 60;
    year = local.tm_year + 1900;
    return year;
}

void setCurrentYear(int year) { setYear() = year; }

int fullYear(int yy) {
    const int now = currentYear();
    const int low = now - 79;
    // The one year ending in yy within [low, low + 99].
    int year = low - ((low % 100) + 100) % 100 + ((yy % 100) + 100) % 100;
    // If now is 2000, low is 1921: 21 stays 1921, while 20 first gives 1920 and becomes 2020.
    if (year < low) year += 100;
    return year;
}
