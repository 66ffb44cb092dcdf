/*
 * Drives the rating weights dialog through a scripted screen and checks what it shows, returns,
 * stores and writes. Each test queues keys and callbacks first and only then calls getRating,
 * which plays that script while the dialog runs and answers with the closing command. Anything
 * read from the views is therefore collected inside a queued callback, while the results are
 * checked after getRating returns. The checks cover the weights held by rptMgr, the bytes of the
 * settings file in a scratch directory and the recorded notices. A session must be started after
 * the settings file is put in place, because that is when the weights are read from it.
 */
#include "ui/controls/ratingDialog.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tui/button.h"
#include "tui/frame.h"
#include "tui/label.h"
#include "ui/controls/numInputLine.h"
#include "ui/programSeason.h"

namespace {

// In the order of the fields from top to bottom. The entries at 1, 3, 5, 10, 13 and 16, counted
// from 0, belong to fields that take -9 to 0; the others take 0 to 9.
const std::vector<int> defaultWeights = {0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1};

// `head` followed by `count` values of " 1".
std::string onesAfter(const std::string& head, int count) {
    // The head carries no trailing space because each added value brings its own: "0 1 0 0" with
    // 38 gives a line of 42 numbers.
    std::string line = head;
    for (int i = 0; i < count; ++i) line += " 1";
    return line;
}

// The settings file with every report's default options and the given
// weights line.
std::string settingsWith(const std::string& ratingLine) {
    // The weights are the fifth and last line. Tests compare the whole file byte for byte, so a
    // change to the default options of a report makes them fail here too, and the heads and counts
    // must follow it.
    return crlfLines({onesAfter("0 1 0 0", 38), onesAfter("0 1 0 0", 36), onesAfter("0 1 0 0 0", 46),
                      onesAfter("0 1 0 0", 32), ratingLine});
}

// Reads the weights in memory, not those in the file, so a test can tell the two apart. The vector
// lets them be compared directly with the expected lists.
std::vector<int> storedWeights() {
    std::array<int, ratingRecord::count> w{};
    rptMgr->rteRec.getRatingRecord(w);
    return {w.begin(), w.end()};
}

// Starts each test with a session that has no settings file yet, so the weights begin at their
// defaults. A test that needs other contents writes the file and starts the session again.
class RatingDialogTest : public ControlHarness {
protected:
    // The members below are initialized before this body runs, so the path is ready to use.
    RatingDialogTest() { startSession(settings); }

    // The dialog running now.
    static TDialog* openDialog() { return dynamic_cast<TDialog*>(TView::topView()); }
    // Keeps the order in which the dialog visits its views, so index 1 is the second weight. The
    // pointers are good only while the dialog runs.
    static std::vector<TNumInputLine*> fields(TDialog* d) {
        std::vector<TNumInputLine*> out;
        d->forEach([&](TView* v) {
            if (auto* f = dynamic_cast<TNumInputLine*>(v)) out.push_back(f);
        });
        return out;
    }
    // The texts of the 17 fields, read while the dialog runs.
    void pushReadTexts(std::vector<std::string>& texts) {
        // The vector is captured by reference and filled later, inside getRating, so it must
        // outlive that call.
        screen.pushCall([&texts] {
            for (TNumInputLine* f : fields(openDialog())) texts.push_back(f->data);
        });
    }

    // Must stay declared before the settings path, whose initializer asks it for the directory.
    ScratchDir scratch;
    std::filesystem::path settings = scratch.path() / "HTSTAT.RPT";
    NoticeRecorder notices;
};

TEST_F(RatingDialogTest, ShowsTheStoredWeightsBesideTheirLabels) {
    std::vector<std::string> rows;
    std::string title;
    screen.pushCall([&] {
        TDialog* d = openDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getBounds(), TRect(18, 1, 62, 22));
        title = textAt(d, 0, 0, 44);
        // Rows 1 to 19 are the 17 weights with a blank row above and below. The 29 columns from
        // column 1 stop just before the buttons, which start at column 30.
        for (int y = 1; y < 20; ++y) rows.push_back(textAt(d, 1, y, 29));
    });
    // No key was queued, so the script runs dry and that cancels the dialog.
    EXPECT_EQ(getRating(TProgram::deskTop), cmCancel);
    EXPECT_NE(title.find(" Enter Rating Values "), std::string::npos) << title;
    const std::vector<std::string> expected = {
        std::string(29, ' '),
        "         3 Point Made:  0    ",
        "       3 Point Missed:  -1   ",
        "         2 Point Made:  0    ",
        "       2 Point Missed:  -1   ",
        "      Free Throw Made:  0    ",
        "    Free Throw Missed:  -1   ",
        "     Per Point Scored:  1    ",
        "   Offensive Rebounds:  0    ",
        "   Defensive Rebounds:  0    ",
        "          Per Rebound:  1    ",
        "                Fouls:  -1   ",
        "              Assists:  1    ",
        "               Steals:  1    ",
        "            Turnovers:  -1   ",
        "        Blocked Shots:  1    ",
        "        Charges Taken:  1    ",
        "       Points Against:  -1   ",
        std::string(29, ' '),
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(RatingDialogTest, ControlsInTheirOrderWithTheirBoundsAndRanges) {
    struct Field {
        int labelX;
        int maxLen, minValue, maxValue;
        const char* label;
    };
    // The two kinds of field; the lambda below fills in the label and its column. maxLen is one
    // more than the characters that fit: 2 leaves room for "9", 3 for "-9".
    const Field made{0, 2, 0, 9, nullptr}, missed{0, 3, -9, 0, nullptr};
    auto f = [](const Field& kind, int labelX, const char* label) {
        return Field{labelX, kind.maxLen, kind.minValue, kind.maxValue, label};
    };
    // Labels line up on the right: column, one leading space and text length add up to 23. "3
    // Point Made:" has 13 characters, so it starts at 9; "Fouls:" has 6 and starts at 16.
    const std::vector<Field> expected = {
        f(made, 9, "3 Point Made:"),
        f(missed, 7, "3 Point Missed:"),
        f(made, 9, "2 Point Made:"),
        f(missed, 7, "2 Point Missed:"),
        f(made, 6, "Free Throw Made:"),
        f(missed, 4, "Free Throw Missed:"),
        f(made, 5, "Per Point Scored:"),
        f(made, 3, "Offensive Rebounds:"),
        f(made, 3, "Defensive Rebounds:"),
        f(made, 10, "Per Rebound:"),
        f(missed, 16, "Fouls:"),
        f(made, 14, "Assists:"),
        f(made, 15, "Steals:"),
        f(missed, 12, "Turnovers:"),
        f(made, 8, "Blocked Shots:"),
        f(made, 8, "Charges Taken:"),
        f(missed, 7, "Points Against:"),
    };
    // Looked at while the dialog runs: the views go with it.
    bool looked = false;
    screen.pushCall([&] {
        looked = true;
        TDialog* d = openDialog();
        ASSERT_NE(d, nullptr);
        std::vector<TView*> order;
        // The frame is visited like the other views but is not one of the controls under test.
        d->forEach([&](TView* v) {
            if (dynamic_cast<TFrame*>(v) == nullptr) order.push_back(v);
        });
        // A field and a label for each of the 17 weights, then two buttons, 36 in all. The
        // indexing below relies on this count.
        ASSERT_EQ(order.size(), 2 * expected.size() + 2);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Field& e = expected[i];
            SCOPED_TRACE(e.label);
            const int y = 2 + static_cast<int>(i);
            auto* field = dynamic_cast<TNumInputLine*>(order[2 * i]);
            auto* label = dynamic_cast<TLabel*>(order[2 * i + 1]);
            ASSERT_NE(field, nullptr);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(field->getBounds(), TRect(24, y, 29, y + 1));
            EXPECT_EQ(field->maxLen, e.maxLen);
            EXPECT_EQ(field->minValue, e.minValue);
            EXPECT_EQ(field->maxValue, e.maxValue);
            EXPECT_EQ(label->getBounds(), TRect(e.labelX, y, 23, y + 1));
            EXPECT_EQ(label->text, e.label);
            EXPECT_EQ(label->link, field);
        }
        auto* ok = dynamic_cast<TButton*>(order[order.size() - 2]);
        auto* cancel = dynamic_cast<TButton*>(order[order.size() - 1]);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(ok->getBounds(), TRect(30, 7, 40, 9));
        EXPECT_EQ(ok->title, "~O~K");
        EXPECT_EQ(ok->command, cmOK);
        EXPECT_EQ(ok->flags, bfNormal);
        // Neither button is the default, which is why Enter does not confirm the dialog.
        EXPECT_FALSE(ok->amDefault);
        EXPECT_EQ(cancel->getBounds(), TRect(30, 12, 40, 14));
        EXPECT_EQ(cancel->title, "~C~ancel");
        EXPECT_EQ(cancel->command, cmCancel);
        EXPECT_EQ(cancel->flags, bfNormal);
        EXPECT_FALSE(cancel->amDefault);

        EXPECT_EQ(d->helpCtx, 54);
        EXPECT_EQ(d->getHelpCtx(), 54);  // what F1 shows while a field has the focus
        EXPECT_EQ(d->current, order[0]);
        EXPECT_TRUE(order[0]->getState(sfFocused));
    });
    getRating(TProgram::deskTop);
    // If the queued callback never ran, none of its checks would have been made and the test would
    // pass without them.
    EXPECT_TRUE(looked);
}

TEST_F(RatingDialogTest, TabGoesThroughTheFieldsThenTheButtons) {
    std::vector<TView*> seen;
    std::vector<TView*> expected;
    screen.pushCall([&] {
        TDialog* d = openDialog();
        for (TNumInputLine* f : fields(d)) expected.push_back(f);
        d->forEach([&](TView* v) {
            if (dynamic_cast<TButton*>(v) != nullptr) expected.push_back(v);
        });
        // After 17 fields and 2 buttons the focus comes back to the first field, which makes 20
        // entries.
        expected.push_back(expected.front());
    });
    // The focused view is noted before each Tab, so the first look sees the starting field and the
    // twentieth, after 19 Tabs, sees the wrap.
    for (int i = 0; i <= 19; ++i) {
        screen.pushCall([&] { seen.push_back(openDialog()->current); });
        screen.pushKey(kbTab);
    }
    getRating(TProgram::deskTop);
    ASSERT_EQ(expected.size(), 20u);
    // The views are gone by now; only their addresses are compared.
    EXPECT_EQ(seen, expected);
}

TEST_F(RatingDialogTest, OkStoresTheWeightsAndRewritesTheSettingsFile) {
    struct Case {
        const char* name;
        std::vector<int> before;
        std::vector<TEvent> typed;
        std::vector<int> after;
        const char* ratingLine;
    };
    // Differs from the defaults in nearly every place and includes the limits 9 and -9 as well as
    // 0.
    const std::vector<int> custom = {1, -2, 3, -4, 5, -6, 7, 8, 9, 2, -3, 4, 5, -7, 6, 0, -9};
    const TEvent tab = TEvent::key(kbTab);
    auto ch = [](char32_t c) { return TEvent::character(c); };
    const std::vector<Case> cases = {
        {"the stored weights come back unchanged",
         custom,
         {},
         custom,
         "1 -2 3 -4 5 -6 7 8 9 2 -3 4 5 -7 6 0 -9"},
        {"typing replaces the first two weights",
         defaultWeights,
         {ch('5'), tab, ch('-'), ch('3')},
         {5, -3, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1},
         "5 -3 0 -1 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1"},
        {"an emptied field stores 0",
         defaultWeights,
         {TEvent::key(kbCtrlY), tab, TEvent::key(kbCtrlY)},
         {0, 0, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1},
         "0 0 0 -1 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1"},
        // One character fits in a "Made" field: "-1" leaves a lone minus
        // sign, which counts as 0.
        {"a minus sign in a Made field counts as 0",
         custom,
         {ch('-'), ch('1')},
         {0, -2, 3, -4, 5, -6, 7, 8, 9, 2, -3, 4, 5, -7, 6, 0, -9},
         "0 -2 3 -4 5 -6 7 8 9 2 -3 4 5 -7 6 0 -9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a file the session starts from the defaults, and a file found afterwards can
        // only have been written by this case.
        std::filesystem::remove(settings);
        startSession(settings);
        // Has to follow startSession, which sets the weights anew. The span has a fixed length, so
        // each list must hold exactly ratingRecord::count values.
        rptMgr->rteRec.setRatingRecord(
            std::span<const int, ratingRecord::count>(c.before.data(), c.before.size()));
        std::vector<std::string> shown;
        // Queued before the typing, so it sees the weights as the dialog first shows them.
        pushReadTexts(shown);
        for (const TEvent& e : c.typed) screen.pushEvent(e);
        pushAlt('o');
        EXPECT_EQ(getRating(TProgram::deskTop), cmOK);
        // The dialog was closed by the scripted Alt+O and not by the script running out.
        EXPECT_FALSE(screen.ranDry());
        std::vector<std::string> expectedShown;
        for (int w : c.before) expectedShown.push_back(std::to_string(w));
        EXPECT_EQ(shown, expectedShown);
        EXPECT_EQ(storedWeights(), c.after);
        EXPECT_EQ(fileBytes(settings), settingsWith(c.ratingLine));
        EXPECT_TRUE(notices.notices().empty());
        // Saving leaves no other file beside the settings file.
        EXPECT_EQ(dirEntries(scratch.path()), std::vector<std::string>{"HTSTAT.RPT"});
    }
}

TEST_F(RatingDialogTest, RefusedWeightKeepsTheTypedValuesAndFocusesItsField) {
    TView* focused = nullptr;
    TView* secondField = nullptr;
    int selStart = -1, selEnd = -1;
    std::vector<std::string> texts;
    // Starts as true so that the check below fails if the callback never sets it.
    bool fileAfterRefusal = true;
    screen.pushText("7");
    screen.pushKey(kbTab);
    screen.pushText("5");  // a "Missed" weight must be from -9 to 0
    // Tab leaves the field although 5 is out of range; the range is checked only on confirming, so
    // a single notice is expected.
    screen.pushKey(kbTab);
    screen.pushText("4");
    pushAlt('o');
    // Runs after the refused OK, with the dialog still open.
    screen.pushCall([&] {
        TDialog* d = openDialog();
        focused = d->current;
        secondField = fields(d)[1];
        selStart = fields(d)[1]->selStart;
        selEnd = fields(d)[1]->selEnd;
        fileAfterRefusal = std::filesystem::exists(settings);
    });
    pushReadTexts(texts);
    // The user mends the field and confirms.
    screen.pushText("-5");
    pushAlt('o');
    EXPECT_EQ(getRating(TProgram::deskTop), cmOK);

    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{{"Number must be from -9 to 0.", mfError | mfOKButton}}));
    EXPECT_EQ(focused, secondField);
    EXPECT_EQ(selStart, 0);
    // The whole text "5" is selected, so the "-5" typed next replaces it instead of being added to
    // it.
    EXPECT_EQ(selEnd, 1);
    EXPECT_FALSE(fileAfterRefusal);
    ASSERT_EQ(texts.size(), 17u);
    // The refusal keeps all three typed values; the fourth field was not touched and still shows
    // its default.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"7", "5", "4", "-1"}));
    EXPECT_EQ(storedWeights(), (std::vector<int>{7, -5, 4, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1}));
    EXPECT_EQ(fileBytes(settings), settingsWith("7 -5 4 -1 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1"));
}

TEST_F(RatingDialogTest, CancelChangesNothing) {
    struct Case {
        const char* name;
        bool settingsFileExists;
        bool button;  // the Cancel button rather than Esc
    };
    const std::vector<Case> cases = {
        {"Esc without a settings file", false, false},
        {"the Cancel button with a settings file", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(settings);
        if (c.settingsFileExists)
            writeBytes(settings, settingsWith("2 -2 2 -2 2 -2 2 2 2 2 -2 2 2 -2 2 2 -2"));
        startSession(settings);
        // Taken after the session has started, so in the second case these are the weights from
        // the file.
        const std::vector<int> before = storedWeights();
        screen.pushText("9");
        screen.pushKey(kbTab);
        screen.pushText("x");  // not even a number: cancel checks nothing
        if (c.button)
            pushAlt('c');
        else
            screen.pushKey(kbEsc);
        EXPECT_EQ(getRating(TProgram::deskTop), cmCancel);
        // A script that runs dry also answers cmCancel, so only this shows that Esc or the button
        // closed the dialog.
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(storedWeights(), before);
        EXPECT_TRUE(notices.notices().empty());
        if (c.settingsFileExists)
            EXPECT_EQ(fileBytes(settings), settingsWith("2 -2 2 -2 2 -2 2 2 2 2 -2 2 2 -2 2 2 -2"));
        else
            EXPECT_FALSE(std::filesystem::exists(settings));
    }
}

// A settings file edited or damaged by hand can hold weights the fields
// could neither show nor take back (32767 in a field of two characters);
// such a weight is read as its default, as one that cannot be read, and
// confirming the dialog stores what it shows.
TEST_F(RatingDialogTest, AWeightOutsideTheFieldsBoundsIsShownAndUsedAsItsDefault) {
    // The first four weights lie outside their fields' ranges and become 0, -1, 0 and -1. The next
    // two, 9 and -9, sit exactly on the limits and are kept.
    writeBytes(settings, settingsWith("32767 -32768 10 -10 9 -9 2 2 2 2 -2 2 2 -2 2 2 -2"));
    startSession(settings);
    std::vector<std::string> shown;
    pushReadTexts(shown);
    pushAlt('o');
    EXPECT_EQ(getRating(TProgram::deskTop), cmOK);
    EXPECT_FALSE(screen.ranDry());
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "-1", "0", "-1", "9", "-9", "2", "2", "2", "2", "-2", "2",
                                               "2", "-2", "2", "2", "-2"}));
    EXPECT_EQ(storedWeights(), (std::vector<int>{0, -1, 0, -1, 9, -9, 2, 2, 2, 2, -2, 2, 2, -2, 2, 2, -2}));
    // Confirming also replaces the out-of-range numbers in the file, though nothing was typed.
    EXPECT_EQ(fileBytes(settings), settingsWith("0 -1 0 -1 9 -9 2 2 2 2 -2 2 2 -2 2 2 -2"));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(RatingDialogTest, EnterDoesNotConfirm) {
    bool stillOpen = false;
    screen.pushText("3");
    screen.pushKey(kbEnter);
    // Queued between Enter and Esc, so it finds the dialog only if Enter left it open.
    screen.pushCall([&] { stillOpen = openDialog() != nullptr; });
    screen.pushKey(kbEsc);
    EXPECT_EQ(getRating(TProgram::deskTop), cmCancel);
    EXPECT_TRUE(stillOpen);
    // The typed 3 is dropped with the cancelled dialog.
    EXPECT_EQ(storedWeights(), defaultWeights);
    EXPECT_FALSE(std::filesystem::exists(settings));
}

}  // namespace
