// A season: one data directory and what a program works on in it — the
// claim that keeps other copies out, the team files, the selected team with
// its game file manager, the selected game, and the report settings.
//
// Each program makes its own in `main` and passes it to what needs it;
// nothing in the storage code reaches for a season of its own. Two seasons
// on two directories live side by side in one process, each writing its own
// team's files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/dirLock.h"
#include "base/opResult.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"

class season {
public:
    // The season of `dir` (relative: to the current directory of each
    // moment, so that "." follows the process into another directory) with
    // the settings of `settingsPath` (the built-in defaults when it does not
    // exist). Made in start-up order: no team, the settings, the team lists.
    // Nothing is claimed yet.
    season(std::filesystem::path dir, std::filesystem::path settingsPath);
    // The settings are HTSTAT.RPT of `dir`.
    explicit season(std::filesystem::path dir);
    season(const season&) = delete;
    season& operator=(const season&) = delete;
    // Shut-down order: the selected game and its team's manager first.
    ~season();

    const std::filesystem::path& directory() const { return dir_; }

    // Claims the directory against other copies of the programs (see
    // dirClaim); the claim lasts as long as the season, or until the next
    // claim. Anything but held is a refusal, which lock().refusal() words
    // for the user: nothing may be saved in the directory then.
    claimResult claim();
    dirClaim& lock() { return claim_; }

    teamFileMgr& teams() { return teams_; }
    teamFile& team() { return team_; }
    const teamFile& team() const { return team_; }
    reportMgr& settings() { return settings_; }
    // The selected team's game file manager and the selected game; null
    // when none is selected.
    gameFileMgr* games() { return games_.get(); }
    gameFile* game() { return game_.get(); }
    // Their places, for a program whose commands set them.
    std::unique_ptr<gameFileMgr>& gamesPlace() { return games_; }
    std::unique_ptr<gameFile>& gamePlace() { return game_; }

    // A manager that keeps every game file's text as it first reads it, so
    // that a run that only reads reads each game file once. Takes effect
    // for the next team selected.
    void keepGameTexts(bool keep) { keepTexts_ = keep; }
    // Told of every game file that a report or an analysis could not read
    // (see gameFileMgr::unreadableGame). Takes effect for the next team
    // selected.
    void tellUnreadableGames(noticePresenter present) { unreadableGames_ = std::move(present); }

    // Opens the team file `fileName` of the directory as the selected team,
    // with a fresh game file manager and no game. When it cannot be read no
    // team is selected. Refused, with nothing changed, when another team
    // file's name differs from it only in letter case (teamFileMgr::
    // caseConflict): the two would share their game files.
    opResult selectTeamFile(const std::string& fileName);
    // The same by the team's name as its file's first line gives it (of two
    // files holding one name, the first in file-name order); refused, with
    // nothing changed, when no team file holds that name.
    opResult selectTeam(std::string_view name);
    // Brings the selected team's game files and its team file together again
    // after a program was ended between the two (gameFileMgr::mendRoster).
    opResult mendSelectedTeam();
    // Creates a team under the next free number and selects it (without
    // mending: it has no games).
    opResult addTeam(std::string_view name);
    // Takes the team now open in team() as the selected one: a fresh game
    // file manager for it (none when no team is open), no game; its
    // directory is claimed while it is selected.
    void takeTeam();
    // No team, no game.
    void closeTeam();

    // Opens the game of `entry` of the selected team's date-file list as the
    // selected game; failed (no game selected) when it cannot be read.
    opResult selectGame(int entry);
    // The same by the game's compact date-opponent text ("Jan 5 Lincoln
    // HOME"); refused when the team has no such game.
    opResult selectGame(std::string_view dateOpnt);
    void closeGame() { game_.reset(); }

private:
    std::filesystem::path dir_;
    dirClaim claim_;
    // The selected team's directory, held while the team is selected: it
    // can be another than the season's after the process moved.
    dirClaim teamClaim_;
    bool keepTexts_ = false;
    noticePresenter unreadableGames_;
    teamFile team_;
    reportMgr settings_;
    teamFileMgr teams_;
    std::unique_ptr<gameFileMgr> games_;
    std::unique_ptr<gameFile> game_;
};
