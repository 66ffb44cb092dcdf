// Report option vectors in tests.
#pragma once

// A vector (tgOptionVector, ...) with every element `value`.
template <class Vector>
Vector filledWith(unsigned short value) {
    Vector v;
    v.fill(value);
    return v;
}
