/*
 * Holds the one running season and keeps the five program-wide views in step with it. startSession
 * ends the old season, makes the new one and places the views; endSession empties them before the
 * season is destroyed, so that none is left referring to a dead object.
 */
#include "ui/programSeason.h"

#include "ui/showResult.h"

#include <memory>
#include <utility>

// Every view is empty until a session starts: constinit makes sure no code
// runs for them while the program is loaded.
constinit programObject<teamFile> currentTeamFile("currentTeamFile");
constinit programObject<reportMgr> rptMgr("rptMgr");
constinit programObject<teamFileMgr> teamFileManager("teamFileManager");
constinit programPlace<gameFileMgr> currentGFM("currentGFM");
constinit programPlace<gameFile> currentGameFile("currentGameFile");

namespace {

std::unique_ptr<season>& running() {
    static std::unique_ptr<season> object;
    return object;
}

void placeSeason(std::unique_ptr<season> made) {
    running() = std::move(made);
    season& s = *running();
    currentTeamFile.place(&s.team());
    rptMgr.place(&s.settings());
    teamFileManager.place(&s.teams());
    // These two follow the season's places for the game file manager and the game, since either
    // can be empty while the season runs.
    currentGFM.point(&s.gamesPlace());
    currentGameFile.point(&s.gamePlace());
}

}  // namespace

season& programSeason() {
    if (!running()) throw std::logic_error("the program's season used outside a session");
    return *running();
}

void startSession() { startSession(reportMgr::defaultPath()); }

void startSession(const std::filesystem::path& settingsPath) {
    endSession();
    auto made = std::make_unique<season>(".", settingsPath);
    made->tellUnreadableGames(showNotice);
    placeSeason(std::move(made));
}

// Calling this with no session running changes nothing, which startSession relies on for the first
// start.
void endSession() {
    currentGameFile.point(nullptr);
    currentGFM.point(nullptr);
    teamFileManager.place(nullptr);
    rptMgr.place(nullptr);
    currentTeamFile.place(nullptr);
    running().reset();
}
