/*
 * Feeds a program from a queue of scripted steps and turns the cell buffer back into text. The
 * push methods append events, resizes or callbacks, and getEvent takes them off in the same order,
 * delivering at most one event per call.
 */
#include "tui/headless.h"

#include <algorithm>
#include <cstdlib>

#include "tui/view.h"

THeadlessScreen::THeadlessScreen(int width, int height) : TScreen(width, height) {}

THeadlessScreen::~THeadlessScreen() = default;

void THeadlessScreen::pushEvent(const TEvent& event) {
    Step s;
    s.event = event;
    script_.push_back(std::move(s));
}

void THeadlessScreen::pushKey(unsigned short keyCode, unsigned char shift) {
    pushEvent(TEvent::key(keyCode, shift));
}

void THeadlessScreen::pushText(std::string_view utf8) {
    for (char32_t c : utf8ToU32(utf8)) pushEvent(TEvent::character(c));
}

void THeadlessScreen::pushCommand(unsigned short command, void* infoPtr) {
    pushEvent(TEvent::command(command, infoPtr));
}

void THeadlessScreen::pushMouse(unsigned short what, TPoint where, unsigned char buttons, bool doubleClick) {
    pushEvent(TEvent::mouseEvent(what, where, buttons, doubleClick));
}

void THeadlessScreen::pushClick(TPoint where, bool doubleClick) {
    pushMouse(evMouseDown, where, mbLeftButton, doubleClick);
    pushMouse(evMouseUp, where, mbLeftButton);
}

void THeadlessScreen::pushDrag(TPoint from, TPoint to) {
    pushMouse(evMouseDown, from, mbLeftButton);
    // One step per cell along the longer axis, as a real mouse reports.
    int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the path even: from (2, 3) to (8, 5) takes 6 steps,
        // and step 3 is (5, 4). The last step lands exactly on the target; equal points give no
        // moves.
        TPoint p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        pushMouse(evMouseMove, p, mbLeftButton);
    }
    pushMouse(evMouseUp, to, mbLeftButton);
}

void THeadlessScreen::pushWheel(TPoint where, unsigned char direction) {
    TEvent e = TEvent::mouseEvent(evMouseWheel, where, 0);
    e.mouse.wheel = direction;
    pushEvent(e);
}

void THeadlessScreen::pushResize(TPoint newSize) {
    Step s;
    s.resize = true;
    s.newSize = newSize;
    script_.push_back(std::move(s));
}

void THeadlessScreen::pushCall(std::function<void()> action) {
    Step s;
    s.action = std::move(action);
    script_.push_back(std::move(s));
}

// The timeout is ignored, since a script never has to wait.
void THeadlessScreen::getEvent(TEvent& event, int) {
    event = TEvent();
    while (!script_.empty()) {
        // The step leaves the queue before it runs, so its action may push further steps or clear
        // the script.
        Step s = std::move(script_.front());
        script_.pop_front();
        if (s.action) {
            s.action();
            // A callback delivers nothing, so the same call goes on to the next step.
            continue;
        }
        if (s.resize) {
            resize(s.newSize);
            return;  // the program re-lays itself before the next event
        }
        event = s.event;
        if (event.what & evMouse) noteMouse(event);
        return;
    }
    // Out of script: the input has ended, as a terminal's that hung up.
    ranDry_ = true;
    // The queue may be refilled later and reading then resumes, but ranDry_ stays set until
    // resetDry.
    event.what = evInputEnd;
}

// len counts cells, so the string can have more bytes than that.
std::string THeadlessScreen::text(int x, int y, int len) const {
    std::string out;
    for (int i = x; i < x + len; ++i) appendUtf8(out, cell(i, y).ch);
    return out;
}

std::string THeadlessScreen::rowText(int y) const { return text(0, y, width()); }

std::string THeadlessScreen::dump() const {
    std::string out;
    for (int y = 0; y < height(); ++y) {
        // Newlines only separate rows: 25 rows give 24 of them and none at the end.
        if (y > 0) out += '\n';
        out += rowText(y);
    }
    return out;
}
