#include "core/teams/teamFile.h"

#include <filesystem>
#include <sstream>

#include "base/fileOps.h"
#include "base/notice.h"
#include "base/safeRewrite.h"
#include "base/storageResult.h"
#include "base/text.h"
#include "core/teams/teamFileMgr.h"

namespace {
constexpr const char* kUnableToUpdate = "Unable to update team information.  Check the disk.";
constexpr const char* kErrorUpdating = "Error updating team information.  Check the disk.";
constexpr const char* kRosterFull =
    "A player cannot be added.  This team already has the maximum number of players.";
constexpr const char* kOnRoster = "This player is already a member of the roster.";
// A file that keeps changing under every attempt is left to the other
// program; the user is told the change was not made.
constexpr int kAttempts = 10;
}  // namespace

teamFile::teamFile() : roster(std::make_unique<playerList>()) {}

teamFile::~teamFile() = default;

int teamFile::openTeamFile(const std::string& fileName) {
    std::string text;
    FileStamp stamp;
    if (!readTextFile(fileName, text, &stamp)) {
        messageBox(kUnableToUpdate, mfError | mfOKButton);
        return storageFailed;
    }
    std::istringstream in(text);
    read(in);
    fileStamp = stamp;
    teamFileName = fileName;
    teamDir = currentDirectory().string();
    return storageDone;
}

void teamFile::closeTeamFile() {
    fileStamp = FileStamp();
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
    teamFileManager->listsStale = 1;
    const changeResult result = changeAndWrite([&](bool) {
        teamName = cutCodePoints(name, teamNameLimit);
        return true;
    });
    if (result == changeResult::written) return storageDone;
    teamName = std::move(oldName);
    return storageFailed;
}

void teamFile::getPlayerNames(TStringCollection& list) const {
    roster->forEach([&](const playerName& player) { list.insert(player.fullName); });
}

bool teamFile::addPlayer(std::unique_ptr<playerName> player) {
    if (!player) return false;
    const playerName key = *player;
    const changeResult result = changeAndWrite([&](bool reread) {
        if (roster->getCount() >= maxPlayers) {
            messageBox(kRosterFull, mfError | mfOKButton);
            return false;
        }
        // An equal name would be refused by the roster; rewriting and then
        // undoing would take the existing player out instead. The caller has
        // looked for one; a file read again may have brought one in.
        if (findPlayer(key) != nullptr) {
            if (reread) messageBox(kOnRoster, mfError | mfOKButton);
            return false;
        }
        roster->insert(player ? std::move(player) : std::make_unique<playerName>(key));
        return true;
    });
    if (result == changeResult::written) return true;
    // A failed write has put the image back as the file has it; should the
    // file no longer be readable, the player goes here.
    if (result == changeResult::failed) {
        int index = 0;
        if (roster->search(key, index)) roster->atFree(index);
    }
    return false;
}

int teamFile::editPlayerName(const playerName& oldName, std::unique_ptr<playerName> newName) {
    if (!newName) return storageDone;
    const playerName renamed = *newName;
    const changeResult result = changeAndWrite([&](bool) {
        int index = 0;
        if (!roster->search(oldName, index)) return false;
        const playerName* old = roster->at(index);
        // Onto another player's name the roster would refuse the new entry
        // after the old one had gone, and the player would be lost.
        const playerName* clash = findPlayer(renamed);
        if (clash && clash != old) return false;
        auto entry = newName ? std::move(newName) : std::make_unique<playerName>(renamed);
        if (old->onRoster == 0) entry->onRoster = 0;
        if (old->dataEntered == 1) entry->dataEntered = 1;
        roster->atFree(index);
        roster->insert(std::move(entry));
        return true;
    });
    return result == changeResult::failed ? storageFailed : storageDone;
}

bool teamFile::getDataEntered(const playerName& player) const {
    const playerName* entry = findPlayer(player);
    return entry && entry->dataEntered != 0;
}

bool teamFile::getDataEntered(std::string_view displayName) const {
    const playerName* entry = findPlayer(displayName);
    return !entry || entry->dataEntered != 0;
}

int teamFile::setDataEntered(const playerName& player) {
    const changeResult result = changeAndWrite([&](bool) {
        playerName* entry = findPlayer(player);
        if (!entry) return false;
        entry->dataEntered = 1;
        return true;
    });
    return result == changeResult::failed ? storageFailed : storageDone;
}

int teamFile::removePlayer(std::string_view displayName) {
    const changeResult result = changeAndWrite([&](bool) {
        playerName* entry = findPlayer(displayName);
        if (!entry) return false;
        if (entry->dataEntered == 1) {
            entry->onRoster = 0;
        } else {
            roster->atFree(roster->indexOf(entry));
        }
        return true;
    });
    return result == changeResult::failed ? storageFailed : storageDone;
}

int teamFile::setDataEnteredMarks(const std::function<int(const playerName&)>& mark) {
    const changeResult result = changeAndWrite([&](bool) {
        bool changed = false;
        roster->forEach([&](playerName& p) {
            const auto wanted = static_cast<std::int16_t>(mark(p) != 0 ? 1 : 0);
            if (p.dataEntered != wanted) {
                p.dataEntered = wanted;
                changed = true;
            }
        });
        return changed;
    });
    return result == changeResult::failed ? storageFailed : storageDone;
}

int teamFile::writeTeamFile() {
    return changeAndWrite([](bool) { return true; }) == changeResult::written ? storageDone : storageFailed;
}

bool teamFile::reread() {
    // The team's own directory: the current one may have changed since the
    // team was opened.
    const std::filesystem::path target = std::filesystem::path(teamDir) / teamFileName;
    std::string text;
    FileStamp stamp;
    if (!readTextFile(target, text, &stamp)) return false;
    std::istringstream in(text);
    read(in);
    fileStamp = stamp;
    return true;
}

teamFile::changeResult teamFile::changeAndWrite(const std::function<bool(bool reread)>& change) {
    if (teamFileName.empty()) {
        messageBox(kUnableToUpdate, mfError | mfOKButton);
        return changeResult::failed;
    }
    // The temporary file goes beside the team file: the current directory
    // may have changed since the team was opened, and a rename only works
    // within one file system.
    const std::filesystem::path target = std::filesystem::path(teamDir) / teamFileName;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!change(attempt > 0)) return changeResult::notApplied;
        std::ostringstream content;
        write(content);
        const FileStamp before = fileStamp;
        const RewriteResult result =
            safeRewrite(target, content.str(), {.expected = &before, .written = &fileStamp});
        if (result == RewriteResult::done) return changeResult::written;
        if (result == RewriteResult::changed) {
            // Another program has written the file since it was read: the
            // change is made again to what the file holds now.
            if (reread()) continue;
            break;
        }
        messageBox(result == RewriteResult::notReplaced ? kErrorUpdating : kUnableToUpdate,
                   mfError | mfOKButton);
        // The file kept its old content; the image goes back to it, so that
        // no list or later rewrite carries a change that was never stored.
        reread();
        return changeResult::failed;
    }
    messageBox(kUnableToUpdate, mfError | mfOKButton);
    reread();
    return changeResult::failed;
}

playerName* teamFile::findPlayer(const playerName& player) const {
    int index = 0;
    return roster->search(player, index) ? roster->at(index) : nullptr;
}

playerName* teamFile::findPlayer(std::string_view displayName) const {
    return roster->firstThat([&](const playerName& p) { return p.compareS(displayName) == 0; });
}
