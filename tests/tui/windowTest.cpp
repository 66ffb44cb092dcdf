/*
 * Drives windows on the test desktop with queued keys, mouse events and commands, and checks where
 * they end up, how their frames are drawn and which one is current. The fixture inserts one window
 * of 30 by 10 cells; a test queues input on the screen, lets runApp() handle it and then looks at
 * the result. Window bounds are in desktop coordinates, while clicks and text reads use screen
 * coordinates, one row further down.
 */
#include <gtest/gtest.h>

#include "tests/support/coreHarness.h"
#include "tui/scroller.h"
#include "tui/window.h"

namespace {

class WindowTest : public CoreTest {
protected:
    WindowTest() {
        auto w = std::make_unique<TWindow>(TRect(5, 3, 35, 13), "View", wnNoNumber);
        // The desktop takes over the ownership; win only points to the window there.
        win = TProgram::deskTop->insert(std::move(w));
    }
    TRect bounds() const { return win->getBounds(); }
    TWindow* win;
};

TEST_F(WindowTest, KeyboardMoveResizeAndZoom) {
    struct Case {
        const char* name;
        std::vector<unsigned short> keys;
        TRect want;
    };
    // Both limits are overshot on purpose. Four steps up from row 3 stop at 0 with the height kept
    // at 10; five rows taken off a height of 10 stop at 6, which puts the bottom at 3 + 6 = 9.
    const Case cases[] = {
        {"arrows move, Enter keeps", {kbCtrlF5, kbRight, kbRight, kbDown, kbEnter}, TRect(7, 4, 37, 14)},
        {"Shift+arrows resize",
         {kbCtrlF5, kbShiftRight, kbShiftDown, kbShiftDown, kbEnter},
         TRect(5, 3, 36, 15)},
        {"Esc puts it back", {kbCtrlF5, kbLeft, kbShiftUp, kbEsc}, TRect(5, 3, 35, 13)},
        {"not above the desktop's top", {kbCtrlF5, kbUp, kbUp, kbUp, kbUp, kbEnter}, TRect(5, 0, 35, 10)},
        {"not smaller than the least window",
         {kbCtrlF5, kbShiftUp, kbShiftUp, kbShiftUp, kbShiftUp, kbShiftUp, kbEnter},
         TRect(5, 3, 35, 9)},
        {"F5 zooms to the desktop", {kbF5}, TRect(0, 0, 80, 23)},
        {"F5 twice gives the old size back", {kbF5, kbF5}, TRect(5, 3, 35, 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so each starts by undoing the move, size or zoom the last
        // one left.
        win->locate(TRect(5, 3, 35, 13));
        screen.resetDry();
        for (unsigned short k : c.keys) screen.pushKey(k);
        runApp();
        EXPECT_EQ(bounds(), c.want);
    }
}

TEST_F(WindowTest, MouseDragsTitleAndCornerAndClicksIcons) {
    // Desktop row 0 is screen row 1.
    screen.pushDrag(TPoint{15, 4}, TPoint{20, 6});  // title bar
    runApp();
    EXPECT_EQ(bounds(), TRect(10, 5, 40, 15));

    screen.resetDry();
    // The corner cell lies one inside the exclusive bounds: column 40 - 1, desktop row 15 - 1,
    // which is screen row 15. The steps of this test build on each other's bounds.
    screen.pushDrag(TPoint{39, 15}, TPoint{44, 17});  // bottom-right corner
    runApp();
    EXPECT_EQ(bounds(), TRect(10, 5, 45, 17));

    screen.resetDry();
    // The arrow of the zoom icon is four cells before the right edge of the window, now 35 wide
    // from column 10.
    screen.pushClick(TPoint{10 + 35 - 4, 6});  // zoom icon
    runApp();
    EXPECT_EQ(bounds(), TRect(0, 0, 80, 23));

    screen.resetDry();
    screen.pushClick(TPoint{30, 1}, true);  // a double click on the title bar zooms back
    runApp();
    EXPECT_EQ(bounds(), TRect(10, 5, 45, 17));

    screen.resetDry();
    screen.pushClick(TPoint{10 + 3, 6});  // close icon
    runApp();
    EXPECT_EQ(TProgram::deskTop->indexOf(win), -1);
}

TEST_F(WindowTest, ActiveWindowHasADoubleFrameAndIcons) {
    EXPECT_EQ(screen.text(5, 4, 30), "╔═[■]═══════ View ═══════[↑]═╗");
    EXPECT_EQ(screen.text(5, 13, 30), "╚═══════════════════════════─┘");
    auto other = std::make_unique<TWindow>(TRect(50, 3, 70, 10), "Other", wnNoNumber);
    // Inserting a second window makes it the active one, so the first falls back to a single frame
    // without icons.
    TProgram::deskTop->insert(std::move(other));
    EXPECT_EQ(screen.text(5, 4, 30), "┌─────────── View ───────────┐");
}

TEST_F(WindowTest, AltF3AndCloseCommandCloseTheWindow) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Alt-F3" : "cmClose");
        // Each pass needs a window of its own to close; it lies in front of the fixture's window,
        // at the same place.
        win = TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(5, 3, 35, 13), "View", wnNoNumber));
        screen.resetDry();
        if (byKey)
            screen.pushKey(kbAltF3);
        else
            screen.pushCommand(cmClose);
        runApp();
        EXPECT_EQ(TProgram::deskTop->indexOf(win), -1);
    }
}

class Lines : public TScroller {
public:
    using TScroller::TScroller;
    void draw() override {
        for (int y = 0; y < size.y; ++y) {
            TDrawBuffer b;
            // Blanks go in first, so that a row shorter than the view is filled to its width. The
            // text then starts at its character delta.x.
            b.moveChar(0, U' ', mapColor(1), size.x);
            b.moveStr(0, "row " + std::to_string(y + delta.y), mapColor(1), size.x, delta.x);
            writeLine(0, y, size.x, 1, b);
        }
    }
};

TEST_F(WindowTest, ScrollBarsAndScrollerFollowEachOther) {
    TScrollBar* v = win->standardScrollBar(sbVertical | sbHandleKeyboard);
    TScrollBar* h = win->standardScrollBar(sbHorizontal | sbHandleKeyboard);
    TRect r = win->getExtent();
    r.grow(-1, -1);
    Lines* s = win->insert(std::make_unique<Lines>(r, h, v));
    s->setLimit(40, 50);
    // The frame takes one cell on each side, which leaves 28 by 8 cells. The largest value is the
    // one that shows the last row or column at the edge: 42 and 12.
    EXPECT_EQ(v->maxVal, 50 - 8);
    EXPECT_EQ(h->maxVal, 40 - 28);

    struct Step {
        const char* name;
        std::function<void()> act;
        TPoint delta;
    };
    // Each step goes on from the delta the one before it left, so their order matters. Page down
    // from 1 gives 1 + 7 = 8, and a wheel notch moves three rows.
    const Step steps[] = {
        {"down arrow key", [&] { screen.pushKey(kbDown); }, {0, 1}},
        {"page down key", [&] { screen.pushKey(kbPgDn); }, {0, 8}},
        {"ctrl page down to the end", [&] { screen.pushKey(kbCtrlPgDn); }, {0, 42}},
        {"click the up arrow", [&] { screen.pushClick(at(v, 0, 0)); }, {0, 41}},
        {"auto-repeat while held",
         [&] {
             // The press and the two repeats move one row each: 41 - 3 = 38.
             screen.pushMouse(evMouseDown, at(v, 0, 0), mbLeftButton);
             screen.pushMouse(evMouseAuto, at(v, 0, 0), mbLeftButton);
             screen.pushMouse(evMouseAuto, at(v, 0, 0), mbLeftButton);
             screen.pushMouse(evMouseUp, at(v, 0, 0), mbLeftButton);
         },
         {0, 38}},
        {"drag the thumb to the top",
         [&] {
             // The bar is 8 cells high, so the thumb has cells 1 to 6, five steps for the values 0
             // to 42. Adding 21, half of 42, rounds to the nearest: 211 / 42 = 5, so the thumb is
             // at cell 6.
             TPoint thumb = at(v, 0, 1 + (38 * 5 + 21) / 42);
             screen.pushDrag(thumb, at(v, 0, 1));
         },
         {0, 0}},
        {"click the page area below the thumb: a page is the height less one",
         [&] { screen.pushClick(at(v, 0, 6)); },
         {0, 7}},
        {"wheel over the scroller", [&] { screen.pushWheel(at(s, 3, 3), mwDown); }, {0, 10}},
        {"wheel up over the bar", [&] { screen.pushWheel(at(v, 0, 3), mwUp); }, {0, 7}},
        {"right arrow key", [&] { screen.pushKey(kbRight); }, {1, 7}},
        {"home key", [&] { screen.pushKey(kbHome); }, {0, 7}},
        {"scrollTo", [&] { s->scrollTo(1, 7); }, {1, 7}},
        {"scrollTo clamps to the limits", [&] { s->scrollTo(99, -3); }, {12, 0}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        screen.resetDry();
        st.act();
        runApp();
        EXPECT_EQ(s->delta, st.delta);
        EXPECT_EQ(v->value, st.delta.y);
        EXPECT_EQ(h->value, st.delta.x);
    }
    s->scrollTo(1, 7);
    EXPECT_EQ(screen.text(6, 5, 6), "ow 7  ");  // "row 7" from its second character on
    // The vertical bar lies on the right border, column 5 + 30 - 1 = 34, with its arrows beside
    // the first and last inner rows.
    EXPECT_EQ(screen.text(34, 5, 1), "▲");
    EXPECT_EQ(screen.text(34, 12, 1), "▼");
    EXPECT_EQ(screen.text(7, 13, 1), "◄");
}

TEST_F(WindowTest, AltNumberSelectsTheWindowOfThatNumber) {
    TWindow* three = TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(40, 3, 70, 13), "Three", 3));
    // This window becomes the current one, so Alt-3 has a change to make. It starts two rows lower
    // and leaves the number in the other frame visible.
    TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(45, 5, 75, 15), "Other", wnNoNumber));
    EXPECT_EQ(screen.text(40 + 30 - 7, 4, 1), "3");
    screen.pushKey(kbAlt3);
    runApp();
    EXPECT_EQ(TProgram::deskTop->current, three);
}

TEST_F(WindowTest, NextAndPrevCycleTheWindows) {
    TWindow* second =
        TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(40, 3, 70, 13), "Two", wnNoNumber));
    EXPECT_EQ(TProgram::deskTop->current, second);
    screen.pushCommand(cmNext);
    // Checked between the two commands, because after both the current window is the same as at
    // the start.
    screen.pushCall([&] { EXPECT_EQ(TProgram::deskTop->current, win); });
    screen.pushCommand(cmPrev);
    runApp();
    EXPECT_EQ(TProgram::deskTop->current, second);
    EXPECT_TRUE(second->getState(sfActive));
    EXPECT_FALSE(win->getState(sfActive));
}

TEST_F(WindowTest, ClickOnABackWindowOnlyBringsItToTheFront) {
    TWindow* second =
        TProgram::deskTop->insert(std::make_unique<TWindow>(TRect(20, 5, 60, 15), "Two", wnNoNumber));
    // Column 8 is left of the second window, which starts at 20, so the click reaches the one
    // behind.
    screen.pushClick(TPoint{3 + 5, 1 + 3});  // the close icon spot of the back window's frame
    runApp();
    EXPECT_EQ(TProgram::deskTop->current, win);
    EXPECT_NE(TProgram::deskTop->indexOf(win), -1);  // not closed by the click that selected it
    EXPECT_EQ(TProgram::deskTop->indexOf(second) + 1, TProgram::deskTop->indexOf(win));
}

}  // namespace
