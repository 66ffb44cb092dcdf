/*
 * Converts the team game report's options between one element per option and the packed words of
 * the dialog. The two functions use the same ranges, so a vector of zeros and ones, with any value
 * in element 3, survives the round trip.
 */
#include "core/reports/teamGameOptions.h"

#include "core/delivery/reportDelivery.h"
#include "core/reports/optionBits.h"

using namespace tgOpt;

void getOptionData(tgOptionView vector, gameOptionData& record) {
    const auto isOne = [](unsigned short v) { return v == 1; };
    record.destinations = optionBits::pack<destScreen, destFile + 1>(vector, isOne);
    // Copied whole, because the choice has three values and a bit holds two.
    record.players = vector[players];
    record.heading = optionBits::pack<teamNames, firstColumn>(vector, isOne);
    // The 26 column options exceed the 16 bits of one word, hence the split at colFtAtt. Element
    // 16, for instance, is bit 3 of columns1.
    record.columns1 = optionBits::pack<firstColumn, colFtAtt>(vector, isOne);
    record.columns2 = optionBits::pack<colFtAtt, endColumn>(vector, isOne);
    record.totals = optionBits::pack<teamTotals, abbrKey>(vector, isOne);
    record.abbrKey = optionBits::pack<abbrKey, elementCount>(vector, isOne);
}

tgOptionVector getGameReport(const gameOptionData& record) {
    tgOptionVector out{};
    const std::span vector(out);
    optionBits::unpack<destScreen, destFile + 1>(record.destinations, vector);
    vector[players] = record.players;
    optionBits::unpack<teamNames, firstColumn>(record.heading, vector);
    optionBits::unpack<firstColumn, colFtAtt>(record.columns1, vector);
    optionBits::unpack<colFtAtt, endColumn>(record.columns2, vector);
    optionBits::unpack<teamTotals, abbrKey>(record.totals, vector);
    optionBits::unpack<abbrKey, elementCount>(record.abbrKey, vector);
    return out;
}
