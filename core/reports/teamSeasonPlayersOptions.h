// The team season players report's options: the meaning of the 51 option
// elements and the conversions to and from the options dialog's data.
#pragma once

#include <array>
#include <span>

namespace tsOpt {
enum : int {
    elementCount = 51,
    gameSet = 3,    // 0 all, 1 conference, 2 nonconference, 3 tournament, 4 selected
    playerSet = 4,  // 0 the roster, 1 selected players
    hdTeamName = 5,
    hdTitle = 6,
    hdConfRecord = 7,
    hdNonconfRecord = 8,
    hdTrmtRecord = 9,
    hdTotalRecord = 10,
    hdTeamQtrScores = 11,
    hdOpntQtrScores = 12,
    colGames = 13,  // the table columns are elements 13 to 45
    colQuarters = 14,
    colTotPts = 15,
    colPtsQtr = 16,
    colPtsGame = 17,
    col3ptAtt = 18,
    col3ptMade = 19,
    col3ptPct = 20,
    col2ptAtt = 21,
    col2ptMade = 22,
    col2ptPct = 23,
    col23Att = 24,
    col23Made = 25,
    col23Pct = 26,
    colFtAtt = 27,
    colFtMade = 28,
    colFtPct = 29,
    colAssists = 30,
    colAstGame = 31,
    colOffReb = 32,
    colDefReb = 33,
    colTotReb = 34,
    colRebGame = 35,
    colFouls = 36,
    colSteals = 37,
    colStlGame = 38,
    colTurnovers = 39,
    colTOGame = 40,
    colBlkShots = 41,
    colChgTaken = 42,
    colPtsAgainst = 43,
    colPAGame = 44,
    colRating = 45,
    endColumn = 46,
    showTeamTotals = 46,
    showTeamAvgs = 47,
    showOpntTotals = 48,
    showOpntAvgs = 49,
    showAbbrKey = 50,
};
}  // namespace tsOpt

// The values of the players choice (element playerSet).
enum : unsigned short { tsPlayersRoster = 0, tsPlayersSelected = 1 };

// The option vector as the settings store holds it, and a read-only view.
using tsOptionVector = std::array<unsigned short, tsOpt::elementCount>;
using tsOptionView = std::span<const unsigned short, tsOpt::elementCount>;

struct TSOptionData {
    unsigned short destinations;  // bit 0 screen, bit 1 printer, bit 2 file
    unsigned short games;         // radio index, element 3
    unsigned short players;       // radio index, element 4
    unsigned short heading;       // bits 0-7: elements 5-12
    unsigned short columns1;      // bits 0-7: elements 13-20
    unsigned short columns2;      // bits 0-8: elements 21-29
    unsigned short columns3;      // bits 0-7: elements 30-37
    unsigned short columns4;      // bits 0-7: elements 38-45
    unsigned short totals;        // bits 0-3: elements 46-49
    unsigned short abbrKey;       // bit 0: element 50
};
static_assert(sizeof(TSOptionData) == 10 * sizeof(unsigned short));

// A bit is set when its element is not 0.
void getTSOptData(tsOptionView vector, TSOptionData& record);
tsOptionVector getTSReport(const TSOptionData& record);
