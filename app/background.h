// The desktop's background: the framework's shaded pattern with the
// program's title on it.
#pragma once

#include "tui/desktop.h"

class TTitleBackground : public TBackground {
public:
    explicit TTitleBackground(const TRect& bounds);
    void draw() override;

    static constexpr int titleColumn = 29;
    static constexpr int titleRow = 7;
};
