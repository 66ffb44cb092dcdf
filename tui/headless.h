// A screen for tests: input comes from a script, output stays in the cell
// buffer where a test reads every cell's text and colour.
//
//   THeadlessScreen screen;               // 80 x 25, becomes the current screen
//   TApplication app;                     // draws into it
//   screen.pushText("Lakers");
//   screen.pushKey(kbEnter);
//   unsigned short cmd = app.deskTop->execView(dialog.get());
//   EXPECT_EQ(screen.rowText(3), "...");
//
// When the script has run out, the screen delivers the end of input
// (evInputEnd), as a terminal that hung up does, at every read until more
// steps come: every modal view waiting for input ends with cmCancel, so a
// test never hangs, and ranDry() turns true.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "tui/screen.h"

class THeadlessScreen : public TScreen {
public:
    explicit THeadlessScreen(int width = 80, int height = 25);
    ~THeadlessScreen() override;

    void pushEvent(const TEvent& event);
    void pushKey(unsigned short keyCode, unsigned char shift = 0);
    // One kbCharKey event per code point of the UTF-8 text.
    void pushText(std::string_view utf8);
    void pushCommand(unsigned short command, void* infoPtr = nullptr);
    void pushMouse(unsigned short what, TPoint where, unsigned char buttons = mbLeftButton,
                   bool doubleClick = false);
    // Press and release of the left button at where.
    void pushClick(TPoint where, bool doubleClick = false);
    // Press at from, moves along the way to `to`, release at to.
    void pushDrag(TPoint from, TPoint to);
    void pushWheel(TPoint where, unsigned char direction);
    // The screen takes a new size when the script reaches this step.
    void pushResize(TPoint newSize);
    // Runs action when the script reaches it (to look at the screen or the
    // views while a modal loop runs); it delivers no event.
    void pushCall(std::function<void()> action);

    void getEvent(TEvent& event, int timeoutMs) override;
    bool hasColors() const override { return colors_; }
    void setHasColors(bool colors) { colors_ = colors; }
    // Whether the script has run out while input was read.
    bool ranDry() const { return ranDry_; }
    // Steps not yet delivered.
    std::size_t pending() const { return script_.size(); }
    // Forget the dry state (for the next part of a test).
    void resetDry() { ranDry_ = false; }
    // Forget the steps not yet delivered (for the next part of a test).
    void clearScript() { script_.clear(); }

    // A row as UTF-8 text, trailing blanks included.
    std::string rowText(int y) const;
    // len cells of row y from column x.
    std::string text(int x, int y, int len) const;
    char32_t charAt(int x, int y) const { return cell(x, y).ch; }
    unsigned char attrAt(int x, int y) const { return cell(x, y).attr; }
    // The whole screen, rows joined by '\n'.
    std::string dump() const;
    int flushCount() const { return flushes_; }
    void flush() override { ++flushes_; }

private:
    struct Step {
        TEvent event;
        std::function<void()> action;
        bool resize = false;
        TPoint newSize;
    };
    std::deque<Step> script_;
    bool ranDry_ = false;
    bool colors_ = true;
    int flushes_ = 0;
};
