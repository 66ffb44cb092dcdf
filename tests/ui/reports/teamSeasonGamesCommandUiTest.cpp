#include "ui/reports/teamSeasonGamesCommand.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/reports/reportMakers.h"
#include "core/reports/teamSeasonGamesOptions.h"
#include "tests/support/reportText.h"
#include "tests/support/reportUiHarness.h"
#include "tests/support/selectionReports.h"
#include "ui/reports/reportCommand.h"

using reportText::sameReport;

namespace {

using tsgVector = std::array<unsigned short, tsgOpt::elementCount>;

tsgVector storedOptions() {
    tsgVector v{};
    rptMgr.tsgRpt.getTSGReport(v);
    return v;
}

tsgVector defaultOptions() {
    tsgVector v;
    v.fill(1);
    v[destScreen] = v[destFile] = v[tsgOpt::gameSet] = 0;
    return v;
}

void storeOptions(const tsgVector& v) {
    TSGReport rpt;
    rpt.setTSGReport(v);
    rptMgr.tsgRpt = rpt;
}

// The settings file with these options and the defaults of every other record.
std::string settingsWith(const tsgVector& v) {
    std::vector<std::string> lines = defaultSettingsLines();
    lines[1] = valuesLine(v);
    return crlfLines(lines);
}

const std::string optionsTitle = "Team Season Games Report Options";
const std::string fileTitle = "Report File Name";
const std::string gamesTitle = "Select Games for Report";
const std::string ratingTitle = "Enter Rating Values";

class TeamSeasonGamesCommandTest : public ReportCommandTest {
protected:
    void runCommand() { teamSeasonGmRpt(desk()); }

    // What the report maker writes for the games of the team's date order
    // at these indexes.
    static std::string expectedReport(const std::vector<int>& indexes) {
        schedList all;
        currentGFM->getDateOpntStrings(all);
        schedList games;
        for (int i : indexes) games.insert(*all.at(i));
        std::ostringstream os;
        selection::writeTSGReportText(os, games);
        return os.str();
    }
};

TEST_F(TeamSeasonGamesCommandTest, OptionsDialogLayoutFocusAndRecord) {
    std::vector<std::string> layout;
    int focused = -2;
    TSGOptionData shown{};
    screen.pushCall([&] {
        TDialog* d = openDialog();
        ASSERT_NE(d, nullptr);
        layout = layoutOf(d);
        focused = focusedIndex(d);
        d->getData(&shown);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(getTSGRptSpec(desk()), cmCancel);
    const std::vector<std::string> expected = {
        "dialog 3 1 77 22 \"Team Season Games Report Options\" help=47",
        "check boxes 2 3 18 6 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
        "label 2 2 16 3 \"Destination:\" link=0",
        "radio buttons 2 8 18 13 \"~A~ll\" \"~C~onference\" \"~N~onconf\" \"~T~ournament\" \"~S~elect...\"",
        "label 2 7 10 8 \"Games:\" link=2",
        "check boxes 19 3 38 11 \"Team ~N~ame\" \"~T~itle\" \"~C~onf Record\" \"~N~onconf Record\" "
        "\"T~o~urnmt Record\" \"Total ~R~ecord\" \"Team ~Q~tr Sc\" \"O~p~nt Qtr Sc\"",
        "label 19 2 34 3 \"Heading:\" link=4",
        "check boxes 39 3 54 16 \"T~o~tal Pts\" \"3pt ~A~tt\" \"3pt ~M~ade\" \"~3~pt %\" \"2~p~t Att\" "
        "\"2pt Ma~d~e\" \"~2~pt %\" \"2&3pt A~t~t\" \"2&3pt Mad~e~\" \"2~&~3pt %\" \"~F~r T Att\" \"F~r~ T "
        "Made\" "
        "\"Fr T ~%~\"",
        "check boxes 55 3 72 13 \"~A~ssists\" \"~O~ff Reb\" \"~D~ef Reb\" \"~T~ot Reb\" \"~F~ouls\" "
        "\"~S~teals\" "
        "\"T~u~rnovers\" \"~B~lk Shots\" \"~C~hg Tkn\" \"~R~ating...\"",
        "text 47 2 63 3 \"Report Columns\"",
        "check boxes 55 15 72 19 \"~T~eam Totals\" \"Team ~A~vgs\" \"~O~pnt Totals\" \"O~p~nt Avgs\"",
        "label 55 14 63 15 \"Totals:\" link=9",
        "check boxes 19 13 38 14 \"~A~bbr Key\"",
        "button 22 17 32 19 \"~O~K\" command=10 normal",
        "button 40 17 50 19 \"~C~ancel\" command=11 normal",
    };
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(focused, 0) << "the destination boxes have the focus";
    EXPECT_EQ(shown.destinations, 0b010);
    EXPECT_EQ(shown.games, 0);
    EXPECT_EQ(shown.heading, 0xFF);
    EXPECT_EQ(shown.columns1, 0x1FFF);
    EXPECT_EQ(shown.columns2, 0x3FF);
    EXPECT_EQ(shown.totals, 0xF);
    EXPECT_EQ(shown.abbrKey, 1);
    EXPECT_FALSE(std::filesystem::exists("HTSTAT.RPT")) << "cancel stores nothing";
}

TEST_F(TeamSeasonGamesCommandTest, TabGoesThroughTheControlsInInsertionOrder) {
    std::vector<int> order;
    for (int i = 0; i < 9; ++i) {
        screen.pushCall([&] { order.push_back(focusedIndex(openDialog())); });
        screen.pushKey(kbTab);
    }
    screen.pushKey(kbEsc);
    EXPECT_EQ(getTSGRptSpec(desk()), cmCancel);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 6, 7, 9, 11, 12, 13}));
}

TEST_F(TeamSeasonGamesCommandTest, NonzeroStoredValuesShowCheckedAndAreStoredAsOne) {
    tsgVector stored = defaultOptions();
    stored[tsgOpt::confRecord] = 3;
    stored[tsgOpt::title] = 0;
    stored[tsgOpt::gameSet] = 4;
    stored[tsgOpt::teamAvgs] = 0;
    writeBytes("HTSTAT.RPT", settingsWith(stored));
    rptMgr = reportMgr(scratch.path() / "HTSTAT.RPT");

    TSGOptionData shown{};
    screen.pushCall([&] { openDialog()->getData(&shown); });
    pushOptions({0});  // Screen on
    EXPECT_EQ(getTSGRptSpec(desk()), cmOK);
    EXPECT_EQ(shown.heading, 0xFF & ~0b10);
    EXPECT_EQ(shown.games, 4);
    EXPECT_EQ(shown.totals, 0xF & ~0b10);

    tsgVector want = stored;
    want[destScreen] = 1;
    want[tsgOpt::confRecord] = 1;
    EXPECT_EQ(storedOptions(), want);
    EXPECT_EQ(settingsLine(1), valuesLine(want));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TeamSeasonGamesCommandTest, NoDestinationIsRefusedWithTheFocusOnTheDestinations) {
    std::vector<int> focusAfter;
    TSGOptionData kept{};
    pushSeeDialog();
    screen.pushKey(kbDown);
    screen.pushText(" ");  // Printer off: no destination left
    screen.pushKey(kbTab);
    screen.pushKey(kbDown);  // games: Conference
    for (int i = 0; i < 6; ++i) screen.pushKey(kbTab);
    screen.pushKey(kbEnter);  // OK
    screen.pushCall([&] {
        focusAfter.push_back(focusedIndex(openDialog()));
        openDialog()->getData(&kept);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(getTSGRptSpec(desk()), cmCancel);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{{noDestinationMessage, mfInformation | mfOKButton}}));
    EXPECT_EQ(focusAfter, std::vector<int>{0});
    EXPECT_EQ(kept.destinations, 0);
    EXPECT_EQ(kept.games, 1) << "the dialog keeps what the user chose";
    EXPECT_EQ(storedOptions(), defaultOptions());
    EXPECT_FALSE(std::filesystem::exists("HTSTAT.RPT"));
}

TEST_F(TeamSeasonGamesCommandTest, F1ShowsTheOptionsHelpTopic) {
    writeHelp({hcTeamSeasonGamesOptions, hcHelpIndex});
    unsigned short shown = 0;
    screen.pushKey(kbF1);
    screen.pushCall([&] { shown = helpContextShown(); });
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    EXPECT_EQ(getTSGRptSpec(desk()), cmCancel);
    EXPECT_EQ(shown, hcTeamSeasonGamesOptions);
    EXPECT_FALSE(screen.ranDry());
}

TEST_F(TeamSeasonGamesCommandTest, ReportGoesToPrinterScreenAndFile) {
    pushOptions({0, 2});
    pushFileName("season.txt");
    pushRatingOK();
    std::string noticeRow;
    setPrinterOpener([&] {
        noticeRow = screen.text(25, 13, 29);
        return std::make_unique<printerRecorder>(printed);
    });
    runCommand();
    EXPECT_EQ(seenTitles, (std::vector<std::string>{optionsTitle, fileTitle, ratingTitle}));
    EXPECT_FALSE(screen.ranDry());
    EXPECT_TRUE(notices.notices().empty());

    const std::string report = expectedReport({0, 1, 2, 3});
    ASSERT_NE(report.find("Team Season Report:  All Games"), std::string::npos);
    EXPECT_TRUE(sameReport(report, fileBytes("season.txt")));
    EXPECT_TRUE(sameReport(report, viewerText()));
    EXPECT_EQ(reportWindow->title, "Team Season Games Report");
    EXPECT_NE(printed.find("Team Season Report:  All Games\n\r"), std::string::npos);
    EXPECT_EQ(printed.back(), '\f');
    EXPECT_EQ(noticeRow, "║ report is being prepared. ║") << "the notice stands while the report is made";
    EXPECT_EQ(newFiles(), (std::vector<std::string>{"HTSTAT.RPT", "season.txt"})) << "no temporary file";
    EXPECT_EQ(settingsLine(1).substr(0, 7), "1 1 1 0");
}

TEST_F(TeamSeasonGamesCommandTest, GamesAsTheOptionsChoose) {
    struct Case {
        const char* name;
        unsigned short gameSet;
        std::vector<int> marks;  // Select: the games marked
        std::vector<int> listed;
        const char* title;
    };
    // In date order: Lincoln (conference), Washington Heights
    // (nonconference), Central (tournament), Eastside (nonconference).
    const Case cases[] = {
        {"all games", 0, {}, {0, 1, 2, 3}, "Team Season Report:  All Games"},
        {"conference", 1, {}, {0}, "Team Season Report:  Conference Games"},
        {"nonconference", 2, {}, {1, 3}, "Team Season Report:  Nonconference Games"},
        {"tournament", 3, {}, {2}, "Team Season Report:  Tournament Games"},
        {"the marked games in date order", 4, {1, 2}, {1, 2}, "Team Season Report:  Selected Games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tsgVector options = defaultOptions();
        options[destPrinter] = 0;
        options[destFile] = 1;
        options[tsgOpt::gameSet] = c.gameSet;
        options[tsgOpt::rating] = 0;
        storeOptions(options);
        std::filesystem::remove("season.txt");
        seenTitles.clear();
        screen.resetDry();

        pushOptions({});
        pushFileName("season.txt");
        if (c.gameSet == 4) pushMarks(c.marks, false);
        runCommand();
        std::vector<std::string> titles{optionsTitle, fileTitle};
        if (c.gameSet == 4) titles.push_back(gamesTitle);
        EXPECT_EQ(seenTitles, titles);
        EXPECT_FALSE(screen.ranDry());
        const std::string report = expectedReport(c.listed);
        EXPECT_NE(report.find(c.title), std::string::npos);
        EXPECT_TRUE(sameReport(report, fileBytes("season.txt")));
        EXPECT_TRUE(notices.notices().empty());
    }
}

TEST_F(TeamSeasonGamesCommandTest, EveryCancelEndsWithoutAReport) {
    struct Case {
        const char* name;
        unsigned short gameSet;
        std::function<void()> push;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"options", 0, [this] { pushCancel(); }, {optionsTitle}},
        {"file name",
         0,
         [this] {
             pushOptions({0, 2});
             pushCancel();
         },
         {optionsTitle, fileTitle}},
        {"game selection",
         4,
         [this] {
             pushOptions({0, 2});
             pushFileName("season.txt");
             pushCancel();
         },
         {optionsTitle, fileTitle, gamesTitle}},
        {"rating",
         0,
         [this] {
             pushOptions({0, 2});
             pushFileName("season.txt");
             pushCancel();
         },
         {optionsTitle, fileTitle, ratingTitle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tsgVector options = defaultOptions();
        options[tsgOpt::gameSet] = c.gameSet;
        storeOptions(options);
        seenTitles.clear();
        screen.resetDry();
        c.push();
        runCommand();
        EXPECT_EQ(seenTitles, c.titles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(reportWindow, nullptr);
        EXPECT_EQ(printed, "");
        std::vector<std::string> files = newFiles();
        files.erase(std::remove(files.begin(), files.end(), "HTSTAT.RPT"), files.end());
        EXPECT_TRUE(files.empty()) << "neither the report file nor a temporary file";
        EXPECT_TRUE(notices.notices().empty());
    }
}

TEST_F(TeamSeasonGamesCommandTest, TeamWithoutGamesGetsTheNoticeOnly) {
    for (const std::string& name : dirEntries())
        if (name.ends_with(".HTG")) std::filesystem::remove(name);
    currentGFM = std::make_unique<gameFileMgr>(currentTeamFile.teamDir, currentTeamFile.teamFileName);
    runCommand();
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{"There are no games entered for this team.",
                                                               mfInformation | mfOKButton}}));
    EXPECT_FALSE(screen.ranDry()) << "no dialog ran";
    EXPECT_EQ(printed, "");
}

TEST_F(TeamSeasonGamesCommandTest, ReportMenuRunsTheCommand) {
    screen.pushCommand(cmTeamSeasonGmRpt);
    pushCancel();
    app->run();
    EXPECT_EQ(seenTitles, std::vector<std::string>{optionsTitle});
}

}  // namespace
