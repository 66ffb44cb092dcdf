// Check boxes carry a run of option elements as the bits of one 16-bit word.
#pragma once

namespace optionBits {

// Bit k is set when element first + k passes `on`.
template <class Pred>
unsigned short pack(const unsigned short* vector, int first, int count, Pred on) {
    unsigned short bits = 0;
    for (int k = 0; k < count; ++k)
        if (on(vector[first + k])) bits |= static_cast<unsigned short>(1u << k);
    return bits;
}

inline unsigned short packNonzero(const unsigned short* vector, int first, int count) {
    return pack(vector, first, count, [](unsigned short v) { return v != 0; });
}

// Element first + k becomes 1 for every set bit k; bits beyond `count` are ignored.
inline void unpack(unsigned short bits, unsigned short* vector, int first, int count) {
    for (int k = 0; k < count; ++k)
        if (bits & (1u << k)) vector[first + k] = 1;
}

}  // namespace optionBits
