/*
 * Runs the live screen: it settles on a team and a game, opens a live record of that game and puts
 * one view over it on the desktop. start() must succeed before there is a view; until then
 * commands go straight to the base application. From then on getEvent() filters raw input and
 * serves help, while handleEvent() passes posting and leaving to the view. The season holds the
 * selected team and game, so the choosers report only success or failure.
 */
#include "live/liveApp.h"

#include <utility>
#include <vector>

#include "base/helpFile.h"
#include "base/notice.h"
#include "core/games/scheduleItem.h"
#include "live/liveHelp.h"
#include "live/liveLists.h"
#include "live/liveView.h"
#include "tui/desktop.h"
#include "tui/helpWindow.h"
#include "tui/msgBox.h"
#include "tui/statusLine.h"

namespace {

// The help window's entries 64-71 (as the terminal program has them), then
// the live screen's 72-78: text, heading, on the court, recorded, refused,
// key, chosen event.
constexpr unsigned char helpColor[] = {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E};
// Serves the monochrome palette as well. It keeps the length and order of helpColor, because an
// entry number must mean the same thing in every palette.
constexpr unsigned char helpBlackWhite[] = {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70};
constexpr unsigned char liveColor[] = {0x17, 0x30, 0x1E, 0x1A, 0x4F, 0x1B, 0x71};
constexpr unsigned char liveBlackWhite[] = {0x07, 0x70, 0x0F, 0x0F, 0x70, 0x0F, 0x70};

// The order of the two loops fixes the entry numbers: eight help entries take 64 to 71, so the
// first live entry lands on 72. Adding a help entry would shift every live one.
template <std::size_t N, std::size_t M>
TPalette extendedPalette(int choice, const unsigned char (&help)[N], const unsigned char (&live)[M]) {
    TPalette p = standardAppPalette(choice);
    for (unsigned char entry : help) p.append({entry});
    for (unsigned char entry : live) p.append({entry});
    return p;
}

// Shows notices of successful results too, so callers run it before they test ok().
void showAll(const opResult& result) {
    for (const notice& n : result.notices()) messageBox(n.text, n.box | mfOKButton);
}

constexpr const char* noTeams =
    "There are no teams in this directory.  Change directories or add a new team.";
constexpr const char* noGames = "This team has no games yet: Game > Add of hooptally adds one.";

}  // namespace

// The null pointer stands where the menu bar's factory would go, so the screen has no menu.
TLiveApp::TLiveApp(season& s, std::string helpDir)
    : TApplication(&TLiveApp::initStatusLine, nullptr, &TLiveApp::initDeskTop),
      season_(s),
      helpDir_(std::move(helpDir)) {}

// view_ is a borrowed pointer; start() gave the view itself to the desktop.
TLiveApp::~TLiveApp() { view_ = nullptr; }

std::unique_ptr<TStatusLine> TLiveApp::initStatusLine(TRect r) {
    // Keeps the bottom row only: with r.b.y at 25, the line covers row 24.
    r.a.y = r.b.y - 1;
    return std::make_unique<TStatusLine>(r,
                                         std::vector<TStatusDef>{
                                             TStatusDef(0, 0xFFFF,
                                                        {
                                                            TStatusItem("~F1~ Help", kbF1, cmHelp),
                                                            TStatusItem("~Alt-P~ Post", kbAltP, cmLivePost),
                                                            TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit),
                                                        }),
                                         });
}

std::unique_ptr<TDeskTop> TLiveApp::initDeskTop(TRect r) {
    // Gives up the row that the status line takes; nothing is taken at the top.
    r.b.y -= 1;
    return std::make_unique<TDeskTop>(r);
}

// Each palette is built once, on the first call, but appPalette is read on every call, so a
// changed setting takes effect at the next lookup.
const TPalette& TLiveApp::getPalette() const {
    static const TPalette color = extendedPalette(apColor, helpColor, liveColor);
    static const TPalette blackWhite = extendedPalette(apBlackWhite, helpBlackWhite, liveBlackWhite);
    static const TPalette monochrome = extendedPalette(apMonochrome, helpBlackWhite, liveBlackWhite);
    switch (appPalette) {
        case apBlackWhite:
            return blackWhite;
        case apMonochrome:
            return monochrome;
        default:
            return color;
    }
}

bool TLiveApp::chooseTeam(const std::string& name) {
    if (season_.team().teamExists() && season_.team().teamName == name) return true;
    std::vector<std::string> names;
    season_.teams().nameList()->forEach([&](const std::string& n) { names.push_back(n); });
    if (names.empty()) {
        messageBox(noTeams, mfInformation | mfOKButton);
        return false;
    }
    // The result is an index into names, and a negative one means that nothing was chosen.
    const int chosen = chooseFromList("Select Team", "~S~elect team:", names, hcLiveChooseGame);
    if (chosen < 0) return false;
    const opResult selected = season_.selectTeam(names[static_cast<std::size_t>(chosen)]);
    showAll(selected);
    if (!selected.ok()) return false;
    // Mending needs a selected team, hence its place after the check. Its notices are shown but do
    // not change the result.
    showAll(season_.mendSelectedTeam());
    return true;
}

bool TLiveApp::chooseGame(const std::string& name) {
    if (season_.game() != nullptr && name.empty()) return true;
    schedList games;
    season_.games()->getDateOpntStrings(games);
    std::vector<std::string> names;
    // The compacted text is both what the list shows and what selectGame() is given below.
    games.forEach([&](const std::string& d) { names.push_back(compactDateOpnt(d)); });
    if (names.empty()) {
        messageBox(noGames, mfInformation | mfOKButton);
        return false;
    }
    const int chosen = chooseFromList("Select Game", "~S~elect game:", names, hcLiveChooseGame);
    if (chosen < 0) return false;
    const opResult selected = season_.selectGame(names[static_cast<std::size_t>(chosen)]);
    showAll(selected);
    return selected.ok();
}

// A team or game already selected in the season skips its dialog. False means no view was
// inserted.
bool TLiveApp::start(const std::string& team, const std::string& game) {
    if (!season_.team().teamExists() && !chooseTeam(team)) return false;
    if (season_.game() == nullptr && !chooseGame(game)) return false;
    // Must come before the view, which is built on *game_.
    game_ = std::make_unique<liveGame>(season_.team(), *season_.game());
    const opResult opened = game_->open();
    showAll(opened);
    if (!opened.ok()) {
        game_.reset();
        return false;
    }
    auto view = std::make_unique<TLiveView>(deskTop->getExtent(), *game_);
    view_ = deskTop->insert(std::move(view));
    view_->select();
    return true;
}

void TLiveApp::getEvent(TEvent& event) {
    TApplication::getEvent(event);
    if (event.what == evMouseDown && event.mouse.buttons != mbLeftButton) {
        event.what = evNothing;
        return;
    }
    // The help window runs its own event loop through execView(), which comes back here; helpOpen_
    // keeps a second F1 from opening help on top of help.
    if (event.what == evCommand && event.message.command == cmHelp && !helpOpen_) {
        helpOpen_ = true;
        showHelp();
        helpOpen_ = false;
        clearEvent(event);
    }
}

void TLiveApp::showHelp() {
    const unsigned short context = getHelpCtx();
    const std::filesystem::path path = findHelpFile(helpDir_, executableDir());
    std::unique_ptr<THelpFile> file = path.empty() ? nullptr : THelpFile::open(path);
    if (!file) {
        messageBox("Could not open help file", mfError | mfOKButton);
        return;
    }
    // The window works on the raw file pointer, so file is declared first and is destroyed after
    // it.
    auto window = std::make_unique<THelpWindow>(
        file.get(), context == hcNoContext ? static_cast<unsigned short>(hcLiveRecording) : context);
    if (validView(window.get()) != nullptr) execView(window.get());
}

void TLiveApp::handleEvent(TEvent& event) {
    if (event.what == evCommand && view_ != nullptr) {
        if (event.message.command == cmLivePost) {
            clearEvent(event);
            view_->post();
            return;
        }
        // Leaving posts what is new first; the user may choose to stay.
        if (event.message.command == cmQuit && !view_->leave()) {
            clearEvent(event);
            return;
        }
    }
    TApplication::handleEvent(event);
}
