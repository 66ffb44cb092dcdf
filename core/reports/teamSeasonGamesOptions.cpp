#include "core/reports/teamSeasonGamesOptions.h"

#include <algorithm>

#include "core/reports/optionBits.h"

void getTSGOptData(const unsigned short* vector, TSGOptionData* record) {
    record->destinations = optionBits::packNonzero(vector, 0, 3);
    record->games = vector[tsgOpt::gameSet];
    record->heading = optionBits::packNonzero(vector, 4, 8);
    record->columns1 = optionBits::packNonzero(vector, 12, 13);
    record->columns2 = optionBits::packNonzero(vector, 25, 10);
    record->totals = optionBits::packNonzero(vector, 35, 4);
    record->abbrKey = optionBits::packNonzero(vector, 39, 1);
}

void getTSGReport(const TSGOptionData* record, unsigned short* vector) {
    std::fill(vector, vector + tsgOpt::elementCount, 0);
    optionBits::unpack(record->destinations, vector, 0, 3);
    vector[tsgOpt::gameSet] = record->games;
    optionBits::unpack(record->heading, vector, 4, 8);
    optionBits::unpack(record->columns1, vector, 12, 13);
    optionBits::unpack(record->columns2, vector, 25, 10);
    optionBits::unpack(record->totals, vector, 35, 4);
    optionBits::unpack(record->abbrKey, vector, 39, 1);
}
