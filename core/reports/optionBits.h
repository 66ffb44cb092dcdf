// Check boxes carry a run of option elements as the bits of one 16-bit word.
// A run is given as the elements [First, End) of an option vector of N
// elements; a run that does not lie in the vector or does not fit in a word
// does not compile.
#pragma once

#include <cstddef>
#include <span>

namespace optionBits {

template <int First, int End, std::size_t N>
constexpr void checkRun() {
    static_assert(0 <= First && First < End && End <= static_cast<int>(N), "the run lies outside the vector");
    static_assert(End - First <= 16, "a run is at most one 16-bit word");
}

// Bit k is set when element First + k passes `on`.
template <int First, int End, std::size_t N, class Pred>
unsigned short pack(std::span<const unsigned short, N> vector, Pred on) {
    checkRun<First, End, N>();
    unsigned short bits = 0;
    for (int k = 0; k < End - First; ++k)
        if (on(vector[First + k])) bits |= static_cast<unsigned short>(1u << k);
    return bits;
}

template <int First, int End, std::size_t N>
unsigned short packNonzero(std::span<const unsigned short, N> vector) {
    return pack<First, End>(vector, [](unsigned short v) { return v != 0; });
}

// Element First + k becomes 1 for every set bit k; bits beyond the run are
// ignored.
template <int First, int End, std::size_t N>
void unpack(unsigned short bits, std::span<unsigned short, N> vector) {
    checkRun<First, End, N>();
    for (int k = 0; k < End - First; ++k)
        if (bits & (1u << k)) vector[First + k] = 1;
}

}  // namespace optionBits
