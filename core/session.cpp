#include "core/session.h"

#include <memory>
#include <utility>

// Every program-wide place is defined here, empty: constinit makes sure no
// code runs for them while the program is loaded.
constinit programObject<teamFile> currentTeamFile("currentTeamFile");
constinit programObject<reportMgr> rptMgr("rptMgr");
constinit programObject<teamFileMgr> teamFileManager("teamFileManager");
constinit std::unique_ptr<gameFileMgr> currentGFM;
constinit std::unique_ptr<gameFile> currentGameFile;

namespace {

// The objects of a running session; members are made in declaration order
// and destroyed in the reverse order.
struct sessionObjects {
    // The settings of the current directory.
    sessionObjects() = default;
    explicit sessionObjects(const std::filesystem::path& settingsPath) : settings(settingsPath) {}
    teamFile team;
    reportMgr settings;
    teamFileMgr teams;
};

std::unique_ptr<sessionObjects>& running() {
    static std::unique_ptr<sessionObjects> objects;
    return objects;
}

void placeObjects(std::unique_ptr<sessionObjects> objects) {
    running() = std::move(objects);
    currentTeamFile.place(&running()->team);
    rptMgr.place(&running()->settings);
    teamFileManager.place(&running()->teams);
}

}  // namespace

void startSession() {
    endSession();
    placeObjects(std::make_unique<sessionObjects>());
}

void startSession(const std::filesystem::path& settingsPath) {
    endSession();
    placeObjects(std::make_unique<sessionObjects>(settingsPath));
}

void endSession() {
    // The selected game and the manager belong to the selected team, so they
    // go first.
    currentGameFile.reset();
    currentGFM.reset();
    teamFileManager.place(nullptr);
    rptMgr.place(nullptr);
    currentTeamFile.place(nullptr);
    running().reset();
}
