/*
 * Keeps one game's file as an image in memory and stores each change to it. The image comes from
 * the file itself or from text the caller has already read. Non-const lookups and the changing
 * methods first call fresh(), which reads again when the image is marked stale; const methods use
 * the image as it stands. Each change is a function handed to changeAndWrite, which passes it to
 * changeStoredFile together with the file's stamp and ways to produce the content and to reread.
 * After a failed write the image is read back from the file, or marked stale.
 */
#include "core/games/gameFile.h"

#include <sstream>
#include <utility>

#include "base/fileOps.h"
#include "base/storedRewrite.h"
#include "base/text.h"

namespace {

const char* const accessMessage = "Unable to access game information.  Check the disk.";
const char* const updateMessage = "Unable to update game information.  Check the disk.";
const char* const errorMessage = "Error updating game information.  Check the disk.";

}  // namespace

gameFile::gameFile(std::filesystem::path path)
    : fileName(std::move(path)), playerRecs(std::make_unique<playerRecordList>()) {
    readGame();
}

gameFile::gameFile(std::filesystem::path path, std::string_view text, const FileStamp& stamp)
    : gameFile(std::move(path), text, stamp, nullptr) {}

// The text is read into the list handed over, or into a new one when `records` is null. The stamp
// must belong to this text, because changeAndWrite later passes it on as the state the image was
// read from.
gameFile::gameFile(std::filesystem::path path, std::string_view text, const FileStamp& stamp,
                   std::unique_ptr<playerRecordList> records)
    : fileName(std::move(path)),
      playerRecs(records ? std::move(records) : std::make_unique<playerRecordList>()) {
    parseInto(text);
    fileStamp = stamp;
}

// Player records are not consulted: a game with only player statistics and no score or opponent
// data counts as not entered.
bool gameFile::dataEntered() const {
    if (getTeamScore() != 0 || getOpntScore() != 0) return true;
    return opntRec.dataEntered();
}

opResult gameFile::unreadable(const std::filesystem::path& path) {
    return opResult::failed(accessMessage, path);
}

// While the image stays stale, each call tries the file again, so a file that becomes readable is
// picked up at the next use.
bool gameFile::fresh() { return !stale || readGame().ok(); }

opResult gameFile::freshen() { return stale ? readGame() : opResult::done(); }

// Never null: when the reading fails, readGame has put an empty list in place. The pointer dies
// with the list at the next reading, so it must not be kept across calls that may reread.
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

// Null has two meanings here: the file could not be read, or the game has no such player.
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

// Adds to what `totals` already holds, so the caller clears it first unless a running sum is
// wanted: 10 on entry and a record of 4 give 14. Sums are kept to 16 bits.
void gameFile::getStatTotals(statVector& totals) const {
    playerRecs->forEach([&](const playerRecord& r) {
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] = static_cast<std::uint16_t>(totals[i] + r.statRec[i]);
    });
}

void gameFile::getStatTotals(statVector& totals) {
    fresh();
    // as_const selects the const overload; a plain call would come back to this method without
    // end.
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

opResult gameFile::addPlayer(const playerName& player) {
    // When fresh() fails it has just run readGame, so lastRead holds the reason.
    if (!fresh()) return lastRead;
    return changeAndWrite([&] {
        // An equal name already in the game keeps its record.
        playerRecs->insert(std::make_unique<playerRecord>(player));
        return true;
    });
}

opResult gameFile::addPlayers(const std::vector<playerName>& players) {
    if (!fresh()) return lastRead;
    return changeAndWrite([&] {
        bool added = false;
        for (const playerName& p : players)
            if (playerRecs->insert(std::make_unique<playerRecord>(p)) >= 0) added = true;
        // False when every name was already present, so that the change counts as not applied; one
        // new name among several is enough for true.
        return added;
    });
}

opResult gameFile::editPlayer(const playerName& oldName, playerName& newName) {
    if (!fresh()) return lastRead;
    return changeAndWrite([&] {
        playerRecord* old = playerRecs->findByName(oldName);
        if (!old) return false;
        // The flags carry over into the caller's newName as well: a player off the roster stays
        // off, and one with data entered stays marked so.
        if (oldName.onRoster == 0) newName.onRoster = 0;
        if (oldName.dataEntered == 1) newName.dataEntered = 1;
        auto renamed = std::make_unique<playerRecord>(newName);
        renamed->setStatRecord(old->statRec);
        // The old record leaves the list before the new one goes in, so that the two cannot
        // collide when the list takes their names as equal. `kept` owns it meanwhile and allows it
        // to be put back.
        std::unique_ptr<playerRecord> kept = playerRecs->atRemove(playerRecs->indexOf(old));
        // A game that already has a record of the new name keeps both
        // records as they are rather than losing the renamed player's values.
        if (playerRecs->insert(std::move(renamed)) < 0) {
            playerRecs->insert(std::move(kept));
            return false;
        }
        return true;
    });
}

opResult gameFile::removePlayer(std::string_view displayName) {
    if (!fresh()) return lastRead;
    return changeAndWrite([&] {
        playerRecord* record = playerRecs->findPlayerRec(displayName);
        if (!record) return false;
        // A player with data entered only leaves the roster; the record stays in the list, and its
        // values still count in getStatTotals and getTotalPts.
        if (record->name->dataEntered == 1)
            record->name->onRoster = 0;
        else
            playerRecs->atFree(playerRecs->indexOf(record));
        return true;
    });
}

opResult gameFile::setPlayerRec(const playerName& player, const statVector& values) {
    // Written over an image older than the file, the roster changes made
    // behind this object's back would be lost.
    if (!fresh()) return lastRead;
    bool applied = true;
    opResult result = changeAndWrite(
        [&] {
            // Looked up inside the change, not before it: a reread during changeAndWrite replaces
            // the list and would leave an earlier pointer dangling.
            playerRecord* record = playerRecs->findByName(player);
            if (!record) return false;
            record->setStatRecord(values);
            return true;
        },
        &applied);
    // changeAndWrite reports a change that was not applied as done; `applied` is what tells an
    // unknown player apart, here as a refusal without a text.
    return applied ? result : opResult::refused({}, fileName);
}

opResult gameFile::setBox(const boxScore& box) {
    if (!fresh()) return lastRead;
    bool applied = true;
    opResult result = changeAndWrite(
        [&] {
            // Every player is looked up before anything is altered, so one unknown name leaves
            // scores, opponent and all players as they were.
            for (const auto& [player, values] : box.players)
                if (playerRecs->findByName(player) == nullptr) return false;
            // Scores or opponent values absent from the box keep what the game has.
            if (box.scores) scores = *box.scores;
            if (box.opponent) opntRec.opntRec = *box.opponent;
            for (const auto& [player, values] : box.players)
                playerRecs->findByName(player)->setStatRecord(values);
            return true;
        },
        &applied);
    return applied ? result : opResult::refused({}, fileName);
}

opResult gameFile::setScores(const scoreVector& values) {
    if (!fresh()) return lastRead;
    return changeAndWrite([&] {
        scores = values;
        return true;
    });
}

opResult gameFile::setSchedItem(const scheduleItem& item) {
    if (!fresh()) return lastRead;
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

opResult gameFile::setOpntRec(const opntRecord& rec) {
    if (!fresh()) return lastRead;
    return changeAndWrite([&] {
        opntRec.opntRec = rec.opntRec;
        return true;
    });
}

void gameFile::parse(std::string_view text) {
    // A new list: a record of the old image that is still pointed to is
    // never read into as another player's.
    playerRecs = std::make_unique<playerRecordList>();
    parseInto(text);
}

// The order is fixed and matches content(): schedule item, one line of scores, opponent, players.
// The fields are reset first so that a text that ends early leaves no values of the previous
// image.
void gameFile::parseInto(std::string_view text) {
    textLines lines(text);
    schedItem = scheduleItem();
    scores.fill(0);
    opntRec = opntRecord();
    schedItem.read(lines);
    std::string_view line;
    if (lines.next(line)) readValues(line, scores);
    opntRec.read(lines);
    playerRecs->read(lines);
}

// Nothing changes until the file has been read, so a failure leaves image, stamp and `stale`
// alone; the caller decides what follows.
bool gameFile::reread() {
    std::string text;
    FileStamp stamp;
    if (!readTextFile(fileName, text, &stamp)) return false;
    parse(text);
    fileStamp = stamp;
    stale = false;
    return true;
}

// Failure empties the player list only; schedule item, scores and opponent keep their last values,
// with `stale` marking them as outdated.
opResult gameFile::readGame() {
    if (reread()) {
        lastRead = opResult::done();
        return lastRead;
    }
    playerRecs = std::make_unique<playerRecordList>();
    stale = true;
    lastRead = unreadable(fileName);
    return lastRead;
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

opResult gameFile::writeGame() {
    // A change that alters nothing but reports true, so that the present image is written.
    return changeAndWrite([] { return true; });
}

opResult gameFile::changeAndWrite(const std::function<bool()>& change, bool* applied) {
    const storedChangeResult result = changeStoredFile(
        {.target = fileName,
         .stamp = &fileStamp,
         .content = [this] { return content(); },
         .reread = [this] { return readGame().ok(); }},
        [&](bool) { return change(); }, false);
    // Stays true for failed writes too, so that setPlayerRec and setBox pass on the failure rather
    // than a refusal.
    if (applied != nullptr) *applied = result.outcome != storedChange::notApplied;
    switch (result.outcome) {
        case storedChange::written:
        case storedChange::notApplied:
            return opResult::done();
        // Written since it was read, and now unreadable: the image is empty
        // and stale, and the reading says so.
        case storedChange::unreadable:
            return lastRead;
        case storedChange::notReplaced:
        case storedChange::notWritten:
        case storedChange::keptChanging:
            break;
    }
    // The file kept its old content; the image goes back to it, so that no
    // dialog, menu or report shows a change that was never stored. Should the
    // old file not be readable either, the next use tries again.
    if (!reread()) stale = true;
    return opResult::failed(result.outcome == storedChange::notReplaced ? errorMessage : updateMessage,
                            fileName);
}
