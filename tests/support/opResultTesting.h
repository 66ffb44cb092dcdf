// Results in assertions: a result compares equal to the status number it
// stands for (storageDone, storageFailed), and prints with its notices.
#pragma once

#include <ostream>

#include "base/opResult.h"

inline bool operator==(const opResult& result, int status) { return result.status() == status; }

inline std::ostream& operator<<(std::ostream& out, const opResult& result) {
    static const char* const kinds[] = {"done", "refused", "failed"};
    out << kinds[static_cast<int>(result.kind())];
    for (const notice& n : result.notices()) out << " [" << n.text << "]";
    return out;
}
