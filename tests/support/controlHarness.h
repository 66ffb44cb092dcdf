// Shared set-up of the control tests: an 80 x 25 headless screen with an
// application on it, dialogs run modally on its desktop with scripted input.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/headless.h"
#include "tui/menus.h"
#include "tui/palette.h"
#include "tui/program.h"
#include "tui/statusLine.h"

class ControlHarness : public ::testing::Test {
protected:
    ControlHarness() {
        // Colour, whatever NO_COLOR says, so the attributes are known.
        TProgram::appPalette = apColor;
    }

    // Screen position of a point given in the coordinates of a dialog (or
    // any view) that lies at `origin` on the desktop.
    static TPoint onScreen(const TView* d, int x, int y) {
        return TProgram::deskTop->makeGlobal(TPoint{d->origin.x + x, d->origin.y + y});
    }
    unsigned short run(TDialog* d) { return TProgram::deskTop->execView(d); }
    // The attribute of entry `entry` of a dialog's palette.
    static unsigned char dialogAttr(int entry) { return standardAppPalette(apColor)[31 + entry]; }
    // `len` cells of the screen row of dialog row y from dialog column x.
    std::string textAt(const TView* d, int x, int y, int len) const {
        const TPoint p = onScreen(d, x, y);
        return screen.text(p.x, p.y, len);
    }
    unsigned char attrAt(const TView* d, int x, int y) const {
        const TPoint p = onScreen(d, x, y);
        return screen.attrAt(p.x, p.y);
    }
    // The key that Alt and a letter give.
    void pushAlt(char letter) { screen.pushKey(getAltCode(static_cast<char32_t>(letter))); }

    THeadlessScreen screen;
    TApplication app;
};
