/*
 * Packs the option vector into the dialog's seven words and unpacks it again, with both directions
 * naming the same runs of elements, so a changed bound must change in both.
 */
#include "core/reports/playerSeasonOptions.h"

#include "core/delivery/reportDelivery.h"
#include "core/reports/optionBits.h"

using namespace psOpt;

void getOptionData(psOptionView vector, PSOptionData& record) {
    record.destinations = optionBits::packNonzero<destScreen, destFile + 1>(vector);
    record.games = vector[gameSet];
    record.heading = optionBits::packNonzero<hdTitle, colQuarters>(vector);
    // The 26 columns exceed one 16-bit word, so they are split at colAssists; colOffReb, element
    // 23, becomes bit 1 of columns2.
    record.columns1 = optionBits::packNonzero<colQuarters, colAssists>(vector);
    record.columns2 = optionBits::packNonzero<colAssists, endColumn>(vector);
    record.totals = optionBits::packNonzero<showTotals, showAbbrKey>(vector);
    record.abbrKey = optionBits::packNonzero<showAbbrKey, elementCount>(vector);
}

psOptionVector getPSReport(const PSOptionData& record) {
    // Must start as zeros, because unpack only writes ones and leaves the elements of clear bits
    // alone.
    psOptionVector out{};
    const std::span vector(out);
    optionBits::unpack<destScreen, destFile + 1>(record.destinations, vector);
    vector[gameSet] = record.games;
    optionBits::unpack<hdTitle, colQuarters>(record.heading, vector);
    optionBits::unpack<colQuarters, colAssists>(record.columns1, vector);
    optionBits::unpack<colAssists, endColumn>(record.columns2, vector);
    optionBits::unpack<showTotals, showAbbrKey>(record.totals, vector);
    optionBits::unpack<showAbbrKey, elementCount>(record.abbrKey, vector);
    return out;
}
