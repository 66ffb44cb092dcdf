/*
 * Draws a fixed box of four text lines, each through its own buffer; a view lower than four rows
 * shows only the first ones.
 */
#include "ui/reports/msg.h"

#include <string_view>

#include "tui/drawBuffer.h"

msg::msg(const TRect& bounds) : TView(bounds) { drawView(); }

void msg::draw() {
    static constexpr std::string_view rows[] = {
        "╔═══════════════════════════╗",
        "║ One moment please.  The   ║",
        "║ report is being prepared. ║",
        "╚═══════════════════════════╝",
    };
    unsigned char color = mapColor(1);
    for (int y = 0; y < 4 && y < size.y; ++y) {
        TDrawBuffer b;
        b.moveStr(0, rows[y], color);
        writeLine(0, y, size.x, 1, b);
    }
}
