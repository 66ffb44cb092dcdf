// hooptally-data: a season's data in and out from the command line. Builds
// a new team, imports a roster, a schedule or a box score from csv, exports
// a season to one JSON document and imports it again, and checks a data
// directory's files.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Runs the tool with the arguments after the program name; `in` is the
// standard input a FILE of "-" is read from. Returns the exit status.
int runDataTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text --help prints.
const char* dataToolUsage();
