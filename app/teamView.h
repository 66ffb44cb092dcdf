// The team indicator on the bottom row: "| Team: " and the selected team.
#pragma once

#include <string>
#include <string_view>

#include "tui/view.h"

class TTeamView : public TView {
public:
    explicit TTeamView(const TRect& bounds);

    void draw() override;
    // Shows `name` (at most its first 22 characters) and redraws.
    virtual void update(std::string_view name);

    std::string indicatorText;
};
