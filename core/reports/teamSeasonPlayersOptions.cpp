#include "core/reports/teamSeasonPlayersOptions.h"

#include <algorithm>

#include "core/reports/optionBits.h"

void getTSOptData(const unsigned short* vector, TSOptionData* record) {
    record->destinations = optionBits::packNonzero(vector, 0, 3);
    record->games = vector[tsOpt::gameSet];
    record->players = vector[tsOpt::playerSet];
    record->heading = optionBits::packNonzero(vector, 5, 8);
    record->columns1 = optionBits::packNonzero(vector, 13, 8);
    record->columns2 = optionBits::packNonzero(vector, 21, 9);
    record->columns3 = optionBits::packNonzero(vector, 30, 8);
    record->columns4 = optionBits::packNonzero(vector, 38, 8);
    record->totals = optionBits::packNonzero(vector, 46, 4);
    record->abbrKey = optionBits::packNonzero(vector, 50, 1);
}

void getTSReport(const TSOptionData* record, unsigned short* vector) {
    std::fill(vector, vector + tsOpt::elementCount, 0);
    optionBits::unpack(record->destinations, vector, 0, 3);
    vector[tsOpt::gameSet] = record->games;
    vector[tsOpt::playerSet] = record->players;
    optionBits::unpack(record->heading, vector, 5, 8);
    optionBits::unpack(record->columns1, vector, 13, 8);
    optionBits::unpack(record->columns2, vector, 21, 9);
    optionBits::unpack(record->columns3, vector, 30, 8);
    optionBits::unpack(record->columns4, vector, 38, 8);
    optionBits::unpack(record->totals, vector, 46, 4);
    optionBits::unpack(record->abbrKey, vector, 50, 1);
}
