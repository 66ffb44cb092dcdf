// Entry of hooptally-live: the command line first, then the season of the
// directory, claimed against every other copy of either program, the team
// and the game it names, and only then the screen.
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/dirLock.h"
#include "core/season.h"
#include "live/liveApp.h"
#include "live/liveCommandLine.h"
#include "tui/msgBox.h"
#include "tui/terminal.h"

namespace {

void printNotices(const opResult& result) {
    for (const notice& n : result.notices()) std::cerr << "hooptally-live: " << n.text << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    liveArgs args;
    const std::vector<std::string> argList(argv + 1, argv + argc);
    if (const int status = takeLiveCommandLine(argList, args, std::cout, std::cerr); status >= 0)
        return status;
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    season s(".");
    // A second copy of either program on the directory would write over this
    // one's changes: it stops before it shows anything, and so does a copy
    // that cannot lock the directory at all (it could not tell a second one).
    if (s.claim() != claimResult::held) {
        std::cerr << "hooptally-live: " << here << ": " << s.lock().refusal() << '\n';
        return 1;
    }
    if (!args.team.empty()) {
        const opResult selected = s.selectTeam(args.team);
        if (!selected.ok()) {
            if (selected.isRefused())
                std::cerr << "hooptally-live: unknown team \"" << args.team << "\"\n";
            else
                printNotices(selected);
            return 2;
        }
        printNotices(s.mendSelectedTeam());
        if (!args.game.empty()) {
            const opResult game = s.selectGame(args.game);
            if (!game.ok()) {
                if (game.isRefused())
                    std::cerr << "hooptally-live: unknown game \"" << args.game << "\"\n";
                else
                    printNotices(game);
                return 2;
            }
        }
    }
    try {
        std::unique_ptr<TScreen> screen = createTerminalScreen();
        installMessageBox();
        {
            TLiveApp app(s, here);
            if (app.start(args.team, args.game)) app.run();
        }
    } catch (const std::exception& e) {
        std::cerr << "hooptally-live: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
