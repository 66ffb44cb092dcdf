// The application: menu bar, desktop, status line with the team and game
// indicators, command enabling from the program-wide state, dispatch of the
// program's commands to their handlers (free functions in ui/, entered in
// the command table of statApp.cpp), and help.
#pragma once

#include <memory>

#include "tui/program.h"
#include "ui/appServices.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;

class StatApp : public TApplication, public appServices {
public:
    StatApp();
    ~StatApp() override;

    static std::unique_ptr<TStatusLine> initStatusLine(TRect r);
    static std::unique_ptr<TMenuBar> initMenuBar(TRect r);
    // The standard desktop with the program's titled background.
    static std::unique_ptr<TDeskTop> initDeskTop(TRect r);

    // The standard application palette extended by the help window's
    // entries 64-71.
    const TPalette& getPalette() const override;
    // Drops right and middle clicks and answers the help commands.
    void getEvent(TEvent& event) override;
    // Recomputes the enabled commands, lets the framework act, then runs the
    // handler of a program command.
    void handleEvent(TEvent& event) override;

    // Enables and disables the program's commands from the program-wide
    // state (selected team and game, open report window).
    void updateCommands();
    // True while the help window is open; a further help request is ignored.
    static bool helpInUse();

    // The team and game indicators, for the commands.
    void showTeam(std::string_view name) override;
    void showGame(std::string_view opponent) override;

    // The shell's own commands: Team > Change Dir... and Report > Close Report.
    void changeDir(TDeskTop* owner);
    void closeReport();

private:
    void showHelp();
};
