/*
 * Runs TChDirDialog on a real scratch directory and checks what it shows, what it refuses and when
 * the process's current directory changes. The dialog starts from the current directory, so the
 * fixture moves into the scratch directory before a test builds one. Typed names, moves in the
 * tree and picks from the history end up in dirInput; OK makes that line the current directory and
 * a history entry, while browsing leaves the process where it is. The history is shared by the
 * whole process, so tests that count its entries clear it first. The help test runs under an
 * application of its own.
 */
#include "tui/chDirDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tests/support/noticeRecorder.h"
#include "tui/button.h"
#include "tui/history.h"
#include "tui/inputLine.h"

namespace fs = std::filesystem;

namespace {

// Runs in a scratch directory holding alpha/, beta/ (with gamma/ inside),
// a hidden directory and a file; the directory the tests started in is put
// back afterwards.
class ChDirDialogTest : public ControlHarness {
protected:
    ChDirDialogTest() : start_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "chdirXXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // writable buffer.
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        // The temporary directory may be reached through a symbolic link. The resolved path is
        // kept, because the tests compare it with the current directory, which comes back
        // resolved.
        root = fs::canonical(pattern);
        // beta is made before alpha, so the order alpha, beta expected in the tree is not simply
        // the order of creation.
        fs::create_directory(root / "beta");
        fs::create_directory(root / "alpha");
        fs::create_directory(root / "beta" / "gamma");
        fs::create_directory(root / ".hidden");
        std::ofstream(root / "notes.txt") << "x";
        fs::current_path(root);
    }
    ~ChDirDialogTest() override {
        // The history would otherwise carry the names entered here into the next test.
        historyClear();
        // Leaves the scratch directory before it is deleted.
        fs::current_path(start_);
        std::error_code ec;
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        fs::remove_all(root, ec);
    }

    // The tree's entries from the scratch directory on.
    std::vector<std::string> entriesFromRoot(const TDirListBox* list) {
        std::vector<std::string> texts;
        bool seen = false;
        for (int i = 0; i < list->range; ++i) {
            // Once root has been met, seen stays true, so the ancestors above it are dropped and
            // the rest is kept.
            seen = seen || list->pathAt(i) == root;
            if (seen) texts.push_back(const_cast<TDirListBox*>(list)->getText(i));
        }
        return texts;
    }

    fs::path root;

private:
    fs::path start_;
};

TEST_F(ChDirDialogTest, ShowsThePathDownToTheCurrentDirectoryAndItsSubdirectories) {
    TChDirDialog d(cdNormal, 204);
    // The dialog takes no data record; its result is the changed directory.
    EXPECT_EQ(d.dataSize(), 0u);
    EXPECT_EQ(d.dirInput->data, root.string());
    EXPECT_EQ(d.dirList->getText(0), "/");
    EXPECT_EQ(d.dirList->pathAt(d.dirList->focused), root);

    // One entry per level: the scratch directory's depth below the root.
    const std::size_t depth = static_cast<std::size_t>(std::distance(root.begin(), root.end())) - 1;
    // For a root of /tmp/chdirAb the path has the parts "/", "tmp" and "chdirAb", so depth is 2
    // and the scratch directory is indented by 2 blanks.
    const std::string in(2 * (depth - 1), ' ');
    const std::vector<std::string> expected = {
        in + "\u2514\u2500" + root.filename().string(),
        in + "  \u251c\u2500alpha",
        in + "  \u2514\u2500beta",
    };
    EXPECT_EQ(entriesFromRoot(d.dirList), expected);
    // The levels from "/" down to root are depth + 1 entries, and alpha and beta add two; .hidden
    // and notes.txt are not listed. With a depth of 2 that makes 5.
    EXPECT_EQ(d.dirList->range, static_cast<int>(depth) + 3);
}

TEST_F(ChDirDialogTest, OkChangesToTheTypedDirectory) {
    struct Case {
        const char* name;
        std::string typed;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"a name relative to the shown directory", "alpha", root / "alpha"},
        {"a deeper relative name", "beta/gamma", root / "beta" / "gamma"},
        {"an absolute name with blanks around it", "  " + (root / "beta").string() + " ", root / "beta"},
        {"a name with dot-dot", "alpha/../beta", root / "beta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left the process in the directory it chose. The dialog reads the
        // current directory when it is built, so this must come first for the relative names to
        // resolve from root.
        fs::current_path(root);
        TChDirDialog d(cdNormal, 204);
        screen.pushText(c.typed);  // replaces the selected name
        screen.pushKey(kbEnter);
        EXPECT_EQ(run(&d), cmOK);
        // The path must match exactly, so the blanks have to be trimmed and the dot-dot resolved.
        EXPECT_EQ(fs::current_path(), c.expected);
        screen.resetDry();
    }
}

TEST_F(ChDirDialogTest, TheNameLineOffersTheDirectoriesEnteredBefore) {
    historyClear();
    for (const char* typed : {"alpha", "beta", "beta/gamma"}) {
        // Each OK moves the process, and "beta" typed from inside alpha would name nothing.
        fs::current_path(root);
        TChDirDialog d(cdNormal, 204);
        screen.pushText(typed);
        screen.pushKey(kbEnter);
        ASSERT_EQ(run(&d), cmOK);
        screen.resetDry();
    }
    fs::current_path(root);
    EXPECT_EQ(historyCount(204), 3);
    // The full path is stored, not the relative text that was typed, and index 0 is the newest.
    EXPECT_EQ(historyStr(204, 0), (root / "beta" / "gamma").string());

    // Down in the name line opens the list below it, newest first; Down and
    // Enter there take the second into the line.
    TChDirDialog d(cdNormal, 204);
    std::vector<std::string> listed;
    std::string icon;
    std::string afterPick;
    // Reads the three columns of the history icon, at the right end of the name line.
    screen.pushCall([&] { icon = textAt(&d, 44, 3, 3); });
    screen.pushKey(kbDown);
    // Queued after the first Down, so the list is open and covers these rows of the dialog.
    screen.pushCall([&] {
        for (int y = 5; y < 8; ++y) listed.push_back(textAt(&d, 4, y, 12));
    });
    screen.pushKey(kbDown);
    screen.pushKey(kbEnter);
    screen.pushCall([&] { afterPick = d.dirInput->data; });
    // The Enter before this one only takes the entry and closes the list; this one presses OK.
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(&d), cmOK);
    EXPECT_EQ(icon, "▐↓▌");
    ASSERT_EQ(listed.size(), 3u);
    const auto shows = [&](std::size_t row, const fs::path& dir) {
        EXPECT_EQ(listed[row], dir.string().substr(0, 12)) << row;
    };
    shows(0, root / "beta" / "gamma");
    shows(1, root / "beta");
    shows(2, root / "alpha");
    EXPECT_EQ(afterPick, (root / "beta").string());
    EXPECT_EQ(fs::current_path(), root / "beta");
    EXPECT_EQ(historyStr(204, 0), (root / "beta").string()) << "the one taken comes first";
}

TEST_F(ChDirDialogTest, TheHistoryIconOpensTheListAndEscLeavesTheNameAsItWas) {
    historyClear();
    historyAdd(204, (root / "alpha").string());
    TChDirDialog d(cdNormal, 204);
    bool listOpen = false;
    std::string afterEsc;
    std::string afterClick;
    // Where the dialog stands is known once it runs.
    screen.pushCall([&] {
        // The outer call queues the rest of the input while the dialog runs, because the icon's
        // screen position cannot be worked out earlier.
        const TPoint iconAt = d.history->makeGlobal(TPoint{1, 0});
        screen.pushClick(iconAt);
        // While the list is open it is the top view, so the type of that view tells whether it
        // opened.
        screen.pushCall([&] { listOpen = dynamic_cast<THistoryWindow*>(TView::topView()) != nullptr; });
        screen.pushKey(kbEsc);
        screen.pushCall([&] { afterEsc = d.dirInput->data; });
        screen.pushClick(iconAt);
        // The point is relative to the icon: 20 columns to its left and 2 rows down. With the icon
        // at column 44, row 3, that is column 24, row 5, the first row of the list.
        screen.pushClick(d.history->makeGlobal(TPoint{-20, 2}));  // the first entry
        screen.pushCall([&] { afterClick = d.dirInput->data; });
        screen.pushKey(kbEsc);
    });
    run(&d);
    EXPECT_TRUE(listOpen);
    // The list was left with Esc, so the line still holds the directory the dialog opened with.
    EXPECT_EQ(afterEsc, root.string());
    EXPECT_EQ(afterClick, (root / "alpha").string());
    // Without a history, Down opens nothing.
    historyClear();
    TChDirDialog empty(cdNormal, 204);
    // Starts as true, so the test also fails if the queued call is never reached.
    bool opened = true;
    screen.resetDry();
    screen.pushKey(kbDown);
    screen.pushCall([&] { opened = dynamic_cast<THistoryWindow*>(TView::topView()) != nullptr; });
    screen.pushKey(kbEsc);
    run(&empty);
    EXPECT_FALSE(opened);
}

TEST(History, NewestFirstEachTextOnceAndAtMostTwenty) {
    historyClear();
    // The list grows as a; b, a; then the empty text is ignored; the second "a" moves to the
    // front, giving a, b; and "c" makes it c, a, b.
    for (const char* t : {"a", "b", "", "a", "c"}) historyAdd(7, t);
    // Lists are kept apart by their number, so this leaves the count of list 7 at 3.
    historyAdd(8, "other list");
    EXPECT_EQ(historyCount(7), 3);
    EXPECT_EQ(historyStr(7, 0), "c");
    EXPECT_EQ(historyStr(7, 1), "a");
    EXPECT_EQ(historyStr(7, 2), "b");
    // An index past the last entry gives an empty string.
    EXPECT_EQ(historyStr(7, 3), "");
    EXPECT_EQ(historyCount(8), 1);
    for (int i = 0; i < 30; ++i) historyAdd(9, std::to_string(i));
    EXPECT_EQ(historyCount(9), historyLimit);
    EXPECT_EQ(historyStr(9, 0), "29");
    // Of the texts 0 to 29 the newest 20 are kept, so 29 stands at index 0 and 10 at index 19.
    EXPECT_EQ(historyStr(9, historyLimit - 1), "10");
    historyClear();
    EXPECT_EQ(historyCount(7), 0);
}

TEST_F(ChDirDialogTest, MovingInTheTreeNamesTheEntry) {
    TChDirDialog d(cdNormal, 204);
    screen.pushKey(kbAltT);
    // The tree opens with root focused, so the first Down reaches alpha and the second beta.
    screen.pushKey(kbDown);
    screen.pushKey(kbDown);
    screen.pushCall([&] { EXPECT_EQ(d.dirInput->data, (root / "beta").string()); });
    // Enter in the tree presses the default button, and OK takes the name the moves have put into
    // the line.
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(&d), cmOK);
    EXPECT_EQ(fs::current_path(), root / "beta");
}

TEST_F(ChDirDialogTest, SpaceOnAnEntryBrowsesIntoIt) {
    TChDirDialog d(cdNormal, 204);
    screen.pushKey(kbAltT);
    screen.pushKey(kbCtrlPgDn);  // beta
    // Space makes the focused entry the shown directory, so its subdirectories are read and gamma
    // becomes the last entry.
    screen.pushText(" ");
    screen.pushCall([&] {
        EXPECT_EQ(d.dirList->directory(), root / "beta");
        EXPECT_EQ(d.dirList->pathAt(d.dirList->range - 1), root / "beta" / "gamma");
        EXPECT_EQ(d.dirInput->data, (root / "beta").string());
        // Browsing does not change the process's directory yet.
        EXPECT_EQ(fs::current_path(), root);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(&d), cmCancel);
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(ChDirDialogTest, ChdirBrowsesAndRevertGoesBack) {
    TChDirDialog d(cdNormal, 204);
    screen.pushText("beta");
    // Alt+C browses to the name in the line; the dialog stays open, and the relative name is
    // replaced by the full path.
    screen.pushKey(kbAltC);
    screen.pushCall([&] {
        EXPECT_EQ(d.dirList->directory(), root / "beta");
        EXPECT_EQ(d.dirInput->data, (root / "beta").string());
    });
    // Revert puts both the tree and the name line back to the directory the dialog opened with.
    screen.pushKey(kbAltR);
    screen.pushCall([&] {
        EXPECT_EQ(d.dirList->directory(), root);
        EXPECT_EQ(d.dirInput->data, root.string());
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(&d), cmCancel);
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(ChDirDialogTest, ANameThatIsNoDirectoryIsRefused) {
    // Lives through the whole run and collects the messages; no key is queued to close one.
    NoticeRecorder notices;
    TChDirDialog d(cdNormal, 204);
    // The first name does not exist and the second is an ordinary file; both count as no
    // directory.
    for (const char* typed : {"nowhere", "notes.txt"}) {
        screen.pushKey(kbAltN);
        screen.pushText(typed);
        screen.pushKey(kbEnter);
        // After a refusal the focus is in the name line, ready for another name.
        screen.pushCall([&] { EXPECT_EQ(d.current, d.dirInput); });
    }
    // Chdir with a bad name gives the same message.
    screen.pushKey(kbAltC);
    // Needed to end the dialog, since no refused name closes it.
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(&d), cmCancel);
    EXPECT_FALSE(screen.ranDry());
    const RecordedNotice invalid{"Invalid directory.", static_cast<unsigned short>(mfError | mfOKButton)};
    // One message for each of the two names confirmed with Enter and a third for Alt+C, with
    // notes.txt as the last name typed.
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{invalid, invalid, invalid}));
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(ChDirDialogTest, DrawnLayout) {
    TChDirDialog d(cdNormal, 204);
    std::vector<std::string> rows;
    screen.pushCall([&] {
        // rows[i] holds dialog row i + 2: rows[1] is the name line, rows[3] the label of the tree,
        // and rows[4] the first tree row with the OK button beside it.
        for (int y = 2; y < 8; ++y) rows.push_back(textAt(&d, 2, y, 46));
    });
    run(&d);
    // The name line shows the end of a long path; the buttons stand right
    // of the tree.
    const std::string name = root.string();
    // A path of 50 characters is compared by its last 42, a shorter one as a whole.
    const std::string shown = name.size() > 42 ? name.substr(name.size() - 42) : name;
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], " Directory name                               ");
    EXPECT_EQ(rows[3], " Directory tree                               ");
    EXPECT_EQ(rows[4].substr(0, 5), "  /  ");
    EXPECT_NE(rows[4].find("OK"), std::string::npos);
    EXPECT_NE(rows[1].find(shown), std::string::npos) << rows[1];
}

TEST_F(ChDirDialogTest, HelpButtonOnlyWithItsOption) {
    struct Case {
        const char* name;
        unsigned short options;
        std::string row15;  // dialog columns 36-45
        std::string row16;
    };
    const std::vector<Case> cases = {
        {"no options", cdNormal, "          ", "          "},
        {"cdHelpButton", cdHelpButton, "  Help   \u2584",
         " \u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChDirDialog d(c.options, 204);
        std::vector<std::string> rows;
        std::vector<TView*> tabOrder;
        screen.pushCall([&] {
            rows = {textAt(&d, 36, 15, 10), textAt(&d, 36, 16, 10)};
            // Tab goes round every selectable control once.
            for (int i = 0; i < 6; ++i) {
                // Noted before moving on, so the first entry is the control that has the focus
                // when the dialog opens.
                tabOrder.push_back(d.current);
                d.selectNext(false);
            }
        });
        screen.pushKey(kbEsc);
        EXPECT_EQ(run(&d), cmCancel);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], c.row15);
        EXPECT_EQ(rows[1], c.row16);
        std::vector<TView*> expected = {d.dirInput, d.dirList, d.okButton, d.chDirButton, d.revertButton};
        if (c.options & cdHelpButton) {
            ASSERT_NE(d.helpButton, nullptr);
            EXPECT_EQ(d.helpButton->title, "Help");
            EXPECT_EQ(d.helpButton->command, cmHelp);
            expected.push_back(d.helpButton);
        } else {
            EXPECT_EQ(d.helpButton, nullptr);
        }
        // Six steps were recorded. With five controls the sixth is the first one again, which this
        // adds; with the Help button the list already has six and stays as it is.
        expected.resize(6, expected.front());
        EXPECT_EQ(tabOrder, expected);
        screen.resetDry();
    }
}

// An application that answers cmHelp as a program does: it takes the help
// context of whatever has the focus. F1 is a status line key.
class HelpAskingApp : public TApplication {
public:
    HelpAskingApp() : TApplication(&HelpAskingApp::initStatusLine) {}

    static std::unique_ptr<TStatusLine> initStatusLine(TRect r) {
        // Keeps just the last row of the rectangle; with b.y at 25 the line runs from row 24 to
        // 25.
        r.a.y = r.b.y - 1;
        // The range 0 to 0xFFFF covers every 16-bit help context, so the F1 item also holds for
        // the 20 that the test sets.
        return std::make_unique<TStatusLine>(
            r, std::vector<TStatusDef>{TStatusDef(0, 0xFFFF, {TStatusItem("~F1~ Help", kbF1, cmHelp)})});
    }
    void getEvent(TEvent& event) override {
        // The base class goes first, because it lets the status line turn F1 into the cmHelp
        // command looked for below.
        TApplication::getEvent(event);
        if (event.what == evCommand && event.message.command == cmHelp) {
            asked.push_back(getHelpCtx());
            // The command ends here and no view gets to see it.
            clearEvent(event);
        }
    }

    std::vector<unsigned short> asked;
};

class ChDirDialogHelpTest : public ::testing::Test {
protected:
    ChDirDialogHelpTest() { TProgram::appPalette = apColor; }

    // Declared before app, so it is built earlier and destroyed later, and the screen stands for
    // the whole life of the application.
    THeadlessScreen screen;
    HelpAskingApp app;
};

TEST_F(ChDirDialogHelpTest, F1AsksForTheDialogsContextFromEveryControl) {
    for (unsigned short options : {static_cast<unsigned short>(cdNoLoadDir),
                                   static_cast<unsigned short>(cdNoLoadDir | cdHelpButton)}) {
        SCOPED_TRACE(options);
        // The application serves both rounds of the loop, so what the first one asked must be
        // dropped.
        app.asked.clear();
        TChDirDialog d(options, 204);
        // The controls are given no context of their own here, so the one asked for is expected to
        // be the dialog's.
        d.helpCtx = 20;
        const int controls = (options & cdHelpButton) ? 6 : 5;
        for (int i = 0; i < controls; ++i) {
            screen.pushKey(kbF1);
            screen.pushKey(kbTab);
        }
        if (options & cdHelpButton) {
            // The six Tabs above have gone full circle to the name line; one step back is the last
            // control in the order.
            screen.pushKey(kbShiftTab);  // back on the Help button
            screen.pushKey(kbEnter);
        }
        screen.pushCall([&] { EXPECT_EQ(TView::topView(), &d) << "help leaves the dialog open"; });
        screen.pushKey(kbEsc);
        EXPECT_EQ(TProgram::deskTop->execView(&d), cmCancel);
        EXPECT_FALSE(screen.ranDry());
        // Without the button that is 5 requests; with it, 6 from F1 and 1 from pressing Help make
        // 7.
        const std::size_t asked = static_cast<std::size_t>(controls + ((options & cdHelpButton) ? 1 : 0));
        EXPECT_EQ(app.asked, std::vector<unsigned short>(asked, 20));
    }
}

}  // namespace
