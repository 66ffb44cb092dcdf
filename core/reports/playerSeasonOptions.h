// The player season report's options: the meaning of the 36 option elements
// and the conversions to and from the options dialog's data.
#pragma once

#include <array>
#include <span>

namespace psOpt {
enum : int {
    elementCount = 36,
    gameSet = 3,  // 0 all, 1 conference, 2 nonconference, 3 tournament, 4 selected
    hdTitle = 4,
    hdTeamName = 5,
    hdPlayerName = 6,
    colQuarters = 7,  // the table columns are elements 7 to 32
    colTotPts = 8,
    colPtsQtr = 9,
    col3ptAtt = 10,
    col3ptMade = 11,
    col3ptPct = 12,
    col2ptAtt = 13,
    col2ptMade = 14,
    col2ptPct = 15,
    col23Att = 16,
    col23Made = 17,
    col23Pct = 18,
    colFtAtt = 19,
    colFtMade = 20,
    colFtPct = 21,
    colAssists = 22,
    colOffReb = 23,
    colDefReb = 24,
    colTotReb = 25,
    colFouls = 26,
    colSteals = 27,
    colTurnovers = 28,
    colBlkShots = 29,
    colChgTaken = 30,
    colPtsAgainst = 31,
    colRating = 32,
    endColumn = 33,
    showTotals = 33,
    showAverages = 34,
    showAbbrKey = 35,
};
}  // namespace psOpt

// The option vector as the settings store holds it, and a read-only view.
using psOptionVector = std::array<unsigned short, psOpt::elementCount>;
using psOptionView = std::span<const unsigned short, psOpt::elementCount>;

struct PSOptionData {
    unsigned short destinations;  // bit 0 screen, bit 1 printer, bit 2 file
    unsigned short games;         // radio index, element 3
    unsigned short heading;       // bit 0 title, bit 1 team name, bit 2 player name
    unsigned short columns1;      // bits 0-14: elements 7-21
    unsigned short columns2;      // bits 0-10: elements 22-32
    unsigned short totals;        // bit 0 totals, bit 1 averages
    unsigned short abbrKey;       // bit 0: element 35
};
static_assert(sizeof(PSOptionData) == 7 * sizeof(unsigned short));

// A bit is set when its element is not 0.
void getOptionData(psOptionView vector, PSOptionData& record);
psOptionVector getPSReport(const PSOptionData& record);
