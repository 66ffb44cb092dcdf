/*
 * Sorts the arguments into options and up to three operands, then decides whether the first
 * operand is the data directory or already the team. --help and --version answer at once, and a
 * bad argument gives a message and an exit status. When the program is to go on, the process has
 * moved into DIR and the names wait in liveArgs, so a file opened later by a relative name is
 * looked for in the data directory.
 */
#include "live/liveCommandLine.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

namespace {

// Kept apart from 1, which --help and --version give when their text could not be written.
constexpr int badArgumentStatus = 2;
// Lies outside the exit statuses 0, 1 and 2 used here, so the caller can tell it from an exit.
constexpr int goOn = -1;

int badArgument(std::ostream& err, const std::string& reason) {
    err << "hooptally-live: " << reason << "\nTry 'hooptally-live --help'.\n";
    return badArgumentStatus;
}

// The error_code form does not throw on a failed lookup: a name that cannot be examined counts as
// no directory.
bool isDirectory(const std::string& name) {
    std::error_code ec;
    return !name.empty() && std::filesystem::is_directory(name, ec);
}

}  // namespace

const char* liveUsage() {
    return "Usage: hooptally-live [DIR] [TEAM [GAME]]\n"
           "       hooptally-live --help | --version\n"
           "Records a game as it happens, one or two keys an event, in a text terminal of\n"
           "80x25 or larger: the running box score of both teams, the play-by-play with\n"
           "undo and a fix mode, and the box score posted into the game when you leave.\n"
           "\n"
           "  DIR        the data directory (default: the current one); taken as such\n"
           "             when it names a directory\n"
           "  TEAM       the team's name; a list to choose from when it is missing\n"
           "  GAME       the game as the game lists show it (\"Jan 5 Lincoln HOME\"); a\n"
           "             list when it is missing. Game > Add of hooptally adds a game.\n"
           "  --help     print this text\n"
           "  --version  print the version\n"
           "\n"
           "Keys:\n"
           "  1-5, r       a player on the court by slot, or one from the roster; then\n"
           "  3 2 1        made 3-point, 2-point shot, free throw\n"
           "  e w q        missed 3-point, 2-point shot, free throw\n"
           "  o d          offensive, defensive rebound\n"
           "  f a s t      foul, assist, steal, turnover\n"
           "  b c p        blocked shot, charge taken, points against (the opponent's\n"
           "               last score)\n"
           "  i            substitution: in or out\n"
           "  o            the opponent, then 3 2 1 e w q o d f t b, or x time-out\n"
           "  x            time-out     p  start or end the period\n"
           "  u            undo the last event\n"
           "  l            fix mode: Up, Down choose an event, Del deletes it, Enter\n"
           "               changes it, Esc ends\n"
           "  Alt-P        post the box score into the game\n"
           "  F1           help on the keys of the moment\n"
           "  Alt-X        post what is new, and exit\n"
           "\n"
           "Files, in the data directory:\n"
           "  T001G001.HTL ...   the event log of each game recorded, beside its game\n"
           "                     file (see hooptally(5))\n"
           "\n"
           "See hooptally-live(1), hooptally(1) and hooptally(5).\n";
}

int takeLiveCommandLine(const std::vector<std::string>& argList, liveArgs& args, std::ostream& out,
                        std::ostream& err) {
    std::vector<std::string> operands;
    bool optionsEnded = false;
    // Arguments are taken left to right and the first that settles the matter wins: --help before
    // an unknown option prints the help, after it the error is reported.
    for (const std::string& arg : argList) {
        // An empty argument and a lone - are operands, and after -- so is a name that begins with
        // a dash.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            out << liveUsage() << std::flush;
            // The flush comes first so that a failed write shows in the stream's state and gives
            // 1.
            return out ? 0 : 1;
        } else if (arg == "--version") {
            out << "hooptally-live " << HOOPTALLY_VERSION << '\n' << std::flush;
            return out ? 0 : 1;
        } else {
            return badArgument(err, "unknown option " + arg);
        }
    }
    if (operands.size() > 3) return badArgument(err, "a directory, a team and a game at most");
    // Three operands can only be DIR TEAM GAME, so a wrong first one is reported below instead of
    // passing for a team. With one or two, the file system decides: "Lions" is the directory if
    // there is one of that name, else the team.
    const bool dirFirst = operands.size() == 3 || (!operands.empty() && isDirectory(operands[0]));
    if (dirFirst) {
        args.dir = operands[0];
        operands.erase(operands.begin());
    }
    if (operands.size() > 2) return badArgument(err, "\"" + args.dir + "\" is not a directory");
    if (!operands.empty()) args.team = operands[0];
    if (operands.size() > 1) args.game = operands[1];
    if (!args.dir.empty()) {
        if (!isDirectory(args.dir)) {
            err << "hooptally-live: \"" << args.dir << "\" is not a directory\n";
            return badArgumentStatus;
        }
        if (::chdir(args.dir.c_str()) != 0) {
            err << "hooptally-live: cannot change to \"" << args.dir << "\": " << std::strerror(errno)
                << '\n';
            return badArgumentStatus;
        }
    }
    return goOn;
}
