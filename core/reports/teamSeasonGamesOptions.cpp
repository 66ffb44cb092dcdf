/*
 * Converts the 40 option elements to the dialog's seven fields and back, one bit for each on/off
 * element, while gameSet is copied whole because it holds a choice from 0 to 4.
 */
#include "core/reports/teamSeasonGamesOptions.h"

#include "core/delivery/reportDelivery.h"
#include "core/reports/optionBits.h"

using namespace tsgOpt;

void getTSGOptData(tsgOptionView vector, TSGOptionData& record) {
    record.destinations = optionBits::packNonzero<destScreen, destFile + 1>(vector);
    record.games = vector[gameSet];
    record.heading = optionBits::packNonzero<teamName, firstColumn>(vector);
    // The 23 columns do not fit the 16 bits of one field, so they split at colAssists: element 24
    // is bit 12 here and element 25 is bit 0 of columns2.
    record.columns1 = optionBits::packNonzero<firstColumn, colAssists>(vector);
    record.columns2 = optionBits::packNonzero<colAssists, endColumn>(vector);
    record.totals = optionBits::packNonzero<teamTotals, abbrKey>(vector);
    record.abbrKey = optionBits::packNonzero<abbrKey, elementCount>(vector);
}

tsgOptionVector getTSGReport(const TSGOptionData& record) {
    tsgOptionVector out{};
    // Writes through to out; the ranges below must match those in getTSGOptData, or options change
    // places.
    const std::span vector(out);
    optionBits::unpack<destScreen, destFile + 1>(record.destinations, vector);
    vector[gameSet] = record.games;
    optionBits::unpack<teamName, firstColumn>(record.heading, vector);
    optionBits::unpack<firstColumn, colAssists>(record.columns1, vector);
    optionBits::unpack<colAssists, endColumn>(record.columns2, vector);
    optionBits::unpack<teamTotals, abbrKey>(record.totals, vector);
    optionBits::unpack<abbrKey, elementCount>(record.abbrKey, vector);
    return out;
}
