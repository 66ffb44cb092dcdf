// The team game report's options: the meaning of the 42 option elements and
// the conversions between the option vector and the options dialog's data.
#pragma once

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
    rating = 38,
    endColumn = 39,
    teamTotals = 39,
    opntTotals = 40,
    abbrKey = 41,
};
}  // namespace tgOpt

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
void getOptionData(const unsigned short* vector, gameOptionData* record);
// Every element 0 or 1 from the bits, element 3 the radio index.
void getGameReport(const gameOptionData* record, unsigned short* vector);
