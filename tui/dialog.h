// TDialog: a gray window for modal use. Esc gives cmCancel; Enter
// broadcasts cmDefault, which the default button answers; cmOK, cmCancel,
// cmYes and cmNo end the modal loop with that command (after valid()).
#pragma once

#include <string_view>

#include "tui/window.h"

class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string_view aTitle);

    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;
    // cmCancel is always accepted; any other command asks the controls.
    bool valid(unsigned short command) override;
};
