#include "app/statApp.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/appCommands.h"
#include "app/background.h"
#include "app/commandEnabling.h"
#include "app/gameView.h"
#include "app/menuTable.h"
#include "app/programObjects.h"
#include "app/teamView.h"
#include "base/helpFile.h"
#include "base/notice.h"
#include "tui/chDirDialog.h"
#include "tui/desktop.h"
#include "tui/helpWindow.h"
#include "tui/history.h"
#include "tui/menus.h"
#include "tui/statusLine.h"
#include "tui/window.h"
#include "ui/controls/fileViewer.h"
#include "ui/games/gameCommands.h"
#include "ui/games/playerStatCommands.h"
#include "ui/games/scoreCommands.h"
#include "ui/programSeason.h"
#include "ui/reports/playerSeasonCommand.h"
#include "ui/reports/teamGameCommand.h"
#include "ui/reports/teamSeasonGamesCommand.h"
#include "ui/reports/teamSeasonPlayersCommand.h"
#include "ui/teams/rosterCommands.h"
#include "ui/teams/teamCommands.h"

namespace {

// Set for as long as showHelp runs. It is shared by getEvent, which tests it to keep a second help
// window from opening, and helpInUse.
bool helpOpen = false;

// The help window's entries 64-71: frame passive, frame active, frame icon,
// scroll bar page, scroll bar controls, normal text, link, selected link.
constexpr unsigned char helpColor[] = {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E};
// The same eight entries in the same order, used for both the black-and-white and the monochrome
// palette.
constexpr unsigned char helpBlackWhite[] = {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70};

// Appends the help colours behind the standard entries, so their order in the array fixes their
// palette numbers. The array reference makes the compiler reject a table that doesn't have exactly
// eight entries.
TPalette extendedPalette(int choice, const unsigned char (&help)[8]) {
    TPalette p = standardAppPalette(choice);
    for (unsigned char entry : help) p.append({entry});
    return p;
}

struct CommandHandler {
    unsigned short command;
    void (*run)(StatApp& app, TDeskTop* owner);
};

// Every program command with its handler. The help commands are missing on
// purpose: getEvent answers them before they get here.
constexpr CommandHandler commandHandlers[] = {
    {cmSelectTeam, [](StatApp& a, TDeskTop* d) { selectTeam(d, a); }},
    {cmEditTeamName, [](StatApp& a, TDeskTop* d) { editTeamName(d, a); }},
    {cmAddTeam, [](StatApp& a, TDeskTop* d) { addTeam(d, a); }},
    {cmRemoveTeam, [](StatApp& a, TDeskTop* d) { removeTeam(d, a); }},
    {cmChangeDir, [](StatApp& a, TDeskTop* d) { a.changeDir(d); }},
    {cmSelectGame, [](StatApp& a, TDeskTop* d) { selectGame(d, a); }},
    {cmEditGame, [](StatApp& a, TDeskTop* d) { editGame(d, a); }},
    {cmAddGame, [](StatApp& a, TDeskTop* d) { addGame(d, a); }},
    {cmRemoveGame, [](StatApp& a, TDeskTop* d) { removeGame(d, a); }},
    {cmAddPlayer, [](StatApp&, TDeskTop* d) { addPlayer(d); }},
    {cmRemovePlayer, [](StatApp&, TDeskTop* d) { removePlayer(d); }},
    {cmEditPlayerName, [](StatApp&, TDeskTop* d) { editPlayerName(d); }},
    {cmEnterGameScore, [](StatApp&, TDeskTop* d) { enterGameScore(d); }},
    {cmEnterOpntStats, [](StatApp&, TDeskTop* d) { enterOpntStats(d); }},
    {cmEnterPlayerStats, [](StatApp&, TDeskTop* d) { enterPlayerStats(d); }},
    {cmEnterTeamStats, [](StatApp&, TDeskTop* d) { enterTeamStats(d); }},
    {cmTeamGameReport, [](StatApp&, TDeskTop* d) { teamGameReport(d); }},
    {cmTeamSeasonGmRpt, [](StatApp&, TDeskTop* d) { teamSeasonGmRpt(d); }},
    {cmTeamSeasonReport, [](StatApp&, TDeskTop* d) { teamSeasonReport(d); }},
    {cmPlayerSeasonReport, [](StatApp&, TDeskTop* d) { playerSeasonReport(d); }},
    {cmCloseReport, [](StatApp& a, TDeskTop*) { a.closeReport(); }},
};

// Returns null for a command that isn't in the table, such as one of the framework's own;
// handleEvent then leaves the event alone.
const CommandHandler* handlerFor(unsigned short command) {
    for (const CommandHandler& h : commandHandlers)
        if (h.command == command) return &h;
    return nullptr;
}

}  // namespace

// Lays the two indicators over the right end of the bottom row, where the status line is. Their
// widths fit the longest text: 8 label characters and 22 of the name make 30 for the team, 7 and
// 22 make 29 for the game. On 80 columns the team takes columns 21 to 50 and the game 51 to 79.
StatApp::StatApp() : TApplication(&StatApp::initStatusLine, &StatApp::initMenuBar, &StatApp::initDeskTop) {
    TRect r = getExtent();
    auto team = std::make_unique<TTeamView>(TRect(r.b.x - 59, r.b.y - 1, r.b.x - 29, r.b.y));
    auto game = std::make_unique<TGameView>(TRect(r.b.x - 29, r.b.y - 1, r.b.x, r.b.y));
    // Both move with the right and bottom edges, so on a wider screen they
    // keep their distance from the right edge.
    team->growMode = gfGrowAll;
    game->growMode = gfGrowAll;
    // The group takes over ownership here; the global pointer only refers to the view, which is
    // why the destructor must clear it.
    teamView = insert(std::move(team));
    gameView = insert(std::move(game));
    teamView->update("NONE");
    gameView->update("NONE");
    installReportViewer();
    // Sets the commands to match the state before the first event arrives, so the menus are right
    // from the start.
    updateCommands();
}

StatApp::~StatApp() {
    // The views go with the group; nobody may reach them afterwards.
    teamView = nullptr;
    gameView = nullptr;
}

std::unique_ptr<TStatusLine> StatApp::initStatusLine(TRect r) {
    // Keeps only the bottom row of the rectangle. The single definition below spans 0 to 0xFFFF,
    // every value an unsigned short help context can have, so the same items serve everywhere.
    r.a.y = r.b.y - 1;
    return std::make_unique<TStatusLine>(r, std::vector<TStatusDef>{
                                                TStatusDef(0, 0xFFFF,
                                                           {
                                                               TStatusItem("", kbF10, cmMenu),
                                                               TStatusItem("~F1~ Help", kbF1, cmHelp),
                                                               TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit),
                                                           }),
                                            });
}

// Translates the menu table into the framework's menu objects, on the top row of the rectangle.
std::unique_ptr<TMenuBar> StatApp::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    std::vector<TMenuItem> bar;
    for (const SubMenuEntry& sub : statMenuTable()) {
        std::vector<TMenuItem> items;
        for (const MenuItemEntry& e : sub.items) {
            if (e.isSeparator()) {
                items.push_back(newLine());
                continue;
            }
            // Exit also answers to Alt-X of its own, the key its text shows.
            unsigned short key = e.command == cmQuit ? kbAltX : kbNoKey;
            items.emplace_back(e.title, e.command, key, e.helpCtx, e.keyText);
        }
        // The Alt key is derived from the title's marked letter, "~G~ame" giving Alt-G, so
        // changing the mark in the table moves the key with it.
        bar.push_back(TSubMenu(sub.title, getAltCode(hotKey(sub.title)), std::move(items)));
    }
    return std::make_unique<TMenuBar>(r, TMenu(std::move(bar)));
}

std::unique_ptr<TDeskTop> StatApp::initDeskTop(TRect r) {
    // The qualified name matters: a plain initDeskTop would call this function again without end.
    std::unique_ptr<TDeskTop> desk = TProgram::initDeskTop(r);
    desk->setBackground(std::make_unique<TTitleBackground>(desk->getExtent()));
    return desk;
}

// The three palettes are built once and kept, because callers get a reference. The choice among
// them is made on each call, so a change of appPalette takes effect at the next one.
const TPalette& StatApp::getPalette() const {
    static const TPalette color = extendedPalette(apColor, helpColor);
    static const TPalette blackWhite = extendedPalette(apBlackWhite, helpBlackWhite);
    static const TPalette monochrome = extendedPalette(apMonochrome, helpBlackWhite);
    switch (appPalette) {
        case apBlackWhite:
            return blackWhite;
        case apMonochrome:
            return monochrome;
        default:
            return color;
    }
}

bool StatApp::helpInUse() { return helpOpen; }

void StatApp::getEvent(TEvent& event) {
    TApplication::getEvent(event);
    // Tests for the left button alone, so a press that combines it with another button is dropped
    // too.
    if (event.what == evMouseDown && event.mouse.buttons != mbLeftButton) {
        event.what = evNothing;
        return;
    }
    if (event.what != evCommand) return;
    unsigned short command = event.message.command;
    // The two menu items stand for fixed topics, so the context is set before showHelp asks for
    // it.
    if (command == cmHelpIndex) helpCtx = hcHelpIndex;
    if (command == cmHelpOnHelp) helpCtx = hcHelpOnHelp;
    // showHelp runs the window modally, and events keep passing through here meanwhile. The flag
    // stops a second window; a request made then is passed on uncleared.
    if ((command == cmHelp || command == cmHelpIndex || command == cmHelpOnHelp) && !helpOpen) {
        helpOpen = true;
        showHelp();
        helpOpen = false;
        clearEvent(event);
    }
}

void StatApp::showHelp() {
    // Taken before the window exists, which would otherwise be the focused
    // view answering.
    unsigned short context = getHelpCtx();
    std::filesystem::path path = findHelpFile(helpDir, executableDir());
    std::unique_ptr<THelpFile> file = path.empty() ? nullptr : THelpFile::open(path);
    // A file that wasn't found and one that couldn't be opened both end up here as null.
    if (!file) {
        messageBox("Could not open help file", mfError | mfOKButton);
        return;
    }
    // The window works on a plain pointer to the file. As file is declared first, it is destroyed
    // last and outlives the window.
    auto window = std::make_unique<THelpWindow>(file.get(), context);
    if (validView(window.get()) != nullptr) execView(window.get());
}

// Applies the switches to a copy of the present command set, so commands that commandSwitches
// doesn't list keep their state.
void StatApp::updateCommands() {
    ShellFacts facts{teamIsSelected(), gameIsSelected(), selectedGameHasScore(), reportWindow != nullptr};
    TCommandSet before;
    getCommands(before);
    TCommandSet after = before;
    for (const CommandSwitch& s : commandSwitches(facts)) {
        if (s.enabled)
            after.enableCmd(s.command);
        else
            after.disableCmd(s.command);
    }
    // This runs for each event handled, so the set is written back only when something differs.
    if (!(after == before)) setCommands(after);
}

// The commands are refreshed first, so the framework judges this event by the present state. What
// a handler changes shows up at the next event at the latest.
void StatApp::handleEvent(TEvent& event) {
    updateCommands();
    TApplication::handleEvent(event);
    // Tested after the framework's turn, since it may have used the event up.
    if (event.what != evCommand) return;
    const CommandHandler* handler = handlerFor(event.message.command);
    // A disabled command reaches here only when posted directly; its handler
    // would work on a team or game that is not there.
    if (handler == nullptr || !commandEnabled(handler->command)) return;
    // Cleared before the handler runs, as a handler may open a dialog and stay in it for long.
    clearEvent(event);
    handler->run(*this, deskTop);
}

void StatApp::showTeam(std::string_view name) {
    // The pointer is null while no application exists; the call is then ignored.
    if (teamView != nullptr) teamView->update(name);
}

void StatApp::showGame(std::string_view opponent) {
    if (gameView != nullptr) gameView->update(opponent);
}

void StatApp::changeDir(TDeskTop* owner) {
    auto dialog = std::make_unique<TChDirDialog>(0, cmChangeDir);
    if (validView(dialog.get()) == nullptr) return;
    dialog->helpCtx = hcChangeDirDialog;
    std::error_code error;
    const std::filesystem::path before = std::filesystem::current_path(error);
    // The history offers only directories the program went to and stayed in.
    const std::vector<std::string> history = historyEntries(cmChangeDir);
    owner->execView(dialog.get());
    dialog.reset();
    const std::filesystem::path now = std::filesystem::current_path(error);
    if (!error && now != before) {
        // Another copy working in the new directory keeps it, and one that
        // cannot be locked is no place to save in: this one goes back where
        // it was.
        dirClaim next;
        if (next.claim(now) != claimResult::held) {
            messageBox(next.refusal(), mfError | mfOKButton);
            std::filesystem::current_path(before, error);
            setHistoryEntries(cmChangeDir, history);
        } else {
            programSeason().lock() = next;
        }
    }
    // The directory may be another one now.
    markTeamListsStale();
}

// Does nothing when no report is open. The local copy is needed because reportWindow is already
// null when destroy is called.
void StatApp::closeReport() {
    // The viewer's destructor resets reportWindow as well; clearing it first
    // keeps it right for any window kept there.
    if (TWindow* window = reportWindow) {
        reportWindow = nullptr;
        deskTop->destroy(window);
    }
}
