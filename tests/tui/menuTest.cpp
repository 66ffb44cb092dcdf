/*
 * Feeds scripted keys, clicks and calls to an application on a headless screen and checks the
 * commands that come out of its menus and status line. A test first queues its whole script and
 * then calls runApp, which works through it and returns the commands in order. What exists only
 * while a menu is open, such as its rows, colours and help context, has to be copied out by a call
 * queued between the inputs. The First menu holds Alpha, Beta, a separator and Gamma, with help
 * contexts 11 to 13; Second holds Delta and Omega, with 14 and 15.
 */
#include <gtest/gtest.h>

#include "tests/support/coreHarness.h"

namespace {

using MenuTest = CoreTest;

// One script and the commands it must yield, in order; an empty list means the script must choose
// nothing.
struct MenuCase {
    const char* name;
    std::function<void(THeadlessScreen&)> script;
    std::vector<unsigned short> commands;
};

// Forgets which item was chosen in each menu, as in a fresh program.
void forgetChosen() {
    // Only the items of the bar itself are reset, as the memory of a menu sits in the bar item
    // that opens it. -1 stands for no choice yet, so the menu opens on its first item.
    for (TMenuItem& item : TProgram::menuBar->menu.items) item.lastChosen = -1;
}

TEST_F(MenuTest, KeyboardAndMouseChooseItems) {
    const MenuCase cases[] = {
        {"Alt+letter opens, Enter takes the first item",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             s.pushKey(kbEnter);
         },
         {cmAlpha}},
        {"arrows skip the separator",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             s.pushKey(kbDown);
             // The first Down goes from Alpha to Beta, the second straight to Gamma, since the
             // separator is no stop.
             s.pushKey(kbDown);
             s.pushKey(kbEnter);
         },
         {cmGamma}},
        {"up from the first wraps to the last",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             s.pushKey(kbUp);
             s.pushKey(kbEnter);
         },
         {cmGamma}},
        {"hot letter inside the box",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             s.pushText("b");
         },
         {cmBeta}},
        {"a shared hot letter reaches the first item",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltS);
             s.pushText("d");
         },
         {cmDelta}},
        {"F10 highlights the bar, Right and Down open the next menu",
         [](THeadlessScreen& s) {
             s.pushKey(kbF10);
             s.pushKey(kbRight);
             s.pushKey(kbDown);
             // The first Down opens Second on Delta; this one moves on to Omega.
             s.pushKey(kbDown);
             s.pushKey(kbEnter);
         },
         {cmOmega}},
        {"Right in an open box moves to the next menu",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             s.pushKey(kbRight);
             s.pushKey(kbEnter);
         },
         {cmDelta}},
        {"Esc twice leaves without a command",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             s.pushKey(kbEsc);
             s.pushKey(kbEsc);
         },
         {}},
        {"an item's own hot key works with the menus closed",
         [](THeadlessScreen& s) { s.pushKey(kbAltG); },
         {cmGamma}},
        {"click on the bar opens, click on an item chooses",
         [](THeadlessScreen& s) {
             s.pushClick(TPoint{3, 0});
             // Row 0 is the bar, row 1 the top edge of the box and row 2 Alpha, so row 3 is Beta.
             s.pushClick(TPoint{3, 3});
         },
         {cmBeta}},
        {"drag from the bar and release on an item",
         [](THeadlessScreen& s) {
             // Row 5 is Gamma, below the separator on row 4.
             s.pushDrag(TPoint{3, 0}, TPoint{3, 5});
         },
         {cmGamma}},
        {"click outside closes the menu",
         [](THeadlessScreen& s) {
             s.pushClick(TPoint{3, 0});
             // The First box covers columns 0 to 15 and rows 1 to 6, so this point is well outside
             // it.
             s.pushClick(TPoint{60, 12});
         },
         {}},
        {"a release without its press chooses nothing",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             // The menu was opened by key, so no button is down when this release arrives over
             // Beta.
             s.pushMouse(evMouseUp, TPoint{3, 3});
         },
         {}},
        {"a press inside a box opened by key, then the release, chooses",
         [](THeadlessScreen& s) {
             s.pushKey(kbAltF);
             s.pushMouse(evMouseDown, TPoint{3, 3});
             s.pushMouse(evMouseUp, TPoint{3, 3});
         },
         {cmBeta}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One application serves the whole table, so what a case leaves behind is wiped before the
        // next. Without forgetChosen, the case that ends on Gamma would make the next one open
        // there, and its Up would reach Beta instead of wrapping to Gamma.
        app.commands.clear();
        forgetChosen();
        screen.resetDry();
        c.script(screen);
        EXPECT_EQ(runApp(), c.commands);
    }
}

TEST_F(MenuTest, AMenuReopensOnTheItemChosenInItLast) {
    std::vector<unsigned short> helpSeen;
    // The help context tells which item is highlighted. The call runs inside runApp, when its turn
    // in the queue comes.
    auto look = [&] { helpSeen.push_back(app.getHelpCtx()); };
    screen.pushKey(kbAltF);
    screen.pushCall(look);  // first time: the first item
    screen.pushKey(kbUp);
    screen.pushKey(kbEnter);  // Gamma
    screen.pushKey(kbAltF);
    screen.pushCall(look);  // Gamma again
    screen.pushKey(kbEsc);  // looked at, nothing chosen: the memory stays
    screen.pushKey(kbEsc);
    screen.pushKey(kbAltF);
    screen.pushCall(look);
    // No arrow key came before this Enter, so it takes the remembered Gamma a second time.
    screen.pushKey(kbEnter);
    screen.pushKey(kbAltS);  // each menu keeps its own
    screen.pushCall(look);
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    screen.pushClick(TPoint{3, 0});
    screen.pushClick(TPoint{3, 3});  // Beta, by the mouse
    screen.pushKey(kbAltF);
    screen.pushCall(look);
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    EXPECT_EQ(runApp(), (std::vector<unsigned short>{cmGamma, cmGamma, cmBeta}));
    // Alpha on the first opening, Gamma twice, Delta because Second has no choice of its own yet,
    // then Beta after the click.
    EXPECT_EQ(helpSeen, (std::vector<unsigned short>{11, 13, 13, 14, 12}));
}

TEST_F(MenuTest, AGreyedItemCanBeHighlightedAndAskedForHelpButNotChosen) {
    // The item is greyed through its command; the menu itself is not touched.
    TView::disableCommand(cmBeta);
    const TPalette& palette = standardAppPalette(apColor);
    std::string rowBeta;
    unsigned char betaAttr = 0;
    unsigned char betaHighlighted = 0;
    unsigned short helpOnBeta = 0;
    screen.pushKey(kbAltF);
    screen.pushCall([&] {
        rowBeta = screen.text(0, 3, 12);
        // Column 3 is the "e" of Beta. The hot letter in column 2 would not show the plain text
        // colour.
        betaAttr = screen.attrAt(3, 3);
    });
    screen.pushKey(kbDown);  // from Alpha onto the greyed Beta
    screen.pushCall([&] {
        betaHighlighted = screen.attrAt(3, 3);
        helpOnBeta = app.getHelpCtx();
    });
    screen.pushKey(kbEnter);  // does nothing: the menu stays open on Beta
    screen.pushText("b");     // its hot letter neither
    screen.pushKey(kbDown);   // past the separator
    // Gamma is one Down away from Beta, so getting cmGamma here also proves that the Enter and the
    // "b" before it neither closed the menu nor moved the highlight.
    screen.pushKey(kbEnter);
    screen.pushClick(TPoint{3, 0});
    screen.pushClick(TPoint{3, 3});  // a click on it does not choose it either
    screen.pushKey(kbEsc);
    EXPECT_EQ(runApp(), (std::vector<unsigned short>{cmGamma}));
    EXPECT_EQ(rowBeta, "│ Beta      ");
    EXPECT_EQ(betaAttr, palette[3]);         // greyed
    EXPECT_EQ(betaHighlighted, palette[6]);  // selected disabled
    EXPECT_EQ(helpOnBeta, 12);
}

TEST_F(MenuTest, AMenuOfGreyedItemsOnlyHighlightsTheFirstAndItsHelpAnswers) {
    // Once nothing was highlighted and F1 said "No Help Available", where
    // help was most needed.
    TView::disableCommand(cmDelta);
    TView::disableCommand(cmOmega);
    const TPalette& palette = standardAppPalette(apColor);
    struct Seen {
        unsigned char delta, omega;
        unsigned short helpCtx;
    };
    std::vector<Seen> seen;
    // Column 12 lies inside the Second box, where row 2 is Delta and row 3 is Omega.
    auto look = [&] { seen.push_back({screen.attrAt(12, 2), screen.attrAt(12, 3), app.getHelpCtx()}); };
    screen.pushKey(kbAltS);
    screen.pushCall(look);
    // With two items, Down and End reach Omega, Up and Home reach Delta. Together with the look
    // after opening this makes five snapshots.
    for (unsigned short key : {kbDown, kbUp, kbEnd, kbHome}) {
        screen.pushKey(key);
        screen.pushCall(look);
    }
    screen.pushKey(kbEnter);
    screen.pushText("d");
    screen.pushKey(kbEsc);
    EXPECT_EQ(runApp(), (std::vector<unsigned short>{}));
    const std::vector<std::pair<bool, unsigned short>> expected = {
        {true, 14}, {false, 15}, {true, 14}, {false, 15}, {true, 14}};  // Delta highlighted?, help
    // Stops here on a wrong count, as the loop below indexes both lists with the same i.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].delta, expected[i].first ? palette[6] : palette[3]);
        // The reverse of the line above: one item is highlighted and the other merely greyed,
        // never both alike.
        EXPECT_EQ(seen[i].omega, expected[i].first ? palette[3] : palette[6]);
        EXPECT_EQ(seen[i].helpCtx, expected[i].second);
    }
}

TEST_F(MenuTest, OpenBoxShowsItemsKeyTextsAndSeparators) {
    std::vector<std::string> rows;
    screen.pushKey(kbAltF);
    screen.pushCall([&] {
        // The box is six rows high and 16 cells wide: the 12 cells of "Gamma  Alt-G" plus a blank
        // and a frame cell on either side.
        for (int y = 1; y <= 6; ++y) rows.push_back(screen.text(0, y, 16));
    });
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    runApp();
    EXPECT_EQ(rows, (std::vector<std::string>{"┌──────────────┐", "│ Alpha...     │", "│ Beta         │",
                                              "├──────────────┤", "│ Gamma  Alt-G │", "└──────────────┘"}));
    // The highlight on the first item; the hot letter in its colour.
    const TPalette& p = standardAppPalette(apColor);
    EXPECT_EQ(screen.attrAt(0, 0), p[2]);
}

TEST_F(MenuTest, HelpContextFollowsTheHighlightedItem) {
    std::vector<unsigned short> ctx;
    screen.pushKey(kbAltF);
    screen.pushCall([&] { ctx.push_back(app.getHelpCtx()); });
    screen.pushKey(kbDown);
    screen.pushCall([&] { ctx.push_back(app.getHelpCtx()); });
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    runApp();
    // Read after the run, when the menus are closed and the context is back to 0.
    ctx.push_back(app.getHelpCtx());
    EXPECT_EQ(ctx, (std::vector<unsigned short>{11, 12, 0}));
}

TEST_F(MenuTest, StatusLineKeysBecomeCommandsAndDisabledOnesDoNothing) {
    screen.pushKey(kbF1);
    // Column 12 falls on the "t" of "Alt-X". The click adds nothing to the list of commands.
    screen.pushClick(TPoint{12, 24});  // " Alt-X Exit "
    EXPECT_EQ(runApp(), (std::vector<unsigned short>{cmHelp}));
    EXPECT_EQ(screen.attrAt(1, 24), standardAppPalette(apColor)[4]);  // the hot "F1"

    app.commands.clear();
    screen.resetDry();
    TView::disableCommand(cmHelp);
    // The status line takes on the greyed look during idle, so this has to come before the colour
    // is read.
    app.idle();
    EXPECT_EQ(screen.attrAt(1, 24), standardAppPalette(apColor)[3]);  // greyed
    screen.pushKey(kbF1);
    EXPECT_EQ(runApp(), (std::vector<unsigned short>{}));
}

}  // namespace
