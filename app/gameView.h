// The game indicator on the bottom row: " Game: " and the selected game's
// opponent.
#pragma once

#include <string>
#include <string_view>

#include "tui/view.h"

class TGameView : public TView {
public:
    explicit TGameView(const TRect& bounds);

    void draw() override;
    // Shows `name` (at most its first 22 characters) and redraws.
    virtual void update(std::string_view name);

    std::string indicatorText;
};
