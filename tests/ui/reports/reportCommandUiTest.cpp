/*
 * Drives report commands and their options dialogs through a scripted screen and checks what the
 * user, the disk and the printer end up with. A dialog call blocks until it is closed, so each
 * test first queues keys, clicks and callbacks in the order they are to be used, then makes the
 * call, and only afterwards compares what was recorded. The parameterized tests take titles,
 * positions, defaults and expected texts from a ReportUnderTest, so one body serves several
 * reports. The script, the recorded notices, the option store and the settings file are shared
 * within a test, so loops over cases reset what the next round depends on.
 */
#include "ui/reports/reportCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/envSetting.h"
#include "tests/support/reportCases.h"
#include "tests/support/reportText.h"
#include "tests/support/reportUiHarness.h"
#include "tui/label.h"
#include "tui/window.h"
#include "ui/reports/msg.h"

using reportText::sameReport;

namespace {

class ReportNoticeTest : public ReportUiTest {
protected:
    // Screen rows 11-14 (desktop rows 10-13), columns 24-54: the notice and
    // one cell either side.
    std::vector<std::string> noticeArea() const {
        std::vector<std::string> rows;
        for (int y = 11; y <= 14; ++y) rows.push_back(screen.text(24, y, 31));
        return rows;
    }
};

// The callback runs while the notice stands, so the screen has to be read inside it. Its status 2
// is an arbitrary non-zero value that must come back unchanged as the result of makeWithNotice.
TEST_F(ReportNoticeTest, ShownWhileTheReportIsMadeAndGoneAfterwards) {
    const std::vector<std::string> before = noticeArea();
    std::vector<std::string> during;
    int noticesOnDesk = 0;
    const int result = makeWithNotice(desk(), [&](const noticePresenter&) {
        during = noticeArea();
        // The comparison gives 0 or 1 for each view, so the sum is the number of msg views on the
        // desktop.
        desk()->forEach([&](TView* v) { noticesOnDesk += dynamic_cast<msg*>(v) != nullptr; });
        return opResult::ofStatus(2);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(noticesOnDesk, 1);
    const std::string shade = "░";
    const std::vector<std::string> expected = {
        shade + "╔═══════════════════════════╗" + shade,
        shade + "║ One moment please.  The   ║" + shade,
        shade + "║ report is being prepared. ║" + shade,
        shade + "╚═══════════════════════════╝" + shade,
    };
    // The outer column on each side must still show the desktop pattern: 31 cells are read, 29
    // belong to the box. This fixes the position of the notice as well as its text.
    EXPECT_EQ(during, expected);
    EXPECT_EQ(noticeArea(), before);
    desk()->forEach([](TView* v) { EXPECT_EQ(dynamic_cast<msg*>(v), nullptr); });
}

const RecordedNotice kNoDestination{"One or more report destinations must be selected.",
                                    mfInformation | mfOKButton};

// What every report command does alike, run for each of the four.
class EveryReportTest : public ReportCommandTest, public ::testing::WithParamInterface<ReportUnderTest> {
protected:
    // The game report works on a selected game, so one is chosen before the test body starts.
    // GoogleTest sets the parameter before it constructs the fixture, which is why GetParam() can
    // be used here.
    EveryReportTest() {
        if (GetParam().menuCommand == cmTeamGameReport) selectGameFile("T001G001.HTG");
    }
    const ReportUnderTest& report() const { return GetParam(); }

    // The settings file with these options of the report, read again as at
    // start-up (the team, and the game, selected again).
    void loadSettings(const reportOptions& options) {
        // The file has to be written before startSession, which reads it. Team and game are
        // selected after that because they belong to the new session.
        writeBytes(settings(), settingsWith(report().settingsLine, options));
        startSession(settings());
        openTeam("TEAM001.HTT");
        if (report().menuCommand == cmTeamGameReport) selectGameFile("T001G001.HTG");
    }
    // The settings file as the program writes it with these options of the
    // report and the built-in ones of the others.
    std::string settingsFileWith(const reportOptions& options) const {
        return settingsWith(report().settingsLine, options);
    }
    // Hides the longer base function of the same name, hence the qualified call. Tests pass only
    // the keys typed before OK; an empty list accepts the options as they are shown.
    void confirmOptions(const std::vector<TEvent>& keys) {
        ReportUiTest::confirmOptions(report().optionsTitle, report().bounds, report().ok, keys);
    }
    void runCommand() { report().command(desk()); }

    // The report as the printer gets it: each line ended by LF CR, a form
    // feed at the end.
    static std::string printerForm(const std::string& text) {
        // The last character, the report's final newline, is cut off before splitting so that it
        // does not count as the start of another line. A report of the lines "a" and "b" becomes
        // "a" LF CR "b" LF CR and the form feed.
        std::string out;
        for (const std::string& line : reportText::splitLines(text.substr(0, text.size() - 1)))
            out += line + "\n\r";
        return out + "\f";
    }
    // The files the command left besides the season's and the settings.
    std::vector<std::string> leftFiles() const {
        std::vector<std::string> files = newFiles();
        files.erase(std::remove(files.begin(), files.end(), "HTSTAT.RPT"), files.end());
        return files;
    }
};

// GoogleTest appends this to the test name, so each testName must be unique and free of spaces and
// punctuation.
std::string nameOf(const ::testing::TestParamInfo<ReportUnderTest>& info) { return info.param.testName; }

INSTANTIATE_TEST_SUITE_P(Reports, EveryReportTest, ::testing::ValuesIn(reportCases::all()), nameOf);

TEST_P(EveryReportTest, OptionsDialogShowsItsControlsInOrderWithTheDestinationsFocused) {
    std::vector<std::string> layout;
    std::vector<unsigned short> record;
    std::size_t dataSize = 0;
    // Not a valid position, so a callback that never ran cannot pass for a dialog with its first
    // control focused.
    int focused = -2;
    screen.pushCall([&] {
        TDialog* d = openDialog();
        // A failing ASSERT inside a callback leaves only the callback. The queued Esc still closes
        // the dialog, and the comparisons below then fail on the empty values.
        ASSERT_NE(d, nullptr);
        layout = layoutOf(d);
        record = recordOf(d);
        dataSize = d->dataSize();
        focused = focusedIndex(d);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(report().optionsDialog(desk()), cmCancel);
    EXPECT_EQ(layout, report().layout);
    EXPECT_EQ(record, report().freshRecord) << "a fresh store shown";
    // Each field of the dialog's record is one unsigned short, so the byte size also shows that no
    // control adds data of another kind.
    EXPECT_EQ(dataSize, report().freshRecord.size() * sizeof(unsigned short));
    EXPECT_EQ(focused, report().tabOrder.front()) << "the Destination check boxes";
    EXPECT_FALSE(screen.ranDry());
}

TEST_P(EveryReportTest, EveryLabelShowsItsWholeText) {
    // A label draws its text from its second column: "Players:" in bounds
    // of eight columns showed as "Players".
    std::vector<std::string> shown, whole;
    screen.pushCall([&] {
        TDialog* d = openDialog();
        ASSERT_NE(d, nullptr);
        d->forEach([&](TView* v) {
            const auto* label = dynamic_cast<const TLabel*>(v);
            if (label == nullptr) return;
            std::string plain;
            // The tildes mark the highlighted hot key letter and are not drawn, so they are left
            // out of the text expected on the screen.
            for (const char c : label->text)
                if (c != '~') plain += c;
            // The text starts at column 1 of the label, so "Players:" with its eight characters
            // needs bounds nine columns wide. As many cells are read as the plain text has bytes,
            // which takes the labels to be ASCII.
            const TPoint at = label->makeGlobal(TPoint{1, 0});
            whole.push_back(plain);
            shown.push_back(screen.text(at.x, at.y, static_cast<int>(plain.size())));
        });
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(report().optionsDialog(desk()), cmCancel);
    // Two empty lists would compare equal, so at least one label must have been found.
    EXPECT_FALSE(whole.empty());
    EXPECT_EQ(shown, whole);
}

TEST_P(EveryReportTest, TabGoesThroughTheClustersThenTheButtonsAndRoundAgain) {
    std::vector<int> seen;
    // The first reading is taken before any Tab, so n entries need n - 1 Tabs. For the way round
    // to be covered, tabOrder has to name the starting control again at its end.
    for (std::size_t i = 0; i < report().tabOrder.size(); ++i) {
        if (i > 0) screen.pushKey(kbTab);
        screen.pushCall([&] { seen.push_back(focusedIndex()); });
    }
    screen.pushKey(kbEsc);
    EXPECT_EQ(report().optionsDialog(desk()), cmCancel);
    EXPECT_EQ(seen, report().tabOrder);
}

TEST_P(EveryReportTest, OkStoresTheOptionsAndRewritesTheSettings) {
    for (const OptionsOkCase& c : report().okCases) {
        SCOPED_TRACE(c.name);
        // Every case starts from its own settings file and a new session, so nothing stored by the
        // case before it can show up in the dialog or in the file.
        loadSettings(c.before);
        notices.clear();
        screen.resetDry();
        std::vector<unsigned short> shown;
        // Queued ahead of the typed events, so it records the options as loaded and not as edited.
        // Cases with an empty c.shown leave this unchecked.
        screen.pushCall([&] { shown = recordOf(openDialog()); });
        for (const TEvent& e : c.typed) screen.pushEvent(e);
        pushClickIn(report().bounds, report().ok.x, report().ok.y);
        EXPECT_EQ(report().optionsDialog(desk()), cmOK);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(report().stored(), c.after);
        EXPECT_EQ(fileBytes(settings()), settingsFileWith(c.after));
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(newFiles(), std::vector<std::string>{"HTSTAT.RPT"}) << "no temporary file";
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
    }
}

TEST_P(EveryReportTest, NoDestinationIsRefusedWithTheTypedValuesKeptAndTheDestinationsFocused) {
    // Printer off, then the second choice of the games (or players).
    screen.pushKey(kbDown);
    // Focus starts on the destinations with the cursor on Screen. Down reaches Printer, the one
    // box that is on, and the space clears it, so the click on OK finds no destination.
    screen.pushText(" ");
    screen.pushKey(kbTab);
    screen.pushKey(kbDown);
    pushClickIn(report().bounds, report().ok.x, report().ok.y);
    int focused = -2;
    std::vector<unsigned short> record;
    // Starts as true so that the check for a missing file fails if the callback never runs.
    bool fileAfterRefusal = true;
    std::size_t noticesAtRefusal = 0;
    // Runs after the refused OK with the dialog still open. The end of the script then chooses
    // Screen, and the same optionsDialog call returns cmOK.
    screen.pushCall([&] {
        focused = focusedIndex();
        record = recordOf(openDialog());
        fileAfterRefusal = std::filesystem::exists(settings());
        noticesAtRefusal = notices.notices().size();
    });
    // Up to Screen and on: the keys reach the destination boxes again.
    screen.pushKey(kbUp);
    screen.pushText(" ");
    pushClickIn(report().bounds, report().ok.x, report().ok.y);
    EXPECT_EQ(report().optionsDialog(desk()), cmOK);
    EXPECT_FALSE(screen.ranDry());

    EXPECT_EQ(notices.notices(), std::vector<RecordedNotice>{kNoDestination});
    EXPECT_EQ(noticesAtRefusal, 1u);
    EXPECT_EQ(focused, report().tabOrder.front());
    // The first word holds the check boxes as bits, and none is set. The second holds the chosen
    // button counted from 0, so the second choice is 1; in the stored options the same choice is
    // element 3.
    std::vector<unsigned short> typed = report().freshRecord;
    typed[0] = 0;
    typed[1] = 1;
    EXPECT_EQ(record, typed) << "the dialog keeps what the user chose";
    EXPECT_FALSE(fileAfterRefusal) << "nothing is stored on a refusal";
    EXPECT_EQ(report().stored(), with(report().defaults, {{destScreen, 1}, {destPrinter, 0}, {3, 1}}));
    EXPECT_EQ(fileBytes(settings()), settingsFileWith(report().stored()));
}

TEST_P(EveryReportTest, CancelStoresNothing) {
    // The two rounds also differ in the file. Esc runs without a settings file and must not create
    // one, while the button runs with an existing file that must keep its exact bytes.
    for (bool button : {false, true}) {
        SCOPED_TRACE(button ? "the Cancel button" : "Esc");
        std::filesystem::remove(settings());
        if (button) writeBytes(settings(), settingsFileWith(report().defaults));
        startSession(settings());
        notices.clear();
        // Every destination off: a cancel checks nothing.
        screen.pushKey(kbDown);
        screen.pushText(" ");
        screen.pushKey(kbTab);
        screen.pushKey(kbDown);
        if (button)
            pushClickIn(report().bounds, report().cancel.x, report().cancel.y);
        else
            screen.pushKey(kbEsc);
        EXPECT_EQ(report().optionsDialog(desk()), cmCancel);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
        // The options of all reports are compared, not only those of the report under test,
        // because they share one settings file.
        for (const ReportUnderTest& r : reportCases::all()) EXPECT_EQ(r.stored(), r.defaults) << r.name;
        if (button)
            EXPECT_EQ(fileBytes(settings()), settingsFileWith(report().defaults));
        else
            EXPECT_FALSE(std::filesystem::exists(settings()));
    }
}

TEST_P(EveryReportTest, EnterDoesNotConfirm) {
    bool stillOpen = false;
    // If Enter closed the dialog, stillOpen would keep its initial false and the result would not
    // be the cmCancel that the later Esc gives.
    screen.pushKey(kbEnter);
    screen.pushCall([&] { stillOpen = openDialog() != nullptr; });
    screen.pushKey(kbEsc);
    EXPECT_EQ(report().optionsDialog(desk()), cmCancel);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(std::filesystem::exists(settings()));
}

TEST_P(EveryReportTest, F1ShowsTheOptionsDialogsOwnHelpTopic) {
    // The help file also gets topics other than the report's own, so opening a wrong one yields a
    // different number.
    writeHelp({1, report().help, 57});
    unsigned short shown = 0;
    screen.pushKey(kbTab);  // a control of no topic of its own
    screen.pushKey(kbF1);
    screen.pushCall([&] { shown = helpContextShown(); });
    // The first Esc closes the help window, the second the options dialog.
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    EXPECT_EQ(report().optionsDialog(desk()), cmCancel);
    EXPECT_EQ(shown, report().help);
    EXPECT_FALSE(screen.ranDry());
}

TEST_P(EveryReportTest, UnwritableSettingsAreReportedAndTheOptionsStillHold) {
    // The folder "missing" is not there, so the settings cannot be written. OK must still return
    // cmOK and change the options in memory, leaving the notice as the only sign of the failure.
    rptMgr->rptPath = scratch.path() / "missing" / "HTSTAT.RPT";
    screen.pushText(" ");  // Screen on
    pushClickIn(report().bounds, report().ok.x, report().ok.y);
    EXPECT_EQ(report().optionsDialog(desk()), cmOK);
    EXPECT_EQ(notices.texts(),
              std::vector<std::string>{"Unable to update report information.  Check the disk."});
    EXPECT_EQ(report().stored()[destScreen], 1);
}

TEST_P(EveryReportTest, ReportGoesToPrinterScreenAndFileWithTheNoticeStanding) {
    report().before(*this);
    confirmOptions({space, down, down, space});  // Screen and File on, Printer stays
    typeFileName("report.txt");
    confirmRating();
    std::vector<std::string> noticeRows;
    // The printer is opened while the report is being made, which gives the test a moment to read
    // the screen. Column 25 is the left border of the notice, and rows 12 and 13 are its two text
    // lines.
    setPrinterOpener([&] {
        noticeRows = {screen.text(25, 12, 29), screen.text(25, 13, 29)};
        return std::make_unique<printerRecorder>(printed);
    });
    runCommand();
    EXPECT_EQ(seenTitles, expectedTitles);
    EXPECT_FALSE(screen.ranDry());
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_TRUE(notices.notices().empty());

    const std::string whole = report().wholeReport();
    // An empty expected text would make the comparisons below worthless, so the test stops here.
    ASSERT_NE(whole, "");
    EXPECT_TRUE(sameReport(whole, fileBytes("report.txt")));
    EXPECT_TRUE(sameReport(whole, viewerText()));
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(reportWindow, viewers()[0]);
    EXPECT_EQ(reportWindow->title, report().viewerTitle);
    EXPECT_EQ(printed, printerForm(whole));
    EXPECT_EQ(noticeRows,
              (std::vector<std::string>{"║ One moment please.  The   ║", "║ report is being prepared. ║"}))
        << "the notice stands while the report is made";
    EXPECT_EQ(newFiles(), (std::vector<std::string>{"HTSTAT.RPT", "report.txt"})) << "no temporary file";
    // The first four fields of the report's line: three destinations switched on, then the choice
    // left at its first value.
    EXPECT_EQ(settingsLine(report().settingsLine).substr(0, 7), "1 1 1 0");
}

TEST_P(EveryReportTest, EscOrTheCloseIconStopsAPrintingThatKeepsTheReportWaiting) {
    // A printer that never ends, with a day to take the report: the screen
    // was frozen for that day.
    const envSetting printerCommand("HOOPTALLY_PRINTER", "|/bin/sleep 1000");
    const envSetting timeout("HOOPTALLY_PRINTER_TIMEOUT", "86400");
    // Replaces the recording printer with the configured one, so the sleep command is really
    // started.
    setPrinterOpener(openConfiguredPrinter);
    // Without the rating column no rating dialog follows the options, so the cancelling step is
    // the next input when printing begins.
    report().store(with(report().defaults, {{report().ratingElement, 0}}));
    struct Case {
        const char* name;
        std::function<void()> cancel;
        std::size_t left;  // the script's steps after the cancelling one
    };
    // A window in front (a report shown before) whose close icon is clicked.
    TWindow* front = nullptr;
    const Case cases[] = {
        {"Esc", [&] { screen.pushKey(kbEsc); }, 0},
        {"the close icon of the window in front",
         [&] {
             front = static_cast<TWindow*>(
                 desk()->insert(std::make_unique<TWindow>(TRect(0, 0, 80, 23), "Earlier", 0)));
             // The window lies at the desktop's origin, so desktop column 3 of row 0 is on the
             // close icon in its top frame. The press alone must stop the printing; the release
             // stays in the script, hence the 1 below.
             screen.pushClick(desk()->makeGlobal(TPoint{3, 0}));
         },
         1},  // the button's release
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        report().before(*this);
        confirmOptions({});  // the Printer alone
        c.cancel();
        const auto start = std::chrono::steady_clock::now();
        runCommand();
        // Ten seconds is far below both the 1000 seconds of the sleep and the timeout of a day, so
        // only the cancel can have ended the wait.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(notices.notices(),
                  (std::vector<RecordedNotice>{
                      {"Unable to print report.  Check the printer.", mfError | mfOKButton}}));
        EXPECT_EQ(screen.pending(), c.left);
        screen.clearScript();
        EXPECT_EQ(leftFiles(), std::vector<std::string>{}) << "no temporary file";
        // The click was meant to stop the printing, not to close the window, so it must still be
        // on the desktop. It is destroyed afterwards and the pointer cleared, since the desktop
        // owned it.
        if (front != nullptr) {
            EXPECT_NE(desk()->firstThat([&](TView* v) { return v == front; }), nullptr) << "the window stays";
            desk()->destroy(front);
            front = nullptr;
        }
    }
}

TEST_P(EveryReportTest, WithoutTheRatingColumnNoRatingDialogIsShown) {
    // Stored before the dialog opens, so confirming the options keeps the column off. No rating
    // input is queued: a rating dialog would show up in seenTitles and find the script empty.
    report().store(with(report().defaults, {{report().ratingElement, 0}}));
    report().before(*this);
    confirmOptions({space});  // Screen on, Printer stays
    runCommand();
    EXPECT_EQ(seenTitles, expectedTitles);
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_FALSE(screen.ranDry());
    EXPECT_TRUE(notices.notices().empty());
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewers()[0]->title, report().viewerTitle);
    EXPECT_TRUE(sameReport(report().wholeReport(), viewerText()));
    EXPECT_EQ(printed, printerForm(report().wholeReport()));
}

TEST_P(EveryReportTest, AnExistingFileIsReplacedAfterYes) {
    writeBytes("report.txt", "an older report\n");
    // Queues the answer to the replace question, which goes through the notices and not through
    // the screen script.
    notices.script({cmYes});
    report().before(*this);
    confirmOptions({down, space, down, space});  // Printer off, File on
    typeFileName("report.txt");
    confirmRating();
    runCommand();
    EXPECT_EQ(seenTitles, expectedTitles);
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"The file name \"report.txt\" already exists.  Replace?", mfWarning | mfYesNoCancel}}));
    EXPECT_TRUE(sameReport(report().wholeReport(), fileBytes("report.txt")));
    // File is the only destination left, so neither the printer nor a viewer window may have
    // received anything.
    EXPECT_EQ(printed, "");
    EXPECT_EQ(reportWindow, nullptr);
}

TEST_P(EveryReportTest, EveryCancelEndsWithoutAReport) {
    struct Case {
        std::string name;
        std::size_t selections;  // the choices left to their dialogs
        std::function<void()> push;
        bool optionsStored;  // the options dialog was confirmed: the settings file is written
    };
    std::vector<Case> cases = {
        {"options", 0, [this] { cancelDialog(report().optionsTitle); }, false},
        {"file name", 0,
         [this] {
             confirmOptions({down, down, space});  // File on
             cancelDialog("Report File Name");
         },
         true},
    };
    // One case for each selection dialog. For k = 1 the first two choices are left to their
    // dialogs, the first dialog gets its item 0 marked and the second is cancelled, which shows
    // that a late cancel also ends the command.
    for (std::size_t k = 0; k < report().selections.size(); ++k) {
        cases.push_back({report().selections[k].title, k + 1,
                         [this, k] {
                             confirmOptions({});
                             for (std::size_t i = 0; i < k; ++i) {
                                 const SelectionDialog& s = report().selections[i];
                                 markItems(s.title, {0}, s.tabToList);
                             }
                             cancelDialog(report().selections[k].title);
                         },
                         true});
    }
    // The default options include the rating column, so this dialog appears without any selection
    // being asked for.
    cases.push_back({"rating", 0,
                     [this] {
                         confirmOptions({});
                         cancelDialog("Enter Rating Values");
                     },
                     true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins afresh, so the team, and for the game report the game, must be selected
        // again before the options are stored.
        startCase();
        openTeam("TEAM001.HTT");
        if (report().menuCommand == cmTeamGameReport) selectGameFile("T001G001.HTG");
        reportOptions options = report().defaults;
        for (std::size_t i = 0; i < c.selections; ++i)
            options[static_cast<std::size_t>(report().selections[i].element)] = report().selections[i].value;
        report().store(options);
        report().before(*this);
        c.push();
        runCommand();
        EXPECT_EQ(seenTitles, expectedTitles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(screen.pending(), 0u) << "no further dialog";
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(printed, "") << "no report";
        EXPECT_TRUE(viewers().empty());
        EXPECT_EQ(reportWindow, nullptr);
        EXPECT_TRUE(leftFiles().empty()) << "neither the report file nor a temporary file";
        // Confirming the options writes the settings file even when a later dialog is cancelled.
        // In the first case it must be absent, so report().store() alone may not write it.
        EXPECT_EQ(std::filesystem::exists(settings()), c.optionsStored);
    }
}

TEST_P(EveryReportTest, ItsMenuCommandRunsIt) {
    // Goes through the application's event loop instead of calling the command directly, which
    // tests the link from menu command to report. Cancelling the first dialog is enough to show
    // which report was started.
    screen.pushCommand(report().menuCommand);
    cancelDialog(report().firstTitle);
    app->run();
    EXPECT_EQ(seenTitles, expectedTitles);
}

}  // namespace
