// The player rating: 17 user-set weights applied to a player's statistics.
#pragma once

#include "core/games/statRecords.h"
#include "core/settings/reportMgr.h"

// The 17 weights, each applied to one figure of the player's statistics.
enum : int {
    rw3ptMade,
    rw3ptMissed,  // attempts - made
    rw2ptMade,
    rw2ptMissed,
    rwFtMade,
    rwFtMissed,
    rwPoints,  // 3 x threes + 2 x twos + free throws made
    rwOffReb,
    rwDefReb,
    rwRebounds,  // offensive + defensive
    rwFouls,
    rwAssists,
    rwSteals,
    rwTurnovers,
    rwBlkShots,
    rwChgTaken,
    rwPtsAgainst,
    ratingWeightCount
};
static_assert(ratingWeightCount == ratingRecord::count);

// The rating of a player statistic vector under the given weights. All
// arithmetic is 16-bit two's complement: products and sums keep their low
// 16 bits and the statistics count as signed 16-bit numbers, so a large
// season total wraps around instead of growing.
short calculateRating(const statVector& stats, const ratingRecord& weights);
