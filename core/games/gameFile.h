// One game's file: its identity, the score, the opponent's statistics and a
// statistics record for every player of the roster, rewritten whole on every
// change.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fileOps.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/teams/playerName.h"

class gameFile {
public:
    // Reads the file at once; `stale` is true afterwards when it could not be
    // read (the user has been told).
    explicit gameFile(std::filesystem::path path);
    // The image of the file's text as it was read a moment ago (with the
    // stamp of that read), without reading it again.
    gameFile(std::filesystem::path path, std::string_view text, const FileStamp& stamp);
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
    // back (the selected game) first read the file again when `stale` is true.
    // Those that rewrite the file give up with 2 when that read fails, so a
    // file that could not be read is never replaced by an empty image.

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

    // Results: storageDone, or storageFailed after the user has been told.
    // A new record with all values 0; taken out again when the file cannot
    // be rewritten.
    int addPlayer(const playerName& player);
    // Renames the record of `oldName`, keeping its values; `newName` takes
    // over the old name's flags (off the roster, statistics entered). 0 and
    // nothing written when the game has no record of `oldName`, or already
    // has one of `newName` (both records are kept as they are).
    int editPlayer(const playerName& oldName, playerName& newName);
    // A record with statistics stays, marked off the roster; any other is
    // deleted. 0 and nothing written when no record has that display form.
    int removePlayer(std::string_view displayName);
    // 2 and nothing written when the game has no record of `player`.
    int setPlayerRec(const playerName& player, const statVector& values);
    int setScores(const scoreVector& values);
    // The file keeps its name.
    int setSchedItem(const scheduleItem& item);
    int setOpntRec(const opntRecord& rec);

    int readGame();
    // Replaces the file by the image in memory; a failure leaves the file on
    // disk as it was.
    //
    // Every change above is made through it, and never over a file changed
    // on disk since it was read (by another program, an editor, or another
    // gameFile of the same game): the file is read again and the change
    // made to what it holds now, or not made when it no longer applies.
    int writeGame();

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

private:
    // Reads the file into the image and its stamp, no longer stale; false,
    // with the image as it was and nothing told, when it cannot be read.
    bool reread();
    // Reads the file again when stale; false when that failed.
    bool fresh();
    // Applies `change` to the image and writes it: storageDone;
    // storageFailed after telling the user; `notApplied` when `change` answered false (nothing written).
    static constexpr int notApplied = -1;
    int changeAndWrite(const std::function<bool()>& change);
};

// The selected game, null when none is.
extern std::unique_ptr<gameFile> currentGameFile;
