#include "core/teams/teamFile.h"

#include <filesystem>
#include <sstream>

#include "base/fileOps.h"
#include "base/notice.h"
#include "base/safeRewrite.h"
#include "base/text.h"
#include "core/teams/teamFileMgr.h"

namespace {
constexpr const char* kUnableToUpdate = "Unable to update team information.  Check the disk.";
constexpr const char* kErrorUpdating = "Error updating team information.  Check the disk.";
constexpr const char* kRosterFull =
    "A player cannot be added.  This team already has the maximum number of players.";
constexpr const char* kTempName = "TEMP.$$$";
}  // namespace

teamFile::teamFile() : roster(std::make_unique<playerList>()) {}

teamFile::~teamFile() = default;

int teamFile::openTeamFile(const std::string& fileName) {
    std::string text;
    if (!readTextFile(fileName, text)) {
        messageBox(kUnableToUpdate, mfError | mfOKButton);
        return 2;
    }
    std::istringstream in(text);
    read(in);
    teamFileName = fileName;
    teamDir = currentDirectory().string();
    return 0;
}

void teamFile::closeTeamFile() {
    teamDir.clear();
    teamFileName.clear();
    teamName.clear();
    roster->freeAll();
}

void teamFile::read(std::istream& in) {
    std::string line;
    readLine(in, line);
    teamName = cutCodePoints(line, teamNameReadLimit);
    roster->read(in);
}

void teamFile::write(std::ostream& out) const {
    writeLine(out, teamName);
    roster->write(out);
}

int teamFile::setTeamName(std::string_view name) {
    std::string oldName = teamName;
    teamName = cutCodePoints(name, teamNameLimit);
    teamFileManager.listsStale = 1;
    const int result = writeTeamFile();
    if (result != 0) teamName = std::move(oldName);
    return result;
}

void teamFile::getPlayerNames(TStringCollection& list) const {
    roster->forEach([&](const playerName& player) { list.insert(player.fullName); });
}

int teamFile::addPlayer(std::unique_ptr<playerName> player) {
    if (!player) return 0;
    if (roster->getCount() >= maxPlayers) {
        messageBox(kRosterFull, mfError | mfOKButton);
        return 0;
    }
    const playerName key = *player;
    // An equal name would be refused by the roster; rewriting and then
    // undoing would take the existing player out instead.
    if (roster->insert(std::move(player)) < 0) return 0;
    if (writeTeamFile() == 0) return 1;
    int index = 0;
    if (roster->search(key, index)) roster->atFree(index);
    return 0;
}

int teamFile::editPlayerName(const playerName& oldName, std::unique_ptr<playerName> newName) {
    int index = 0;
    if (!newName || !roster->search(oldName, index)) return 0;
    const playerName* old = roster->at(index);
    // Onto another player's name the roster would refuse the new entry after
    // the old one had gone, and the player would be lost.
    const playerName* clash = findPlayer(*newName);
    if (clash && clash != old) return 0;
    if (old->onRoster == 0) newName->onRoster = 0;
    if (old->dataEntered == 1) newName->dataEntered = 1;
    roster->atFree(index);
    roster->insert(std::move(newName));
    return writeTeamFile();
}

int teamFile::getDataEntered(const playerName& player) const {
    const playerName* entry = findPlayer(player);
    return entry && entry->dataEntered != 0 ? 1 : 0;
}

int teamFile::getDataEntered(std::string_view displayName) const {
    const playerName* entry = findPlayer(displayName);
    return !entry || entry->dataEntered != 0 ? 1 : 0;
}

int teamFile::setDataEntered(const playerName& player) {
    playerName* entry = findPlayer(player);
    if (!entry) return 0;
    entry->dataEntered = 1;
    return writeTeamFile();
}

int teamFile::removePlayer(std::string_view displayName) {
    playerName* entry = findPlayer(displayName);
    if (!entry) return 0;
    if (entry->dataEntered == 1) {
        entry->onRoster = 0;
    } else {
        roster->atFree(roster->indexOf(entry));
    }
    return writeTeamFile();
}

int teamFile::writeTeamFile() {
    if (teamFileName.empty()) {
        messageBox(kUnableToUpdate, mfError | mfOKButton);
        return 2;
    }
    std::ostringstream content;
    write(content);
    // The temporary file goes beside the team file: the current directory
    // may have changed since the team was opened, and a rename only works
    // within one file system.
    const std::filesystem::path target = std::filesystem::path(teamDir) / teamFileName;
    const RewriteResult result = safeRewrite(target, kTempName, content.str());
    if (result == RewriteResult::done) return 0;
    messageBox(result == RewriteResult::notReplaced ? kErrorUpdating : kUnableToUpdate, mfError | mfOKButton);
    // The file kept its old content; the image goes back to it, so that no
    // list or later rewrite carries a change that was never stored.
    std::string text;
    if (readTextFile(target, text)) {
        std::istringstream in(text);
        read(in);
    }
    return 2;
}

playerName* teamFile::findPlayer(const playerName& player) const {
    int index = 0;
    return roster->search(player, index) ? roster->at(index) : nullptr;
}

playerName* teamFile::findPlayer(std::string_view displayName) const {
    return roster->firstThat([&](const playerName& p) { return p.compareS(displayName) == 0; });
}
