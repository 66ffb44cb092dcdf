// hooptally-report: one report of the data directory to standard output,
// written by the same code as the program's report files.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses.
enum : int {
    toolReportWritten = 0,
    toolNothingToReport = 1,  // the program would show a notice and make no report
    toolFailed = 2,           // bad argument, unknown name, unreadable file
};

// Runs the tool on the arguments after the program name. The report goes to
// `out` only when it is complete; every message goes to `err`.
int runReportTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
