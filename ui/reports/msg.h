// The boxed notice a report command shows on the desktop while it prepares
// the report.
#pragma once

#include "tui/view.h"

class msg : public TView {
public:
    explicit msg(const TRect& bounds);
    void draw() override;
};
