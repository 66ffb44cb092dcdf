// The team game report's options: the meaning of the 42 option elements and
// the conversions between the option vector and the options dialog's data.
#pragma once

#include <array>
#include <span>

namespace tgOpt {
enum : int {
    elementCount = 42,
    players = 3,  // 0 all, 1 played, 2 selected
    teamNames = 4,
    date = 5,
    category = 6,
    homeAway = 7,
    finalScore = 8,
    teamRecord = 9,
    opntRecord = 10,
    quarterScores = 11,
    seasonQtrScores = 12,
    firstColumn = 13,  // the table columns are elements 13 to 38
    colQuarters = 13,
    colTotPts = 14,
    colPtsQtr = 15,
    col3ptAtt = 16,
    col3ptMade = 17,
    col3ptPct = 18,
    col2ptAtt = 19,
    col2ptMade = 20,
    col2ptPct = 21,
    col23Att = 22,
    col23Made = 23,
    col23Pct = 24,
    colFtAtt = 25,
    colFtMade = 26,
    colFtPct = 27,
    colAssists = 28,
    colOffReb = 29,
    colDefReb = 30,
    colTotReb = 31,
    colFouls = 32,
    colSteals = 33,
    colTurnovers = 34,
    colBlkShots = 35,
    colChgTaken = 36,
    colPtsAgainst = 37,
    rating = 38,
    endColumn = 39,
    teamTotals = 39,
    opntTotals = 40,
    abbrKey = 41,
};
}  // namespace tgOpt

// The values of the players choice (element players).
enum : unsigned short { tgPlayersAll = 0, tgPlayersPlayed = 1, tgPlayersSelected = 2 };

// The option vector as the settings store holds it, and a read-only view.
using tgOptionVector = std::array<unsigned short, tgOpt::elementCount>;
using tgOptionView = std::span<const unsigned short, tgOpt::elementCount>;

// The dialog's data record: its data-carrying controls laid end to end.
struct gameOptionData {
    unsigned short destinations;  // bit 0 screen, bit 1 printer, bit 2 file
    unsigned short players;       // radio index, element 3
    unsigned short heading;       // bits 0-8: elements 4-12
    unsigned short columns1;      // bits 0-11: elements 13-24
    unsigned short columns2;      // bits 0-13: elements 25-38
    unsigned short totals;        // bit 0 team, bit 1 opponent
    unsigned short abbrKey;       // bit 0: element 41
};
static_assert(sizeof(gameOptionData) == 7 * sizeof(unsigned short));

// A bit is set exactly when its element is 1; any other value leaves it clear.
void getOptionData(tgOptionView vector, gameOptionData& record);
// Every element 0 or 1 from the bits, element 3 the radio index.
tgOptionVector getGameReport(const gameOptionData& record);
