/*
 * Keeps one selected team and, under it, one selected game, and changes them in a fixed order.
 * Selecting a team closes the old one, opens the new file into team_, then has takeTeam rebuild
 * the game file manager and the directory claim from what team_ holds. Games are opened through
 * that manager, so game_ is dropped before games_ where both go.
 */
#include "core/season.h"

#include <utility>

#include "core/games/scheduleItem.h"

namespace {
const char* const unknownTeam = "unknown team";
const char* const unknownGame = "unknown game";
}  // namespace

// Members are made in declaration order, so team_ receives the address of teams_ before teams_ is
// constructed, while teams_ gets a team_ that is already made.
season::season(std::filesystem::path dir, std::filesystem::path settingsPath)
    : dir_(std::move(dir)), team_(&teams_), settings_(std::move(settingsPath)), teams_(dir_, &team_) {}

season::season(std::filesystem::path dir) : season(dir, dir / settingsFileName) {}

season::~season() {
    game_.reset();
    games_.reset();
}

claimResult season::claim() { return claim_.claim(dir_); }

void season::takeTeam() {
    game_.reset();
    if (!team_.teamExists()) {
        games_.reset();
        teamClaim_.release();
        return;
    }
    teamClaim_.claim(team_.teamDir);
    games_ = std::make_unique<gameFileMgr>(team_, &game_, keepTexts_);
    games_->unreadableGame = unreadableGames_;
}

void season::closeTeam() {
    game_.reset();
    games_.reset();
    team_.closeTeamFile();
    teamClaim_.release();
}

opResult season::selectTeamFile(const std::string& fileName) {
    // A team whose game files another team file's names too is not taken:
    // every change of its games would be the other's as well.
    if (opResult conflict = teams_.caseConflict(fileName); !conflict.ok()) return conflict;
    team_.closeTeamFile();
    const opResult opened = team_.openTeamFile(dir_, fileName);
    // Runs after a failed opening too, so that the manager and the claim follow what team_ holds
    // now, not the team just closed.
    takeTeam();
    return opened;
}

opResult season::selectTeam(std::string_view name) {
    TNSCollection<teamNameFile>* files = teams_.nameFileList();
    const teamNameFile* entry = files->firstThat([&](const teamNameFile& f) { return f.name == name; });
    if (entry == nullptr) return opResult::refused(std::string(unknownTeam), dir_, mfError);
    const std::string fileName = entry->fileName;
    return selectTeamFile(fileName);
}

opResult season::mendSelectedTeam() { return games_ ? games_->mendRoster() : opResult::done(); }

opResult season::addTeam(std::string_view name) {
    const opResult added = teams_.addTeam(name);
    // A failed creation that leaves a team open keeps that team's manager and selected game as
    // they were.
    if (added.ok() || !team_.teamExists()) takeTeam();
    return added;
}

opResult season::selectGame(int entry) {
    game_.reset();
    if (!games_ || entry < 0 || entry >= games_->getDFList().getCount())
        return opResult::refused(std::string(unknownGame), dir_, mfError);
    std::unique_ptr<gameFile> game = games_->openGame(entry);
    // A stale game is destroyed on return and game_ stays null; the caller gets the result of its
    // last read.
    if (game->stale) return game->lastRead;
    game_ = std::move(game);
    return opResult::done();
}

opResult season::selectGame(std::string_view dateOpnt) {
    if (!games_) return opResult::refused(std::string(unknownGame), dir_, mfError);
    TNSCollection<dateFileEntry>& entries = games_->getDFList();
    for (int i = 0; i < entries.getCount(); ++i) {
        if (compactDateOpnt(entries.at(i)->dateOpnt) == compactDateOpnt(dateOpnt)) return selectGame(i);
    }
    game_.reset();
    return opResult::refused(std::string(unknownGame), dir_, mfError);
}
