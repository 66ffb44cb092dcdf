#include "core/reports/playerSeasonOptions.h"

#include <algorithm>

#include "core/reports/optionBits.h"

void getOptionData(const unsigned short* vector, PSOptionData* record) {
    record->destinations = optionBits::packNonzero(vector, 0, 3);
    record->games = vector[psOpt::gameSet];
    record->heading = optionBits::packNonzero(vector, 4, 3);
    record->columns1 = optionBits::packNonzero(vector, 7, 15);
    record->columns2 = optionBits::packNonzero(vector, 22, 11);
    record->totals = optionBits::packNonzero(vector, 33, 2);
    record->abbrKey = optionBits::packNonzero(vector, 35, 1);
}

void getPSReport(const PSOptionData* record, unsigned short* vector) {
    std::fill(vector, vector + psOpt::elementCount, 0);
    optionBits::unpack(record->destinations, vector, 0, 3);
    vector[psOpt::gameSet] = record->games;
    optionBits::unpack(record->heading, vector, 4, 3);
    optionBits::unpack(record->columns1, vector, 7, 15);
    optionBits::unpack(record->columns2, vector, 22, 11);
    optionBits::unpack(record->totals, vector, 33, 2);
    optionBits::unpack(record->abbrKey, vector, 35, 1);
}
