// The player rating: 17 user-set weights applied to a player's statistics.
#pragma once

#include "core/settings/reportMgr.h"

// The rating of a 16-value player statistic vector under the given weights.
// All arithmetic is 16-bit two's complement: products and sums keep their
// low 16 bits and the statistics count as signed 16-bit numbers, so a large
// season total wraps around instead of growing.
short calculateRating(const unsigned short* stats, const ratingRecord& weights);

// The same with the weights held in rptMgr at the moment of the call, so a
// change made in the rating dialog applies to the next report at once.
short calculateRating(const unsigned short* stats);
