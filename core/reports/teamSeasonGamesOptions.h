// The team season games report's options: the meaning of the 40 option
// elements and the conversions to and from the options dialog's data.
#pragma once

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
    rating = 34,
    endColumn = 35,
    teamTotals = 35,
    teamAvgs = 36,
    opntTotals = 37,
    opntAvgs = 38,
    abbrKey = 39,
};
}  // namespace tsgOpt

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
void getTSGOptData(const unsigned short* vector, TSGOptionData* record);
void getTSGReport(const TSGOptionData* record, unsigned short* vector);
