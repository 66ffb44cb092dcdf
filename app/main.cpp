// Program entry: records the start directory for the help file, plugs the
// framework's message box into the notice seam, runs the application and
// leaves the terminal as it found it.
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/programObjects.h"
#include "app/statApp.h"
#include "tui/msgBox.h"
#include "tui/terminal.h"

int main() {
    std::error_code error;
    helpDir = std::filesystem::current_path(error).string();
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
