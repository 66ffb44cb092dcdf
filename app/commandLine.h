// The command line of hooptally, dealt with before the screen is created, so
// that --help, --version and a bad directory answer on a plain terminal and
// leave it untouched.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The text --help prints.
const char* programUsage();

// Looks at the arguments after the program name. Prints the usage or the
// version to `out` (status 0, or 1 when it cannot be written), or a bad
// argument's reason to `err` (status 2), and returns the exit status the
// program ends with; or changes to the directory named and
// returns -1: the program then starts as if it had been started there.
int takeCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
