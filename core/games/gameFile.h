// One game's file: its identity, the score, the opponent's statistics and a
// statistics record for every player of the roster, rewritten whole on every
// change.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fileOps.h"
#include "base/opResult.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/teams/playerName.h"

class gameFile {
public:
    // Reads the file at once; `stale` is true afterwards when it could not be
    // read (`lastRead` then says so).
    explicit gameFile(std::filesystem::path path);
    // The image of the file's text as it was read a moment ago (with the
    // stamp of that read), without reading it again.
    gameFile(std::filesystem::path path, std::string_view text, const FileStamp& stamp);
    // The same, its records read into `records`, the record list of a game
    // let go (see playerRecordList::read); a new list when null.
    gameFile(std::filesystem::path path, std::string_view text, const FileStamp& stamp,
             std::unique_ptr<playerRecordList> records);
    gameFile(const gameFile&) = delete;
    gameFile& operator=(const gameFile&) = delete;

    std::uint16_t getTeamScore() const { return scores[scTeamFinal]; }
    std::uint16_t getOpntScore() const { return scores[scOpntFinal]; }
    void getScores(scoreVector& out) const { out = scores; }
    // A final score or an opponent value is entered; the players'
    // records are not looked at.
    bool dataEntered() const;

    // Reading the game's data. On a const game the image is read as it is;
    // the same operations on a game that may have been changed behind its
    // back (the selected game) first read the file again when `stale` is true
    // (freshen() does it alone, and says when it fails). Those that rewrite
    // the file fail when that read fails, so a file that could not be read
    // is never replaced by an empty image.

    // Reads the file again when stale: done when the image is the file's.
    opResult freshen();

    // Never null; empty when the file could not be read.
    const playerRecordList* getPlayerRecList() const { return playerRecs.get(); }
    playerRecordList* getPlayerRecList();
    // The records with any value entered, in list order; still owned here.
    std::vector<const playerRecord*> playersWhoPlayed() const;
    std::vector<playerRecord*> playersWhoPlayed();
    // The record with `player`'s last and first name; null when there is
    // none or the file could not be read (its image then has no records).
    const playerRecord* getPlayerRec(const playerName& player) const;
    playerRecord* getPlayerRec(const playerName& player);
    // The record whose display form is exactly `displayName`, or null.
    const playerRecord* getPlayerRec(std::string_view displayName) const;
    playerRecord* getPlayerRec(std::string_view displayName);
    // Adds every record's values into `totals`.
    void getStatTotals(statVector& totals) const;
    void getStatTotals(statVector& totals);
    // The players' points together, in 16 bits.
    std::uint16_t getTotalPts() const;
    std::uint16_t getTotalPts();

    // A new record with all values 0; taken out again when the file cannot
    // be rewritten.
    opResult addPlayer(const playerName& player);
    // A new record with all values 0 for each of `players` that has none, in
    // one rewrite; as addPlayer when it fails.
    opResult addPlayers(const std::vector<playerName>& players);
    // Renames the record of `oldName`, keeping its values; `newName` takes
    // over the old name's flags (off the roster, statistics entered). Done
    // and nothing written when the game has no record of `oldName`, or
    // already has one of `newName` (both records are kept as they are).
    opResult editPlayer(const playerName& oldName, playerName& newName);
    // A record with statistics stays, marked off the roster; any other is
    // deleted. Done and nothing written when no record has that display form.
    opResult removePlayer(std::string_view displayName);
    // Refused, nothing written, when the game has no record of `player`.
    opResult setPlayerRec(const playerName& player, const statVector& values);
    opResult setScores(const scoreVector& values);
    // A box score in one rewrite: the score and the opponent's values when
    // given, and each player's values (setPlayerRec's rule for the records'
    // marks). Refused, nothing written, when a player has no record.
    struct boxScore {
        std::optional<scoreVector> scores;
        std::optional<opntVector> opponent;
        std::vector<std::pair<playerName, statVector>> players;
    };
    opResult setBox(const boxScore& box);
    // The file keeps its name.
    opResult setSchedItem(const scheduleItem& item);
    opResult setOpntRec(const opntRecord& rec);

    // Reads the file into the image; failed (the image empty, `stale`) when
    // it cannot be read.
    opResult readGame();
    // Replaces the file by the image in memory; a failure leaves the file on
    // disk as it was.
    //
    // Every change above is made through it, and never over a file changed
    // on disk since it was read (by another program, an editor, or another
    // gameFile of the same game): the file is read again and the change
    // made to what it holds now, or not made when it no longer applies.
    opResult writeGame();

    // The file's content as the image in memory would be written.
    std::string content() const;
    // Parses a game file's text (UTF-8) into the image, as readGame does
    // after reading the file.
    void parse(std::string_view text);

    std::filesystem::path fileName;
    bool stale = false;
    scheduleItem schedItem;
    scoreVector scores{};
    opntRecord opntRec;
    std::unique_ptr<playerRecordList> playerRecs;
    FileStamp fileStamp;  // the file as it was last read or written
    // The outcome of the last reading of the file.
    opResult lastRead;

    // The notice of a game file that cannot be read.
    static opResult unreadable(const std::filesystem::path& path);

private:
    // parse() into the record list the image has.
    void parseInto(std::string_view text);
    // Reads the file into the image and its stamp, no longer stale; false,
    // with the image as it was and nothing told, when it cannot be read.
    bool reread();
    // Reads the file again when stale; false when that failed.
    bool fresh();
    // Applies `change` to the image and writes it; `applied` is false when
    // `change` answered false (nothing written, done).
    opResult changeAndWrite(const std::function<bool()>& change, bool* applied = nullptr);
};
