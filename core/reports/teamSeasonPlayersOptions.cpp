/*
 * Packs the 51 option elements into the dialog's ten fields and restores them, one bit for each
 * on/off element.
 */
#include "core/reports/teamSeasonPlayersOptions.h"

#include "core/delivery/reportDelivery.h"
#include "core/reports/optionBits.h"

using namespace tsOpt;

void getTSOptData(tsOptionView vector, TSOptionData& record) {
    record.destinations = optionBits::packNonzero<destScreen, destFile + 1>(vector);
    // The two choices are copied whole, since a single bit could not tell tournament, 3, from
    // conference, 1.
    record.games = vector[gameSet];
    record.players = vector[playerSet];
    record.heading = optionBits::packNonzero<hdTeamName, colGames>(vector);
    // The 33 columns spread over four fields of 8, 9, 8 and 8 bits. The upper bound of each range
    // is excluded, so col2ptAtt, element 21, is bit 0 of columns2.
    record.columns1 = optionBits::packNonzero<colGames, col2ptAtt>(vector);
    record.columns2 = optionBits::packNonzero<col2ptAtt, colAssists>(vector);
    record.columns3 = optionBits::packNonzero<colAssists, colStlGame>(vector);
    record.columns4 = optionBits::packNonzero<colStlGame, endColumn>(vector);
    record.totals = optionBits::packNonzero<showTeamTotals, showAbbrKey>(vector);
    record.abbrKey = optionBits::packNonzero<showAbbrKey, elementCount>(vector);
}

// The ranges must mirror those in getTSOptData. Only zero or nonzero survives the trip for a
// packed element, so its original value cannot be recovered.
tsOptionVector getTSReport(const TSOptionData& record) {
    tsOptionVector out{};
    const std::span vector(out);
    optionBits::unpack<destScreen, destFile + 1>(record.destinations, vector);
    vector[gameSet] = record.games;
    vector[playerSet] = record.players;
    optionBits::unpack<hdTeamName, colGames>(record.heading, vector);
    optionBits::unpack<colGames, col2ptAtt>(record.columns1, vector);
    optionBits::unpack<col2ptAtt, colAssists>(record.columns2, vector);
    optionBits::unpack<colAssists, colStlGame>(record.columns3, vector);
    optionBits::unpack<colStlGame, endColumn>(record.columns4, vector);
    optionBits::unpack<showTeamTotals, showAbbrKey>(record.totals, vector);
    optionBits::unpack<showAbbrKey, elementCount>(record.abbrKey, vector);
    return out;
}
