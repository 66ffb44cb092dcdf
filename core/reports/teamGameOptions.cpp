#include "core/reports/teamGameOptions.h"

#include <algorithm>

#include "core/reports/optionBits.h"

void getOptionData(const unsigned short* vector, gameOptionData* record) {
    const auto isOne = [](unsigned short v) { return v == 1; };
    record->destinations = optionBits::pack(vector, 0, 3, isOne);
    record->players = vector[tgOpt::players];
    record->heading = optionBits::pack(vector, 4, 9, isOne);
    record->columns1 = optionBits::pack(vector, 13, 12, isOne);
    record->columns2 = optionBits::pack(vector, 25, 14, isOne);
    record->totals = optionBits::pack(vector, 39, 2, isOne);
    record->abbrKey = optionBits::pack(vector, 41, 1, isOne);
}

void getGameReport(const gameOptionData* record, unsigned short* vector) {
    std::fill(vector, vector + tgOpt::elementCount, 0);
    optionBits::unpack(record->destinations, vector, 0, 3);
    vector[tgOpt::players] = record->players;
    optionBits::unpack(record->heading, vector, 4, 9);
    optionBits::unpack(record->columns1, vector, 13, 12);
    optionBits::unpack(record->columns2, vector, 25, 14);
    optionBits::unpack(record->totals, vector, 39, 2);
    optionBits::unpack(record->abbrKey, vector, 41, 1);
}
