/*
 * Draws a push button with a drop shadow and turns clicks, keys and broadcasts into one call to
 * press(), which sends the command out. The disabled, focused and default states decide both the
 * colours and which events count. setState() links focus to the default role: makeDefault()
 * broadcasts the change to the owner, and the bfDefault button answers by giving up or taking back
 * amDefault. press() does not test sfDisabled itself, so handleEvent() does that before each call.
 */
#include "tui/button.h"

#include "tui/group.h"
#include "tui/program.h"

namespace {
constexpr char32_t shadowTop = U'\u2584';     // lower half block
constexpr char32_t shadowSide = U'\u2588';    // full block
constexpr char32_t shadowBottom = U'\u2580';  // upper half block
constexpr char32_t markLeft = U'\u25BA';
constexpr char32_t markRight = U'\u25C4';
}  // namespace

TButton::TButton(const TRect& bounds, std::string_view aTitle, unsigned short aCommand, unsigned char aFlags)
    : TView(bounds), title(aTitle), command(aCommand), flags(aFlags), amDefault((aFlags & bfDefault) != 0) {
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
    if (!commandEnabled(command)) state |= sfDisabled;
}

const TPalette& TButton::getPalette() const {
    // Entries 5 to 7 share one colour, so the hot letter looks the same in the normal, default and
    // focused states.
    static const TPalette p{10, 11, 12, 13, 14, 14, 14, 15};
    return p;
}

void TButton::draw() { drawState(false); }

// Each colour pair holds the text entry in its low byte and the hot letter entry in its high byte:
// 0x0703 means entry 3 with hot letters in entry 7.
void TButton::drawState(bool down) {
    unsigned short colors;
    if (state & sfDisabled)
        colors = getColor(0x0404);
    else if ((state & sfActive) && (state & sfSelected))
        colors = getColor(0x0703);
    else if (amDefault)
        colors = getColor(0x0602);
    else
        colors = getColor(0x0501);
    const unsigned char body = static_cast<unsigned char>(colors & 0xFF);
    const unsigned char shadow = mapColor(8);

    // A one-row button has no room for a shadow row; it keeps the side.
    const bool shadowRow = size.y > 1;
    const int bodyRows = shadowRow ? size.y - 1 : size.y;
    const int width = size.x - 1;
    // Rounds up the page when the rows are even: a button 3 high has 2 body rows, and (2 - 1) / 2
    // puts the title on row 0.
    const int titleRow = (bodyRows - 1) / 2;
    const int shift = down ? 1 : 0;
    for (int y = 0; y < bodyRows; ++y) {
        TDrawBuffer b;
        // Pressed in, the body moves one column right over the side shadow, and column 0 is
        // blanked in the shadow colour.
        if (down) {
            b.moveChar(0, U' ', shadow, 1);
            b.moveChar(1, U' ', body, width);
        } else {
            b.moveChar(0, U' ', body, width);
            b.moveChar(width, y == 0 ? shadowTop : shadowSide, shadow, 1);
        }
        if (y == titleRow) {
            const int len = cstrLen(title);
            // With 11 body columns and a title 2 wide, the title starts at column 4. A title wider
            // than the body would give a negative start, hence the clamp to 0.
            int start = (flags & bfLeftJust) ? 1 : (width - len) / 2;
            if (start < 0) start = 0;
            b.moveCStr(start + shift, title, colors);
            if (TProgram::appPalette == apMonochrome && (state & sfSelected) && !(state & sfDisabled)) {
                b.putChar(shift, markLeft);
                b.putChar(width - 1 + shift, markRight);
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
    if (shadowRow) {
        TDrawBuffer b;
        b.moveChar(0, U' ', shadow, size.x);
        if (!down) b.moveChar(1, shadowBottom, shadow, size.x - 1);
        writeLine(0, size.y - 1, size.x, 1, b);
    }
}

void TButton::press() {
    if (flags & bfBroadcast) {
        message(owner, evBroadcast, command, this);
    } else {
        TEvent e = TEvent::command(command, this);
        putEvent(e);
    }
}

void TButton::makeDefault(bool enable) {
    // A bfDefault button never claims the role through focus; its amDefault changes only through
    // the broadcasts in handleEvent().
    if (flags & bfDefault) return;
    message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
    drawView();
}

void TButton::setState(unsigned short aState, bool enable) {
    // The base class goes first so that the redraw below sees the new state bits.
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive | sfDisabled)) drawView();
    if (aState & sfFocused) makeDefault(enable);
}

void TButton::handleEvent(TEvent& event) {
    if (event.what == evMouseDown && (state & sfDisabled)) {
        clearEvent(event);
        return;
    }
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            // The shadow does not count as part of the button.
            TRect clickRect = getExtent();
            clickRect.b.x -= 1;
            if (size.y > 1) clickRect.b.y -= 1;
            bool down = false;
            for (;;) {
                const bool inside = clickRect.contains(makeLocal(event.mouse.where));
                if (inside != down) {
                    down = inside;
                    drawState(down);
                }
                if (!mouseEvent(event, evMouseMove | evMouseAuto)) break;
            }
            // The release may be at a place the loop has not tested, so the final position
            // decides.
            if (event.what == evMouseUp) down = clickRect.contains(makeLocal(event.mouse.where));
            drawState(false);
            if (down) press();
            clearEvent(event);
            break;
        }
        case evKeyDown: {
            if (state & sfDisabled) break;
            const char32_t hot = hotKey(title);
            const bool focused = (state & sfFocused) != 0;
            const bool own =
                focused && ((event.keyDown.keyCode == kbCharKey && event.keyDown.charCode == U' ') ||
                            event.keyDown.keyCode == kbEnter);
            // A title without a hot letter gives 0, which must not be matched against keys.
            if (own || (hot != 0 && isHotKey(event, hot))) {
                press();
                clearEvent(event);
            }
            break;
        }
        case evBroadcast:
            switch (event.message.command) {
                case cmDefault:
                    if (amDefault && !(state & sfDisabled)) {
                        press();
                        clearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    if (flags & bfDefault) {
                        amDefault = event.message.command == cmReleaseDefault;
                        drawView();
                    }
                    break;
                case cmCommandSetChanged: {
                    const bool disabled = !commandEnabled(command);
                    // Acts only on a real change, which avoids needless redraws.
                    if (disabled != ((state & sfDisabled) != 0)) setState(sfDisabled, disabled);
                    break;
                }
                default:
                    break;
            }
            break;
        default:
            break;
    }
}
