// Program entry: takes the command line before anything else (a directory
// named there becomes the current one), makes the program-wide objects,
// records the start directory for the help file, holds it against other
// copies of the program, plugs the framework's message box into the notice
// seam, runs the application and leaves the terminal as it found it.
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/commandLine.h"
#include "app/programObjects.h"
#include "app/statApp.h"
#include "tui/msgBox.h"
#include "tui/terminal.h"
#include "ui/programSeason.h"

int main(int argc, char** argv) {
    // --help, --version and a bad argument answer on the plain terminal.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const int status = takeCommandLine(args, std::cout, std::cerr); status >= 0) return status;
    // Then, so the settings and the team lists are those of the start
    // directory; they go last, after the application.
    const programSession session;
    std::error_code error;
    helpDir = std::filesystem::current_path(error).string();
    // A second copy on the same directory would save over the first one's
    // changes: it stops before it shows anything, and so does a copy that
    // cannot lock the directory at all (it could not tell a second one).
    if (startDirClaim.claim(".") != claimResult::held) {
        std::cerr << "hooptally: " << helpDir << ": " << startDirClaim.refusal() << '\n';
        return 1;
    }
    programSeason().lock() = startDirClaim;
    try {
        std::unique_ptr<TScreen> screen = createTerminalScreen();
        installMessageBox();
        {
            StatApp app;
            app.run();
        }
        // The screen goes last: its destructor puts the terminal back.
    } catch (const std::exception& e) {
        std::cerr << "hooptally: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
