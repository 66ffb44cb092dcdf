// Statistic vectors for fixtures, written as their leading values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "core/games/statRecords.h"

// The 16 values of a player record from the front; the rest 0.
inline statVector playerValues(std::initializer_list<std::uint16_t> values) {
    statVector v{};
    std::copy(values.begin(), values.end(), v.begin());
    return v;
}

// The 13 opponent values from the front; the rest 0.
inline opntVector opponentValues(std::initializer_list<std::uint16_t> values) {
    opntVector v{};
    std::copy(values.begin(), values.end(), v.begin());
    return v;
}
