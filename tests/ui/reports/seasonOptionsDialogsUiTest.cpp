/*
 * Tests the options dialogs of the player season and team season players reports, from layout and
 * key handling to the options stored and the settings file written. The dialogs() table describes
 * both, and the tests on shared behaviour loop over it; the tests of OK have a case table for each
 * dialog, because the two option vectors differ in type. Keys, clicks and calls are queued first,
 * then the dialog is run and consumes them, with the calls reading it while it is open. Loops that
 * store or compare options reset the program's objects for each round, so that one dialog or case
 * can't affect the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/seasonReportHarness.h"
#include "ui/reports/playerSeasonCommand.h"
#include "ui/reports/teamSeasonPlayersCommand.h"

namespace {

// `v` with the elements given set to their values.
template <class Vector>
Vector with(Vector v, const std::vector<std::pair<int, unsigned short>>& changes) {
    // Works on its own copy, so the vector passed in stays as it was. Changes apply in order, a
    // later one for the same element winning, and each index must lie inside the vector.
    for (auto [e, value] : changes) v[static_cast<std::size_t>(e)] = value;
    return v;
}

// The refusal is checked by text and flags together, as the single entry in the list of notices.
const RecordedNotice kNoDestination{"One or more report destinations must be selected.",
                                    mfInformation | mfOKButton};

// The first line is the dialog itself; the controls follow and count from 0, so the static text is
// 0 and the Destination boxes are 1. The link of a label and the numbers in tabOrder use this
// count. A new control shifts the ones after it, and both must then follow. Strings continued on a
// second line have no comma between them and form one entry.
const std::vector<std::string> kPSLayout = {
    "dialog 10 0 69 23 \"Player Season Report Options\" help=51",
    "static 24 1 35 2 \"Adams, Tom\" (not selectable)",
    "check 2 4 21 7 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
    "label 2 3 16 4 \"Destination:\" link=1 (not selectable)",
    "radio 2 9 21 14 \"~A~ll\" \"~C~onference\" \"~N~onconference\" \"~T~ournament\" \"~S~elect...\"",
    "label 2 8 10 9 \"Games:\" link=3 (not selectable)",
    "check 2 16 21 19 \"~T~itle\" \"Team ~N~ame\" \"~P~layer Name\"",
    "label 2 15 16 16 \"Heading:\" link=5 (not selectable)",
    "check 24 4 40 19 \"Q~u~arters\" \"T~o~tal Pts\" \"Pts/~Q~tr\" \"~3~pt Att\" \"3pt ~M~ade\" \"3pt ~%~\" "
    "\"~2~pt Att\" \"2~p~t Made\" \"2p~t~ %\" \"2&3 ~A~tt\" \"2&3 Ma~d~e\" \"2~&~3 %\" \"~F~r T Att\" "
    "\"Fr T Mad~e~\" \"F~r~ T %\"",
    "check 42 4 57 15 \"~A~ssists\" \"~O~ff Reb\" \"~D~ef Reb\" \"~T~ot Reb\" \"~F~ouls\" \"~S~teals\" "
    "\"T~u~rnovers\" \"~B~lk Shots\" \"~C~hg Tkn\" \"~P~ts Agnst\" \"~R~ating...\"",
    "static 34 3 50 4 \"Report Columns\" (not selectable)",
    "check 42 17 57 19 \"~T~otals\" \"~A~verages\"",
    "label 42 16 50 17 \"Totals:\" link=10 (not selectable)",
    "check 42 20 57 21 \"~A~bbr Key\"",
    "button 9 20 19 22 \"~O~K\" command=10 normal",
    "button 24 20 34 22 \"~C~ancel\" command=11 normal",
};

// Here no static text comes first, so the Destination boxes are control 0. The report columns are
// spread over four clusters of 8, 9, 8 and 8 boxes, controls 8 to 11, and the key script that
// clears the columns relies on these sizes.
const std::vector<std::string> kTSLayout = {
    "dialog 3 0 77 23 \"Team Season Players Report Options\" help=49",
    "check 2 3 18 6 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
    "label 2 2 16 3 \"Destination:\" link=0 (not selectable)",
    "radio 2 8 18 13 \"~A~ll\" \"~C~onf\" \"~N~onconf\" \"~T~ournament\" \"~S~elect...\"",
    "label 2 7 10 8 \"Games:\" link=2 (not selectable)",
    "radio 2 15 18 17 \"~A~ll\" \"~S~elect...\"",
    "label 2 14 10 15 \"Players:\" link=4 (not selectable)",
    "check 19 3 38 11 \"~T~eam Name\" \"~R~eport Title\" \"~C~onf Record\" \"~N~onconf Record\" "
    "\"To~u~rnmt Record\" \"Tota~l~ Record\" \"Team ~Q~tr Sc\" \"~O~pnt Qtr Sc\"",
    "label 19 2 34 3 \"Heading:\" link=6 (not selectable)",
    "check 39 3 54 11 \"~G~ames\" \"~Q~uarters\" \"~T~otal Pts\" \"~P~ts/Qtr\" \"Pts~/~Game\" \"~3~pt Att\" "
    "\"3pt ~M~ade\" \"3pt ~%~\"",
    "check 39 12 54 21 \"~2~pt Att\" \"2pt ~M~ade\" \"2~p~t %\" \"2&3 ~A~tt\" \"2~&~3 Made\" \"2&~3~ %\" "
    "\"~F~T Att\" \"F~T~ Made\" \"FT ~%~\"",
    "check 55 3 72 11 \"~A~ssists\" \"Ast/~G~ame\" \"~O~ff Reb\" \"~D~ef Reb\" \"~T~ot Reb\" \"~R~eb/Game\" "
    "\"~F~ouls\" \"~S~teals\"",
    "check 55 12 72 20 \"~S~tl/Game\" \"~T~urnovers\" \"TrnOvr/~G~ame\" \"~B~lk Shots\" \"~C~hg Tkn\" "
    "\"~P~ts Agnst\" \"Pts ~A~gn/Game\" \"~R~ating...\"",
    "static 47 2 63 3 \"Report Columns\" (not selectable)",
    "check 19 13 38 17 \"~T~eam Totals\" \"Team ~A~vgs\" \"~O~pnt Totals\" \"O~p~nt Avgs\"",
    "label 19 12 27 13 \"Totals:\" link=13 (not selectable)",
    "check 19 18 38 19 \"~A~bbr Key\"",
    "button 7 20 17 22 \"~O~K\" command=10 normal",
    "button 22 20 32 22 \"~C~ancel\" command=11 normal",
};

// One of the two options dialogs, as the tests below drive it.
struct OptionsDialog {
    const char* name;
    // Hides the difference in arguments: the player dialog also needs a display form, the team
    // dialog only the desktop.
    std::function<unsigned short(TDeskTop*)> run;
    // Must agree with the first layout line, since clicks are placed by adding ok or cancel to
    // this corner. For the player dialog, OK at 12, 20 falls inside the button that spans columns
    // 9 to 18 and rows 20 to 21.
    TRect bounds;
    TPoint ok, cancel;          // a cell of each button, in the dialog
    std::vector<int> tabOrder;  // focused control after each Tab from the start
    std::vector<std::string> layout;
    std::vector<unsigned short> record;  // the data record of a fresh store
    // Besides the F1 test, the refusal test uses this number to tell which report's store to look
    // at.
    unsigned short help;
};

// The record has one word per cluster, in tab order. Check boxes are bits counted from the first
// box, so 0x2 is Printer alone and 0x7FFF is 15 checked boxes; a radio cluster holds the index of
// its choice. Both tab orders end with the control they began with, which proves that Tab wraps
// round from the Cancel button.
std::vector<OptionsDialog> dialogs() {
    return {
        {"player season",
         [](TDeskTop* d) { return getPSRptSpec(d, "Adams, Tom"); },
         TRect(10, 0, 69, 23),
         TPoint{12, 20},
         TPoint{27, 20},
         {1, 3, 5, 7, 8, 10, 12, 13, 14, 1},
         kPSLayout,
         {0x2, 0, 0x7, 0x7FFF, 0x7FF, 0x3, 0x1},
         51},
        {"team season players",
         [](TDeskTop* d) { return getTSRptSpec(d); },
         TRect(3, 0, 77, 23),
         TPoint{10, 20},
         TPoint{25, 20},
         {0, 2, 4, 6, 8, 9, 10, 11, 13, 15, 16, 17, 0},
         kTSLayout,
         {0x2, 0, 0, 0xFF, 0xFF, 0x1FF, 0xFF, 0xFF, 0xF, 0x1},
         49},
    };
}

// The dialog record of the running dialog.
std::vector<unsigned short> recordOf(TDialog* d) {
    // getData fills dataSize() bytes, so the buffer is sized from the same dialog. Seven words for
    // the player dialog make 14 bytes, ten for the team dialog 20.
    std::vector<unsigned short> rec(d->dataSize() / sizeof(unsigned short));
    d->getData(rec.data());
    return rec;
}

// Adds nothing to the harness; it gives these tests a suite name of their own.
class SeasonOptionsTest : public SeasonReportTest {};

TEST_F(SeasonOptionsTest, ControlsInOrderWithTheDestinationsFocusedAndAFreshStoreShown) {
    for (const OptionsDialog& o : dialogs()) {
        SCOPED_TRACE(o.name);
        // The expected record is that of the built-in options, so the store is reset before each
        // dialog opens.
        freshStore();
        std::vector<std::string> layout;
        std::vector<unsigned short> record;
        int focused = -2;
        std::size_t dataSize = 0;
        screen.pushCall([&] {
            TDialog* d = openDialog();
            // On failure this returns from the lambda only; the Esc queued after it still ends the
            // dialog.
            ASSERT_NE(d, nullptr);
            layout = describe(d);
            record = recordOf(d);
            dataSize = d->dataSize();
            focused = focusedIndex();
        });
        screen.pushKey(kbEsc);
        EXPECT_EQ(o.run(desk()), cmCancel);
        EXPECT_EQ(layout, o.layout);
        EXPECT_EQ(record, o.record);
        EXPECT_EQ(dataSize, o.record.size() * sizeof(unsigned short));
        EXPECT_EQ(focused, o.tabOrder.front()) << "the Destination check boxes";
        EXPECT_FALSE(screen.ranDry());
    }
}

TEST_F(SeasonOptionsTest, TabGoesThroughTheClustersThenTheButtons) {
    for (const OptionsDialog& o : dialogs()) {
        SCOPED_TRACE(o.name);
        std::vector<int> seen;
        // The starting control is recorded before the first Tab, so the ten entries of the player
        // dialog take nine Tabs and the thirteen of the team dialog twelve.
        for (std::size_t i = 0; i < o.tabOrder.size(); ++i) {
            if (i > 0) screen.pushKey(kbTab);
            screen.pushCall([&] { seen.push_back(focusedIndex()); });
        }
        screen.pushKey(kbEsc);
        o.run(desk());
        EXPECT_EQ(seen, o.tabOrder);
    }
}

// The player's display form sits centred on column 29 in 2h + 1 cells.
TEST_F(SeasonOptionsTest, PlayerSeasonShowsTheDisplayFormCentred) {
    // With h as half the length, rounded down, the text runs from 29 - h up to, but not including,
    // 29 + h + 1. "Adams, Tom" has 10 characters, so h is 5 and the bounds are 24 to 35: 11 cells,
    // with the spare one on the right. "Lee, Al" has 7, so h is 3 and it fills 26 to 33 exactly.
    // The 32-character name gives h = 16 and the widest bounds, 13 to 46.
    struct Case {
        const char* displayForm;
        TRect bounds;
        std::string row;  // the dialog's second row from column 13 to 46
    };
    const Case cases[] = {
        {"Lee, Al", TRect(26, 1, 33, 2), padded("             Lee, Al", 33)},
        {"Adams, Tom", TRect(24, 1, 35, 2), padded("           Adams, Tom", 33)},
        {"Abcdefghijklmnopqrst, Abcdefghij", TRect(13, 1, 46, 2), "Abcdefghijklmnopqrst, Abcdefghij "},
        {"Ng,  Al", TRect(26, 1, 33, 2), padded("             Ng,  Al", 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayForm);
        TRect bounds;
        std::string text, row;
        screen.pushCall([&] {
            TDialog* d = openDialog();
            // Control 0 is the static text with the name, as in kPSLayout.
            auto* s = dynamic_cast<TStaticText*>(controlsOf(d)[0]);
            ASSERT_NE(s, nullptr);
            bounds = s->getBounds();
            text = s->text;
            // The dialog's corner is at 10, 0 on the desktop, so its column 13 in row 1 is desktop
            // cell 23, 1; makeGlobal turns that into the screen cell. The 33 cells read from there
            // cover the widest name.
            const TPoint p = desk()->makeGlobal(TPoint{10 + 13, 0 + 1});
            row = screen.text(p.x, p.y, 33);
        });
        screen.pushKey(kbEsc);
        EXPECT_EQ(getPSRptSpec(desk(), c.displayForm), cmCancel);
        EXPECT_EQ(bounds, c.bounds);
        EXPECT_EQ(text, c.displayForm);
        EXPECT_EQ(row, c.row);
    }
}

TEST_F(SeasonOptionsTest, PlayerSeasonOkStoresTheOptionsAndRewritesTheSettings) {
    struct Case {
        const char* name;
        psVector before;
        std::vector<TEvent> typed;
        psVector after;
    };
    const psVector d = defaultPSOptions();
    // Three Tabs lead from the Destination boxes (control 1) past 3 and 5 to the first column
    // cluster, 7. There 15 pairs of Space and Down uncheck a box and move on, then a Tab and 11
    // pairs do the same in cluster 8. Space toggles, so this clears the columns only because the
    // built-in options have them all checked.
    std::vector<TEvent> clearColumns = {tab, tab, tab};
    for (int i = 0; i < 15; ++i) clearColumns.insert(clearColumns.end(), {space, down});
    clearColumns.push_back(tab);
    for (int i = 0; i < 11; ++i) clearColumns.insert(clearColumns.end(), {space, down});
    psVector noColumns = d;
    // endColumn is one past the last column element, so the loop stops before it and the totals
    // and key options keep their values.
    for (int e = psOpt::colQuarters; e < psOpt::endColumn; ++e) noColumns[static_cast<std::size_t>(e)] = 0;

    // Elements 0 to 2 are Screen, Printer and File. Several scripts rely on the arrows wrapping:
    // Up from All lands on choice 4, a second Up on 3, and Up from the first heading box lands on
    // Player Name. The rating case takes four Tabs to cluster 8 and Up to its last box, then Tab
    // and Down to Averages, then Tab to the key box.
    const Case cases[] = {
        {"the stored options come back unchanged", d, {}, d},
        {"screen on, printer off", d, {space, down, space}, with(d, {{0, 1}, {1, 0}})},
        {"all three destinations", d, {space, down, down, space}, with(d, {{0, 1}, {2, 1}})},
        {"selected games", d, {tab, down, down, down, down}, with(d, {{psOpt::gameSet, 4}})},
        {"tournament games by Up from All", d, {tab, up, up}, with(d, {{psOpt::gameSet, 3}})},
        {"player name line off", d, {tab, tab, up, space}, with(d, {{psOpt::hdPlayerName, 0}})},
        {"every column cleared", d, clearColumns, noColumns},
        {"rating off, averages off, key off",
         d,
         {tab, tab, tab, tab, up, space, tab, down, space, tab, space},
         with(d, {{psOpt::colRating, 0}, {psOpt::showAverages, 0}, {psOpt::showAbbrKey, 0}})},
        // From an edited settings file: any value but 0 is a checked box.
        {"a value of 2 is stored back as 1, an unknown game choice as it was",
         with(d, {{psOpt::colTotPts, 2}, {psOpt::gameSet, 7}, {0, 5}}),
         {},
         with(d, {{psOpt::colTotPts, 1}, {psOpt::gameSet, 7}, {0, 1}})},
        {"columns turned back on",
         noColumns,
         {tab, tab, tab, space},
         with(noColumns, {{psOpt::colQuarters, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before setPSReport, as a reset afterwards would throw away the options the
        // case starts from.
        freshStore();
        notices.clear();
        rptMgr.psRpt.setPSReport(c.before);
        for (const TEvent& e : c.typed) screen.pushEvent(e);
        // The same bounds and OK cell as the player entry in dialogs(); moving the button means
        // changing both places.
        pushClickIn(TRect(10, 0, 69, 23), 12, 20);
        EXPECT_EQ(getPSRptSpec(desk(), "Adams, Tom"), cmOK);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(storedPSOptions(), c.after);
        // The file holds the options of both reports, so the team report's must still be the
        // built-in ones.
        EXPECT_EQ(fileBytes(settings()), settingsWith(c.after, defaultTSOptions()));
        EXPECT_TRUE(notices.notices().empty());
        // The directory must hold the settings file alone, so a temporary file left by the rewrite
        // would fail here.
        EXPECT_EQ(dirEntries(scratch.path()), std::vector<std::string>{"HTSTAT.RPT"});
    }
}

TEST_F(SeasonOptionsTest, TeamSeasonPlayersOkStoresTheOptionsAndRewritesTheSettings) {
    struct Case {
        const char* name;
        tsVector before;
        std::vector<TEvent> typed;
        tsVector after;
    };
    const tsVector d = defaultTSOptions();
    // Four Tabs lead from control 0 past 2, 4 and 6 to the first column cluster, 8.
    std::vector<TEvent> clearColumns = {tab, tab, tab, tab};
    // The sizes of the four column clusters, 33 boxes in all. The Tab after each one moves to the
    // next; the last lands on the Totals boxes and changes nothing.
    for (int count : {8, 9, 8, 8}) {
        for (int i = 0; i < count; ++i) clearColumns.insert(clearColumns.end(), {space, down});
        clearColumns.push_back(tab);
    }
    tsVector noColumns = d;
    // Clears the elements from colGames up to, but not including, endColumn, to match the boxes
    // unchecked by the keys.
    for (int e = tsOpt::colGames; e < tsOpt::endColumn; ++e) noColumns[static_cast<std::size_t>(e)] = 0;

    // Up from All wraps to choice 4, and in a check box cluster it wraps to the last box. The
    // rating case needs seven Tabs, from control 0 to 11, where Up reaches Rating; then Tab and Up
    // reach the opponent averages, and one more Tab the key box. In the last case a column value
    // of 9 comes back as 1, because a check box keeps only on or off, while the choices 6 and 3,
    // which match no button, are stored unchanged.
    const Case cases[] = {
        {"the stored options come back unchanged", d, {}, d},
        {"file only", d, {down, space, down, space}, with(d, {{1, 0}, {2, 1}})},
        {"selected games and players",
         d,
         {tab, up, tab, down},
         with(d, {{tsOpt::gameSet, 4}, {tsOpt::playerSet, 1}})},
        {"conference games", d, {tab, down}, with(d, {{tsOpt::gameSet, 1}})},
        {"opponent quarter scores off",
         d,
         {tab, tab, tab, up, space},
         with(d, {{tsOpt::hdOpntQtrScores, 0}})},
        {"every column cleared", d, clearColumns, noColumns},
        {"rating off, opponent averages off, key off",
         d,
         {tab, tab, tab, tab, tab, tab, tab, up, space, tab, up, space, tab, space},
         with(d, {{tsOpt::colRating, 0}, {tsOpt::showOpntAvgs, 0}, {tsOpt::showAbbrKey, 0}})},
        {"values other than 0 and 1 from an edited file",
         with(d, {{tsOpt::colPtsGame, 9}, {tsOpt::gameSet, 6}, {tsOpt::playerSet, 3}}),
         {},
         with(d, {{tsOpt::colPtsGame, 1}, {tsOpt::gameSet, 6}, {tsOpt::playerSet, 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStore();
        notices.clear();
        // Set after the reset, which would otherwise put the built-in options back.
        rptMgr.tsRpt.setTSReport(c.before);
        for (const TEvent& e : c.typed) screen.pushEvent(e);
        pushClickIn(TRect(3, 0, 77, 23), 10, 20);
        EXPECT_EQ(getTSRptSpec(desk()), cmOK);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(storedTSOptions(), c.after);
        // The player report's options share this file and must still be the built-in ones.
        EXPECT_EQ(fileBytes(settings()), settingsWith(defaultPSOptions(), c.after));
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(dirEntries(scratch.path()), std::vector<std::string>{"HTSTAT.RPT"});
    }
}

TEST_F(SeasonOptionsTest, NoDestinationIsRefusedWithTheTypedValuesKeptAndTheDestinationsFocused) {
    for (const OptionsDialog& o : dialogs()) {
        SCOPED_TRACE(o.name);
        freshStore();
        notices.clear();
        // Printer off, then the second games choice.
        screen.pushKey(kbDown);
        screen.pushText(" ");
        screen.pushKey(kbTab);
        screen.pushKey(kbDown);
        pushClickIn(o.bounds, o.ok.x, o.ok.y);
        int focused = -2;
        std::vector<unsigned short> record;
        // Begins with the failing value, so the check can't pass unless the queued call has run.
        bool fileAfterRefusal = true;
        std::size_t noticesAtRefusal = 0;
        screen.pushCall([&] {
            focused = focusedIndex();
            record = recordOf(openDialog());
            fileAfterRefusal = std::filesystem::exists(settings());
            noticesAtRefusal = notices.notices().size();
        });
        screen.pushText(" ");  // the printer again: the focus is back on its box
        pushClickIn(o.bounds, o.ok.x, o.ok.y);
        EXPECT_EQ(o.run(desk()), cmOK);
        EXPECT_FALSE(screen.ranDry());

        EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoDestination});
        EXPECT_EQ(noticesAtRefusal, 1u);
        EXPECT_EQ(focused, o.tabOrder.front());
        std::vector<unsigned short> typed = o.record;
        // Only these two words differ from the fresh record: no destination bit is left, and the
        // games choice is 1. The other words must be untouched by the refusal.
        typed[0] = 0;
        typed[1] = 1;
        EXPECT_EQ(record, typed);
        EXPECT_FALSE(fileAfterRefusal) << "nothing is stored on a refusal";
        // The two reports keep their options in separate stores, so the one to read depends on the
        // dialog. In both, element 1 is Printer, on again after the second Space.
        if (o.help == 51) {
            EXPECT_EQ(storedPSOptions()[psOpt::gameSet], 1);
            EXPECT_EQ(storedPSOptions()[1], 1);
        } else {
            EXPECT_EQ(storedTSOptions()[tsOpt::gameSet], 1);
            EXPECT_EQ(storedTSOptions()[1], 1);
        }
        // The accepted OK must write the file that was still absent after the refusal.
        EXPECT_TRUE(std::filesystem::exists(settings()));
    }
}

TEST_F(SeasonOptionsTest, CancelStoresNothing) {
    for (const OptionsDialog& o : dialogs()) {
        for (bool button : {false, true}) {
            SCOPED_TRACE(std::string(o.name) + (button ? ", the Cancel button" : ", Esc"));
            // Esc is tried without a settings file, which must not appear, and the button with
            // one, whose bytes must not change. The objects are reset only after the file is in
            // place, so they start from what is on disk.
            std::filesystem::remove(settings());
            if (button) writeBytes(settings(), settingsWith(defaultPSOptions(), defaultTSOptions()));
            resetProgramObjects(settings());
            notices.clear();
            // Every destination off: a cancel checks nothing.
            screen.pushKey(kbDown);
            screen.pushText(" ");
            screen.pushKey(kbTab);
            screen.pushKey(kbDown);
            if (button)
                pushClickIn(o.bounds, o.cancel.x, o.cancel.y);
            else
                screen.pushKey(kbEsc);
            EXPECT_EQ(o.run(desk()), cmCancel);
            EXPECT_FALSE(screen.ranDry());
            EXPECT_TRUE(notices.notices().empty());
            // Both stores are compared, so a cancel in one dialog that altered the other report's
            // options would fail too.
            EXPECT_EQ(storedPSOptions(), defaultPSOptions());
            EXPECT_EQ(storedTSOptions(), defaultTSOptions());
            if (button)
                EXPECT_EQ(fileBytes(settings()), settingsWith(defaultPSOptions(), defaultTSOptions()));
            else
                EXPECT_FALSE(std::filesystem::exists(settings()));
        }
    }
}

TEST_F(SeasonOptionsTest, EnterDoesNotConfirm) {
    for (const OptionsDialog& o : dialogs()) {
        SCOPED_TRACE(o.name);
        freshStore();
        bool stillOpen = false;
        screen.pushKey(kbEnter);
        screen.pushCall([&] { stillOpen = openDialog() != nullptr; });
        // Ends the dialog that the Enter must have left open. Had Enter confirmed, run would have
        // returned cmOK and the settings file would exist.
        screen.pushKey(kbEsc);
        EXPECT_EQ(o.run(desk()), cmCancel);
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(std::filesystem::exists(settings()));
    }
}

TEST_F(SeasonOptionsTest, F1ShowsTheDialogsOwnHelpTopic) {
    // Written once before the loop, as it holds the topics of both dialogs, 49 and 51. The other
    // topics give a wrong lookup something to land on, which the comparison with o.help then
    // catches.
    writeHelp({1, 49, 51, 57});
    for (const OptionsDialog& o : dialogs()) {
        SCOPED_TRACE(o.name);
        unsigned short shown = 0;
        screen.pushKey(kbTab);  // a control of no topic of its own
        screen.pushKey(kbF1);
        screen.pushCall([&] { shown = helpContextShown(); });
        // The first Esc leaves the help window, the second cancels the dialog; with only one, the
        // dialog would still be waiting for input.
        screen.pushKey(kbEsc);
        screen.pushKey(kbEsc);
        EXPECT_EQ(o.run(desk()), cmCancel);
        EXPECT_EQ(shown, o.help);
        EXPECT_FALSE(screen.ranDry());
    }
}

}  // namespace
