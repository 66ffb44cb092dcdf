#include "core/games/gameFile.h"

#include <sstream>
#include <utility>

#include "base/fileOps.h"
#include "base/notice.h"
#include "base/safeRewrite.h"
#include "base/storageResult.h"
#include "base/text.h"

namespace {

const char* const accessMessage = "Unable to access game information.  Check the disk.";
const char* const updateMessage = "Unable to update game information.  Check the disk.";
const char* const errorMessage = "Error updating game information.  Check the disk.";
// A file that keeps changing under every attempt is left to the other
// program; the user is told the change was not made.
constexpr int attempts = 10;

}  // namespace

gameFile::gameFile(std::filesystem::path path)
    : fileName(std::move(path)), playerRecs(std::make_unique<playerRecordList>()) {
    readGame();
}

gameFile::gameFile(std::filesystem::path path, std::string_view text, const FileStamp& stamp)
    : fileName(std::move(path)), playerRecs(std::make_unique<playerRecordList>()) {
    parse(text);
    fileStamp = stamp;
}

bool gameFile::dataEntered() const {
    if (getTeamScore() != 0 || getOpntScore() != 0) return true;
    return opntRec.dataEntered();
}

bool gameFile::fresh() { return !stale || readGame() == storageDone; }

playerRecordList* gameFile::getPlayerRecList() {
    fresh();
    return playerRecs.get();
}

std::vector<const playerRecord*> gameFile::playersWhoPlayed() const {
    std::vector<const playerRecord*> out;
    playerRecs->forEach([&](const playerRecord& r) {
        if (r.played()) out.push_back(&r);
    });
    return out;
}

std::vector<playerRecord*> gameFile::playersWhoPlayed() {
    std::vector<playerRecord*> out;
    fresh();
    playerRecs->forEach([&](playerRecord& r) {
        if (r.played()) out.push_back(&r);
    });
    return out;
}

const playerRecord* gameFile::getPlayerRec(const playerName& player) const {
    return playerRecs->findByName(player);
}

playerRecord* gameFile::getPlayerRec(const playerName& player) {
    if (!fresh()) return nullptr;
    return playerRecs->findByName(player);
}

const playerRecord* gameFile::getPlayerRec(std::string_view displayName) const {
    return playerRecs->findPlayerRec(displayName);
}

playerRecord* gameFile::getPlayerRec(std::string_view displayName) {
    if (!fresh()) return nullptr;
    return playerRecs->findPlayerRec(displayName);
}

void gameFile::getStatTotals(statVector& totals) const {
    playerRecs->forEach([&](const playerRecord& r) {
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] = static_cast<std::uint16_t>(totals[i] + r.statRec[i]);
    });
}

void gameFile::getStatTotals(statVector& totals) {
    fresh();
    std::as_const(*this).getStatTotals(totals);
}

std::uint16_t gameFile::getTotalPts() const {
    std::uint16_t total = 0;
    playerRecs->forEach(
        [&](const playerRecord& r) { total = static_cast<std::uint16_t>(total + playerPoints(r.statRec)); });
    return total;
}

std::uint16_t gameFile::getTotalPts() {
    fresh();
    return std::as_const(*this).getTotalPts();
}

int gameFile::addPlayer(const playerName& player) {
    if (!fresh()) return storageFailed;
    return changeAndWrite([&] {
        // An equal name already in the game keeps its record.
        playerRecs->insert(std::make_unique<playerRecord>(player));
        return true;
    });
}

int gameFile::editPlayer(const playerName& oldName, playerName& newName) {
    if (!fresh()) return storageFailed;
    const int result = changeAndWrite([&] {
        playerRecord* old = playerRecs->findByName(oldName);
        if (!old) return false;
        if (oldName.onRoster == 0) newName.onRoster = 0;
        if (oldName.dataEntered == 1) newName.dataEntered = 1;
        auto renamed = std::make_unique<playerRecord>(newName);
        renamed->setStatRecord(old->statRec);
        std::unique_ptr<playerRecord> kept = playerRecs->atRemove(playerRecs->indexOf(old));
        // A game that already has a record of the new name keeps both
        // records as they are rather than losing the renamed player's values.
        if (playerRecs->insert(std::move(renamed)) < 0) {
            playerRecs->insert(std::move(kept));
            return false;
        }
        return true;
    });
    return result == notApplied ? storageDone : result;
}

int gameFile::removePlayer(std::string_view displayName) {
    if (!fresh()) return storageFailed;
    const int result = changeAndWrite([&] {
        playerRecord* record = playerRecs->findPlayerRec(displayName);
        if (!record) return false;
        if (record->name->dataEntered == 1)
            record->name->onRoster = 0;
        else
            playerRecs->atFree(playerRecs->indexOf(record));
        return true;
    });
    return result == notApplied ? storageDone : result;
}

int gameFile::setPlayerRec(const playerName& player, const statVector& values) {
    // Written over an image older than the file, the roster changes made
    // behind this object's back would be lost.
    if (!fresh()) return storageFailed;
    const int result = changeAndWrite([&] {
        playerRecord* record = playerRecs->findByName(player);
        if (!record) return false;
        record->setStatRecord(values);
        return true;
    });
    return result == notApplied ? storageFailed : result;
}

int gameFile::setScores(const scoreVector& values) {
    if (!fresh()) return storageFailed;
    return changeAndWrite([&] {
        scores = values;
        return true;
    });
}

int gameFile::setSchedItem(const scheduleItem& item) {
    if (!fresh()) return storageFailed;
    return changeAndWrite([&] {
        schedItem.month = item.month;
        schedItem.day = item.day;
        schedItem.year = item.year;
        schedItem.setOpponent(item.opponent);
        schedItem.home = item.home;
        schedItem.category = item.category;
        return true;
    });
}

int gameFile::setOpntRec(const opntRecord& rec) {
    if (!fresh()) return storageFailed;
    return changeAndWrite([&] {
        opntRec.opntRec = rec.opntRec;
        return true;
    });
}

void gameFile::parse(std::string_view text) {
    textLines lines(text);
    schedItem = scheduleItem();
    scores.fill(0);
    opntRec = opntRecord();
    playerRecs = std::make_unique<playerRecordList>();
    schedItem.read(lines);
    std::string_view line;
    if (lines.next(line)) readValues(line, scores);
    opntRec.read(lines);
    playerRecs->read(lines);
}

bool gameFile::reread() {
    std::string text;
    FileStamp stamp;
    if (!readTextFile(fileName, text, &stamp)) return false;
    parse(text);
    fileStamp = stamp;
    stale = false;
    return true;
}

int gameFile::readGame() {
    if (reread()) return storageDone;
    playerRecs = std::make_unique<playerRecordList>();
    messageBox(accessMessage, mfError | mfOKButton);
    stale = true;
    return storageFailed;
}

std::string gameFile::content() const {
    std::ostringstream out;
    schedItem.write(out);
    // Every score value is followed by a blank, the last one too.
    std::string line;
    for (const auto v : scores) line += std::to_string(v) + " ";
    writeLine(out, line);
    opntRec.write(out);
    playerRecs->write(out);
    return out.str();
}

int gameFile::writeGame() {
    return changeAndWrite([] { return true; });
}

int gameFile::changeAndWrite(const std::function<bool()>& change) {
    RewriteResult result = RewriteResult::changed;
    for (int attempt = 0; attempt < attempts && result == RewriteResult::changed; ++attempt) {
        if (!change()) return notApplied;
        const FileStamp before = fileStamp;
        result = safeRewrite(fileName, content(), {.expected = &before, .written = &fileStamp});
        if (result == RewriteResult::done) return storageDone;
        // Written since it was read: the change is made again to what the
        // file holds now. A failed read has told the user.
        if (result == RewriteResult::changed && readGame() != storageDone) return storageFailed;
    }
    messageBox(result == RewriteResult::notReplaced ? errorMessage : updateMessage, mfError | mfOKButton);
    // The file kept its old content; the image goes back to it, so that no
    // dialog, menu or report shows a change that was never stored. Should the
    // old file not be readable either, the next use tries again.
    if (!reread()) stale = true;
    return storageFailed;
}
