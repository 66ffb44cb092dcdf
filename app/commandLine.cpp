/*
 * Sorts the arguments into options and operands, answers the options on the given streams and
 * moves the process into the data directory if one is named. The helpers and takeCommandLine share
 * one return convention: zero or more is an exit status, goOn means the program should start. The
 * working directory changes only in startIn, after the whole command line has been accepted.
 */
#include "app/commandLine.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include <unistd.h>

namespace {

constexpr int badArgumentStatus = 2;
// Negative, so it can't be confused with the exit statuses 0, 1 and 2, and the caller can decide
// by sign alone.
constexpr int goOn = -1;

int badArgument(std::ostream& err, const std::string& reason) {
    err << "hooptally: " << reason << "\nTry 'hooptally --help'.\n";
    return badArgumentStatus;
}

// Checks existence and type before changing directory, so that the two common mistakes get a
// message of their own. Each failure leaves the working directory as it was.
int startIn(const std::string& dir, std::ostream& err) {
    std::error_code ec;
    // With the error_code overload a failed lookup doesn't throw; it comes back as a status that
    // fails the exists test below.
    const std::filesystem::file_status status = std::filesystem::status(dir, ec);
    if (!std::filesystem::exists(status)) {
        err << "hooptally: \"" << dir << "\" does not exist\n";
        return badArgumentStatus;
    }
    if (!std::filesystem::is_directory(status)) {
        err << "hooptally: \"" << dir << "\" is not a directory\n";
        return badArgumentStatus;
    }
    // An existing directory can still refuse entry, for instance when search permission is
    // lacking, so the call's own result counts.
    if (::chdir(dir.c_str()) != 0) {
        err << "hooptally: cannot change to \"" << dir << "\": " << std::strerror(errno) << '\n';
        return badArgumentStatus;
    }
    return goOn;
}

}  // namespace

const char* programUsage() {
    return "Usage: hooptally [DIR]\n"
           "       hooptally --help | --version\n"
           "Keeps basketball teams, rosters, schedules, scores and statistics in a text\n"
           "terminal of 80x25 or larger, and prints four statistics reports from them to\n"
           "the screen, a printer or a file.\n"
           "\n"
           "  DIR        the data directory: the program starts as if started there\n"
           "             (default: the current directory)\n"
           "  --help     print this text\n"
           "  --version  print the version\n"
           "\n"
           "Keys:\n"
           "  F10, Alt+letter    the menu bar, a menu by its highlighted letter\n"
           "  Tab, Shift-Tab     the next, the previous field of a dialog\n"
           "  Enter, Esc         the default button (OK); cancel a dialog or menu\n"
           "  Alt+letter         the button or field carrying that letter\n"
           "  F1                 help on the command or field in use\n"
           "  Ctrl-F5            move (arrows) or resize (Shift-arrows) the report window\n"
           "  F5, Alt-F3         zoom, close the report window\n"
           "  Alt-X              exit\n"
           "\n"
           "Files, in the data directory:\n"
           "  TEAM001.HTT ...    one team each: its name and roster\n"
           "  T001G001.HTG ...   one game each: date, opponent, scores, statistics\n"
           "  HTSTAT.RPT         the report options and rating weights\n"
           "  HELP.HLP           the help text; when absent there, the installed one\n"
           "                     (<prefix>/share/hooptally/HELP.HLP)\n"
           "\n"
           "Environment:\n"
           "  HOOPTALLY_PRINTER  the printer: a device or file path (appended to), or\n"
           "                     '|command args' (run without a shell, the report on its\n"
           "                     standard input), e.g. '|lp -d QUEUE'; unset: lp, which\n"
           "                     prints on the default CUPS queue\n"
           "  HOOPTALLY_PRINTER_TIMEOUT\n"
           "                     seconds the printer may take before it counts as failed\n"
           "                     (default 60)\n"
           "  NO_COLOR           when set and not empty: black and white, no colours\n"
           "  TERM               the terminal type: its colours, keys and mouse\n"
           "\n"
           "See hooptally(1), hooptally(5) and hooptally-report(1).\n";
}

int takeCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // A lone dash and an empty argument are operands, not options. After "--" everything is,
        // so "-- -data" names the directory "-data".
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            out << programUsage() << std::flush;
            // The flush comes before this test, so output that could not be written, as on a full
            // device, yields status 1.
            return out ? 0 : 1;
        } else if (arg == "--version") {
            out << "hooptally " << HOOPTALLY_VERSION << '\n' << std::flush;
            return out ? 0 : 1;
        } else {
            return badArgument(err, "unknown option " + arg);
        }
    }
    // Operands are counted only after the loop, so "a b --help" still prints the usage.
    if (operands.size() > 1) return badArgument(err, "one data directory at most");
    if (operands.empty()) return goOn;
    // An empty argument was given on purpose or by an unset shell variable; it is refused and not
    // taken for the default directory.
    if (operands[0].empty()) return badArgument(err, "the data directory is an empty name");
    return startIn(operands[0], err);
}
