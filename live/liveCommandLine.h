// The command line of hooptally-live: [DIR] [TEAM [GAME]], --help,
// --version; taken apart before the screen is touched.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct liveArgs {
    std::string dir;  // empty: the current directory
    std::string team;
    std::string game;
};

const char* liveUsage();

// -1 when the program goes on with `args` (DIR, when named, is then the
// current directory); otherwise the exit status, after --help or
// --version, or a message for a bad argument.
int takeLiveCommandLine(const std::vector<std::string>& argList, liveArgs& args, std::ostream& out,
                        std::ostream& err);
