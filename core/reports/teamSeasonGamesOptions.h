// The team season games report's options: the meaning of the 40 option
// elements and the conversions to and from the options dialog's data.
#pragma once

#include <array>
#include <span>

namespace tsgOpt {
enum : int {
    elementCount = 40,
    gameSet = 3,  // 0 all, 1 conference, 2 nonconference, 3 tournament, 4 selected
    teamName = 4,
    title = 5,
    confRecord = 6,
    nonconfRecord = 7,
    trmtRecord = 8,
    totalRecord = 9,
    teamQtrScores = 10,
    opntQtrScores = 11,
    firstColumn = 12,  // the table columns are elements 12 to 34
    colTotPts = 12,
    col3ptAtt = 13,
    col3ptMade = 14,
    col3ptPct = 15,
    col2ptAtt = 16,
    col2ptMade = 17,
    col2ptPct = 18,
    col23Att = 19,
    col23Made = 20,
    col23Pct = 21,
    colFtAtt = 22,
    colFtMade = 23,
    colFtPct = 24,
    colAssists = 25,
    colOffReb = 26,
    colDefReb = 27,
    colTotReb = 28,
    colFouls = 29,
    colSteals = 30,
    colTurnovers = 31,
    colBlkShots = 32,
    colChgTaken = 33,
    rating = 34,
    endColumn = 35,
    teamTotals = 35,
    teamAvgs = 36,
    opntTotals = 37,
    opntAvgs = 38,
    abbrKey = 39,
};
}  // namespace tsgOpt

// The option vector as the settings store holds it, and a read-only view.
using tsgOptionVector = std::array<unsigned short, tsgOpt::elementCount>;
using tsgOptionView = std::span<const unsigned short, tsgOpt::elementCount>;

struct TSGOptionData {
    unsigned short destinations;  // bit 0 screen, bit 1 printer, bit 2 file
    unsigned short games;         // radio index, element 3
    unsigned short heading;       // bits 0-7: elements 4-11
    unsigned short columns1;      // bits 0-12: elements 12-24
    unsigned short columns2;      // bits 0-9: elements 25-34
    unsigned short totals;        // bits 0-3: elements 35-38
    unsigned short abbrKey;       // bit 0: element 39
};
static_assert(sizeof(TSGOptionData) == 7 * sizeof(unsigned short));

// A bit is set when its element is not 0.
void getTSGOptData(tsgOptionView vector, TSGOptionData& record);
tsgOptionVector getTSGReport(const TSGOptionData& record);
