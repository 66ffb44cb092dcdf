// The statistic vectors and the small records that carry them: one player in
// one game, all players of a game, the opponent in a game, a player's season
// sums and one row of a player's season.
//
// Every value is an unsigned 16-bit number; sums wrap around at 65536.
// Points are never stored: 3 x threes made + 2 x twos made + free throws made.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/collections.h"
#include "core/games/scheduleItem.h"
#include "core/teams/playerName.h"

class textLines;  // base/text.h: the lines of a text in memory

// A player's statistics in a game (statRec).
enum : int {
    plQuarters,
    pl3ptAtt,
    pl3ptMade,
    pl2ptAtt,
    pl2ptMade,
    plFtAtt,
    plFtMade,
    plOffReb,
    plDefReb,
    plFouls,
    plAssists,
    plSteals,
    plTurnovers,
    plBlkShots,
    plChgTaken,
    plPtsAgainst,
    statRecSize
};

// The opponent's team statistics in a game (opntRec).
enum : int {
    op3ptAtt,
    op3ptMade,
    op2ptAtt,
    op2ptMade,
    opFtAtt,
    opFtMade,
    opOffReb,
    opDefReb,
    opFouls,
    opTurnovers,
    opBlkShots,
    opGamesWon,
    opGamesLost,
    opntRecSize
};

// A game's score, team and opponent interleaved by quarter (scores).
enum : int {
    scTeamQ1,
    scOpntQ1,
    scTeamQ2,
    scOpntQ2,
    scTeamQ3,
    scOpntQ3,
    scTeamQ4,
    scOpntQ4,
    scTeamOT,
    scOpntOT,
    scTeamFinal,
    scOpntFinal,
    scoresSize
};

// Games won and lost by category (winLossRec).
enum : int {
    wlConfWon,
    wlConfLost,
    wlNConfWon,
    wlNConfLost,
    wlTrmtWon,
    wlTrmtLost,
    wlTotalWon,
    wlTotalLost,
    winLossRecSize
};

using statVector = std::array<std::uint16_t, statRecSize>;
using opntVector = std::array<std::uint16_t, opntRecSize>;
using scoreVector = std::array<std::uint16_t, scoresSize>;
using winLossVector = std::array<std::uint16_t, winLossRecSize>;

// 3 x threes made + 2 x twos made + free throws made, in 16 bits.
std::uint16_t playerPoints(const statVector& values);

// One player's statistics in one game.
class playerRecord {
public:
    // Empty names, all values 0; used before reading a record.
    playerRecord();
    // The player's last and first name only: the flags start as a new name's
    // (on the roster, no statistics), whatever `player`'s are.
    explicit playerRecord(const playerName& player);

    // Back to a record made empty (its name a new playerName), keeping its
    // place in memory.
    void clear();

    // Any value is not 0.
    bool played() const;
    void getStatRecord(statVector& out) const { out = statRec; }
    // Marks the name dataEntered when any stored value is not 0; an earlier
    // mark is never taken away here.
    void setStatRecord(const statVector& in);

    // The name's three lines, then the 16 values on one line. Reading never
    // fails: missing values stay 0.
    void read(textLines& lines);
    void write(std::ostream& out) const;

    std::unique_ptr<playerName> name;
    statVector statRec{};
};

// All player records of one game, sorted by last then first name (byte
// order, case-sensitive), no two equal names.
class playerRecordList : public TNSSortedCollection<playerRecord> {
public:
    playerRecordList() : TNSSortedCollection<playerRecord>(25) {}

    int compare(const playerRecord& item, const playerRecord& key) const override;

    // The first record whose display form equals `display` exactly, or null.
    playerRecord* findPlayerRec(std::string_view display) const;
    // The record with the last and first name of `player`, or null.
    playerRecord* findByName(const playerName& player) const;

    // Empties the list, then reads records to the end of the text; a record
    // without a last name is dropped, of equal names the first kept. The
    // records it held are read into (cleared first) before new ones are
    // made.
    void read(textLines& lines);
    void write(std::ostream& out) const;

private:
    // The records read, out of order, sorted once (inserting one by one into
    // the sorted vector takes quadratic time on a large damaged file); of
    // equal names the first read stays.
    void keepSorted();
};

// The opponent's statistics in one game.
class opntRecord {
public:
    void getOpntRecord(opntVector& out) const { out = opntRec; }
    void setOpntRecord(const opntVector& in) { opntRec = in; }
    // 3 x threes made + 2 x twos made + free throws made, in 16 bits.
    std::uint16_t getTotalPts() const;
    // Any value is not 0.
    bool dataEntered() const;

    // One line of 13 values; missing values stay 0.
    void read(textLines& lines);
    void write(std::ostream& out) const;

    opntVector opntRec{};
};

// One player's statistics added up over a set of games. The name is the
// player's whole display form, so that the longest names (32 characters)
// still find their records.
class seasonRecord {
public:
    static constexpr std::size_t nameLimit = playerName::fullNameLimit;  // code points

    explicit seasonRecord(std::string_view displayName);

    // Counts one more game and adds its values.
    void incStatRec(const statVector& in);
    void getStatRec(statVector& out) const { out = statRec; }

    std::string name;
    std::uint16_t nGames = 0;
    statVector statRec{};
    // A sum of statRec passed 65535 and wrapped around.
    bool wrapped = false;
};

// One player's statistics in one game, as a row labelled with the opponent.
class playerGameStats {
public:
    static constexpr std::size_t nameLimit = 31;  // code points

    playerGameStats(std::string_view label, const playerRecord& record);

    void getPlStats(statVector& out) const { out = plStats; }

    std::string name;
    statVector plStats{};
    // The game the row is of, and its finals.
    scheduleItem game;
    std::uint16_t teamFinal = 0;
    std::uint16_t opntFinal = 0;
};

// One player's game rows in the order they were added.
using playerGSList = TNSCollection<playerGameStats>;

// The values of one data line into `out`, index by index; values beyond the
// line's numbers are left as they are. Negative or too large values are held
// at 0 or 65535.
void readValues(std::string_view line, std::span<std::uint16_t> out);

// The values separated by single blanks, no blank after the last.
std::string valuesLine(std::span<const std::uint16_t> values);
