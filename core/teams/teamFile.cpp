#include "core/teams/teamFile.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "base/fileOps.h"
#include "base/storedRewrite.h"
#include "base/text.h"
#include "core/teams/nameRules.h"
#include "core/teams/teamFileMgr.h"

namespace {
constexpr const char* kUnableToUpdate = "Unable to update team information.  Check the disk.";
constexpr const char* kErrorUpdating = "Error updating team information.  Check the disk.";

// What read takes from a stream, from the file's text in memory: its lines
// are the lines the stream reader gives, without a stream.
void readText(teamFile& team, std::string_view text) {
    textLines lines(text);
    std::string_view line;
    lines.next(line);
    team.teamName = cutCodePoints(line, teamFile::teamNameReadLimit);
    team.roster->read(lines);
}
}  // namespace

teamFile::teamFile(teamFileMgr* teamLists) : roster(std::make_unique<playerList>()), lists(teamLists) {}

teamFile::~teamFile() = default;

opResult teamFile::openTeamFile(const std::string& fileName) {
    return openTeamFile(currentDirectory(), fileName);
}

opResult teamFile::openTeamFile(const std::filesystem::path& dir, const std::string& fileName) {
    std::string text;
    FileStamp stamp;
    std::error_code error;
    std::filesystem::path where = dir.empty() ? currentDirectory() : std::filesystem::absolute(dir, error);
    if (error) where = dir;
    if (!readTextFile(where / fileName, text, &stamp))
        return opResult::failed(kUnableToUpdate, where / fileName);
    readText(*this, text);
    fileStamp = stamp;
    teamFileName = fileName;
    teamDir = where.lexically_normal().string();
    // A directory ends without a separator, as the current directory's name does.
    while (teamDir.size() > 1 && teamDir.back() == '/') teamDir.pop_back();
    return opResult::done();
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

opResult teamFile::setTeamName(std::string_view name) {
    std::string oldName = teamName;
    if (lists != nullptr) lists->listsStale = true;
    opResult failure;
    const changeResult result = changeAndWrite(
        [&](bool) {
            teamName = cutCodePoints(name, teamNameLimit);
            return true;
        },
        failure);
    if (result == changeResult::written) return opResult::done();
    teamName = std::move(oldName);
    return failure;
}

void teamFile::getPlayerNames(TStringCollection& list) const {
    roster->forEach([&](const playerName& player) { list.insert(player.fullName); });
}

opResult teamFile::addPlayer(std::unique_ptr<playerName> player) {
    if (!player) return opResult::refused({});
    const playerName key = *player;
    opResult refusal = opResult::refused({});
    opResult failure;
    const changeResult result = changeAndWrite(
        [&](bool reread) {
            if (roster->getCount() >= maxPlayers) {
                refusal = opResult::refused(rosterFullMessage, path(), mfError);
                return false;
            }
            // An equal name would be refused by the roster; rewriting and then
            // undoing would take the existing player out instead. A name shown
            // as another player's could never be told from it. The caller has
            // looked for one; a file read again may have brought one in.
            if (nameOnRoster(key)) {
                refusal =
                    reread ? opResult::refused(onRosterMessage, path(), mfError) : opResult::refused({});
                return false;
            }
            roster->insert(player ? std::move(player) : std::make_unique<playerName>(key));
            return true;
        },
        failure);
    if (result == changeResult::written) return opResult::done();
    if (result == changeResult::notApplied) return refusal;
    // A failed write has put the image back as the file has it; should the
    // file no longer be readable, the player goes here.
    int index = 0;
    if (roster->search(key, index)) roster->atFree(index);
    return failure;
}

opResult teamFile::addPlayers(const std::vector<playerName>& players) {
    if (players.empty()) return opResult::done();
    opResult refusal = opResult::refused({});
    opResult failure;
    const changeResult result = changeAndWrite(
        [&](bool) {
            if (roster->getCount() + static_cast<int>(players.size()) > maxPlayers) {
                refusal = opResult::refused(rosterFullMessage, path(), mfError);
                return false;
            }
            for (const playerName& p : players) {
                if (nameOnRoster(p)) {
                    refusal = opResult::refused(onRosterMessage, path(), mfError);
                    return false;
                }
            }
            for (const playerName& p : players)
                roster->insert(std::make_unique<playerName>(p.lastName, p.firstName));
            return true;
        },
        failure);
    if (result == changeResult::written) return opResult::done();
    if (result == changeResult::notApplied) return refusal;
    // As addPlayer: should the file no longer be readable, the players go here.
    for (const playerName& p : players) {
        int index = 0;
        if (roster->search(p, index)) roster->atFree(index);
    }
    return failure;
}

opResult teamFile::editPlayerName(const playerName& oldName, std::unique_ptr<playerName> newName) {
    if (!newName) return opResult::done();
    const playerName renamed = *newName;
    opResult failure;
    const changeResult result = changeAndWrite(
        [&](bool) {
            int index = 0;
            if (!roster->search(oldName, index)) return false;
            const playerName* old = roster->at(index);
            // Onto another player's name the roster would refuse the new entry
            // after the old one had gone, and the player would be lost; onto
            // another player's display form the two could not be told apart.
            for (const playerName* clash :
                 {findPlayer(renamed), findPlayer(std::string_view(renamed.fullName))})
                if (clash && clash != old) return false;
            auto entry = newName ? std::move(newName) : std::make_unique<playerName>(renamed);
            if (old->onRoster == 0) entry->onRoster = 0;
            if (old->dataEntered == 1) entry->dataEntered = 1;
            roster->atFree(index);
            roster->insert(std::move(entry));
            return true;
        },
        failure);
    return result == changeResult::failed ? failure : opResult::done();
}

bool teamFile::getDataEntered(const playerName& player) const {
    const playerName* entry = findPlayer(player);
    return entry && entry->dataEntered != 0;
}

bool teamFile::getDataEntered(std::string_view displayName) const {
    const playerName* entry = findPlayer(displayName);
    return !entry || entry->dataEntered != 0;
}

opResult teamFile::setDataEntered(const playerName& player) {
    opResult failure;
    const changeResult result = changeAndWrite(
        [&](bool) {
            playerName* entry = findPlayer(player);
            if (!entry) return false;
            entry->dataEntered = 1;
            return true;
        },
        failure);
    return result == changeResult::failed ? failure : opResult::done();
}

opResult teamFile::removePlayer(std::string_view displayName, std::optional<bool> statsEntered) {
    opResult failure;
    const changeResult result = changeAndWrite(
        [&](bool) {
            playerName* entry = findPlayer(displayName);
            if (!entry) return false;
            if (statsEntered.value_or(entry->dataEntered == 1)) {
                entry->onRoster = 0;
                entry->dataEntered = 1;
            } else {
                roster->atFree(roster->indexOf(entry));
            }
            return true;
        },
        failure);
    return result == changeResult::failed ? failure : opResult::done();
}

opResult teamFile::setDataEnteredMarks(const std::function<int(const playerName&)>& mark) {
    opResult failure;
    const changeResult result = changeAndWrite(
        [&](bool) {
            bool changed = false;
            roster->forEach([&](playerName& p) {
                const auto wanted = static_cast<std::int16_t>(mark(p) != 0 ? 1 : 0);
                if (p.dataEntered != wanted) {
                    p.dataEntered = wanted;
                    changed = true;
                }
            });
            return changed;
        },
        failure);
    return result == changeResult::failed ? failure : opResult::done();
}

opResult teamFile::writeTeamFile() {
    opResult failure;
    return changeAndWrite([](bool) { return true; }, failure) == changeResult::written ? opResult::done()
                                                                                       : failure;
}

std::filesystem::path teamFile::path() const {
    // The team's own directory: the current one may have changed since the
    // team was opened.
    return std::filesystem::path(teamDir) / teamFileName;
}

bool teamFile::reread() {
    std::string text;
    FileStamp stamp;
    if (!readTextFile(path(), text, &stamp)) return false;
    readText(*this, text);
    fileStamp = stamp;
    return true;
}

teamFile::changeResult teamFile::changeAndWrite(const std::function<bool(bool reread)>& change,
                                                opResult& failure) {
    if (teamFileName.empty()) {
        failure = opResult::failed(kUnableToUpdate);
        return changeResult::failed;
    }
    // The temporary file goes beside the team file: the current directory
    // may have changed since the team was opened, and a rename only works
    // within one file system.
    const storedChangeResult result = changeStoredFile({.target = path(),
                                                        .stamp = &fileStamp,
                                                        .content =
                                                            [this] {
                                                                std::ostringstream content;
                                                                write(content);
                                                                return content.str();
                                                            },
                                                        .reread = [this] { return reread(); }},
                                                       change);
    switch (result.outcome) {
        case storedChange::written:
            return changeResult::written;
        case storedChange::notApplied:
            return changeResult::notApplied;
        case storedChange::notReplaced:
            failure = opResult::failed(kErrorUpdating, path());
            break;
        case storedChange::unreadable:
            // The file kept its old content, as far as it can be read at all.
            reread();
            failure = opResult::failed(kUnableToUpdate, path());
            break;
        case storedChange::notWritten:
        case storedChange::keptChanging:
            failure = opResult::failed(kUnableToUpdate, path());
            break;
    }
    return changeResult::failed;
}

bool teamFile::nameOnRoster(const playerName& player) const {
    return findPlayer(player) != nullptr || findPlayer(std::string_view(player.fullName)) != nullptr;
}

playerName* teamFile::findPlayer(const playerName& player) const {
    int index = 0;
    return roster->search(player, index) ? roster->at(index) : nullptr;
}

playerName* teamFile::findPlayer(std::string_view displayName) const {
    return roster->firstThat([&](const playerName& p) { return p.compareS(displayName) == 0; });
}
