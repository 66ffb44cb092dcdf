#include "ui/reports/teamGameCommand.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/reports/reportMakers.h"
#include "core/reports/teamGameOptions.h"
#include "tests/support/reportText.h"
#include "tests/support/reportUiHarness.h"
#include "tests/support/selectionReports.h"
#include "ui/reports/reportCommand.h"

using reportText::sameReport;

namespace {

using tgVector = std::array<unsigned short, tgOpt::elementCount>;

tgVector storedOptions() {
    tgVector v{};
    rptMgr.gmRpt.getGameReport(v);
    return v;
}

tgVector defaultOptions() {
    tgVector v;
    v.fill(1);
    v[destScreen] = v[destFile] = v[tgOpt::players] = 0;
    return v;
}

void storeOptions(const tgVector& v) {
    gameReport rpt;
    rpt.setGameReport(v);
    rptMgr.gmRpt = rpt;
}

const std::string optionsTitle = "Game Report Options";
const std::string fileTitle = "Report File Name";
const std::string playersTitle = "Select Players for Report";
const std::string ratingTitle = "Enter Rating Values";

class TeamGameCommandTest : public ReportCommandTest {
protected:
    TeamGameCommandTest() { selectGameFile("T001G001.HTG"); }

    void runCommand() { teamGameReport(desk()); }

    // Runs the command to the file "game.txt" only, without the rating,
    // with this players choice and, for Select, these roster entries marked.
    void runToFile(unsigned short players, const std::vector<int>& marks) {
        tgVector options = defaultOptions();
        options[destPrinter] = 0;
        options[destFile] = 1;
        options[tgOpt::players] = players;
        options[tgOpt::rating] = 0;
        storeOptions(options);
        std::filesystem::remove("game.txt");
        seenTitles.clear();
        screen.resetDry();

        pushOptions({});
        pushFileName("game.txt");
        if (players == 2) pushMarks(marks, true);
        runCommand();
    }

    // What the report maker writes for these players of the selected game.
    static std::string expectedReport(const std::vector<std::string>& names) {
        std::vector<const playerRecord*> players;
        for (const std::string& name : names)
            players.push_back(currentGameFile->getPlayerRecList()->findPlayerRec(name));
        std::ostringstream os;
        selection::writeTGReportText(os, players);
        return os.str();
    }
};

TEST_F(TeamGameCommandTest, OptionsDialogLayoutFocusAndRecord) {
    std::vector<std::string> layout;
    int focused = -2;
    gameOptionData shown{};
    screen.pushCall([&] {
        TDialog* d = openDialog();
        ASSERT_NE(d, nullptr);
        layout = layoutOf(d);
        focused = focusedIndex(d);
        d->getData(&shown);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(getReportSpec(desk()), cmCancel);
    const std::vector<std::string> expected = {
        "dialog 9 0 71 23 \"Game Report Options\" help=45",
        "check boxes 2 3 25 6 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
        "label 2 2 16 3 \"Destination:\" link=0",
        "radio buttons 2 8 25 11 \"~A~ll\" \"~P~layed\" \"~S~elect...\"",
        "label 2 7 10 8 \"Players:\" link=2",
        "check boxes 2 13 25 22 \"~T~eam Names\" \"~D~ate\" \"~C~/NC/Tournmt\" \"~H~ome/Away\" \"~F~inal "
        "Score\" "
        "\"Team ~R~ecord\" \"~O~pponent Record\" \"~Q~uarter Scores\" \"~S~eason Qtr Scores\"",
        "label 2 12 11 13 \"Heading:\" link=4",
        "check boxes 27 3 43 15 \"~Q~uarters\" \"T~o~tal Pts\" \"Pt~s~/Qtr\" \"3pt ~A~tt\" \"3pt ~M~ade\" "
        "\"~3~pt %\" "
        "\"2~p~t Att\" \"2pt Ma~d~e\" \"~2~pt %\" \"2&3 A~t~t\" \"2~&~3 Made\" \"2&3 ~%~\"",
        "check boxes 45 3 60 17 \"~F~T Att\" \"FT ~M~ade\" \"FT ~%~\" \"~A~ssists\" \"~O~ff Reb\" \"~D~ef "
        "Reb\" "
        "\"~T~ot Reb\" \"Fou~l~s\" \"~S~teals\" \"T~u~rnovers\" \"~B~lk Shots\" \"~C~hg Tkn\" \"~P~ts "
        "Agnst\" "
        "\"~R~ating...\"",
        "text 33 2 53 3 \"Main Report Columns\"",
        "check boxes 27 17 43 19 \"~T~eam\" \"~O~pponent\"",
        "label 27 16 40 17 \"Team Totals:\" link=9",
        "check boxes 45 18 60 19 \"~A~bbr Key\"",
        "button 30 20 40 22 \"~O~K\" command=10 normal",
        "button 46 20 56 22 \"~C~ancel\" command=11 normal",
    };
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(focused, 0) << "the destination boxes have the focus";
    // With no settings file: Printer, players All, every other box on.
    EXPECT_EQ(shown.destinations, 0b010);
    EXPECT_EQ(shown.players, 0);
    EXPECT_EQ(shown.heading, 0x1FF);
    EXPECT_EQ(shown.columns1, 0xFFF);
    EXPECT_EQ(shown.columns2, 0x3FFF);
    EXPECT_EQ(shown.totals, 0b11);
    EXPECT_EQ(shown.abbrKey, 1);
    EXPECT_FALSE(std::filesystem::exists("HTSTAT.RPT")) << "cancel stores nothing";
}

TEST_F(TeamGameCommandTest, TabGoesThroughTheControlsInInsertionOrder) {
    std::vector<int> order;
    for (int i = 0; i < 9; ++i) {
        screen.pushCall([&] { order.push_back(focusedIndex(openDialog())); });
        screen.pushKey(kbTab);
    }
    screen.pushKey(kbEsc);
    EXPECT_EQ(getReportSpec(desk()), cmCancel);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 6, 7, 9, 11, 12, 13}));
}

TEST_F(TeamGameCommandTest, OKStoresTheChoicesAndRewritesTheSettings) {
    tgVector stored = defaultOptions();
    stored[destScreen] = 2;      // not 0 or 1: shown unchecked
    stored[tgOpt::date] = 0;     // heading bit 1
    stored[tgOpt::players] = 2;  // Select
    stored[tgOpt::rating] = 7;   // columns2 bit 13
    stored[tgOpt::opntTotals] = 0;
    writeBytes("HTSTAT.RPT", crlfLines({valuesLine(stored)}));
    resetProgramObjects(scratch.path() / "HTSTAT.RPT");
    ASSERT_EQ(currentTeamFile.openTeamFile("TEAM001.HTT"), 0);

    gameOptionData shown{};
    screen.pushCall([&] { openDialog()->getData(&shown); });
    pushOptions({2});  // File on
    EXPECT_EQ(getReportSpec(desk()), cmOK);
    EXPECT_EQ(shown.destinations, 0b010);
    EXPECT_EQ(shown.players, 2);
    EXPECT_EQ(shown.heading, 0x1FF & ~0b10);
    EXPECT_EQ(shown.columns2, 0x3FFF & ~(1 << 13));
    EXPECT_EQ(shown.totals, 0b01);

    tgVector want = stored;
    want[destScreen] = 0;
    want[destFile] = 1;
    want[tgOpt::rating] = 0;
    EXPECT_EQ(storedOptions(), want);
    EXPECT_EQ(settingsLine(0), valuesLine(want));
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TeamGameCommandTest, NoDestinationIsRefusedWithTheFocusOnTheDestinations) {
    std::vector<int> focusAfter;
    gameOptionData kept{};
    pushSeeDialog();
    screen.pushKey(kbDown);
    screen.pushText(" ");  // Printer off: no destination left
    screen.pushKey(kbTab);
    screen.pushKey(kbDown);  // players: Played
    for (int i = 0; i < 6; ++i) screen.pushKey(kbTab);
    screen.pushKey(kbEnter);  // OK
    screen.pushCall([&] {
        focusAfter.push_back(focusedIndex(openDialog()));
        openDialog()->getData(&kept);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(getReportSpec(desk()), cmCancel);
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{{noDestinationMessage, mfInformation | mfOKButton}}));
    EXPECT_EQ(focusAfter, std::vector<int>{0});
    EXPECT_EQ(kept.destinations, 0);
    EXPECT_EQ(kept.players, 1) << "the dialog keeps what the user chose";
    EXPECT_EQ(storedOptions(), defaultOptions()) << "cancel after the message stores nothing";
    EXPECT_FALSE(std::filesystem::exists("HTSTAT.RPT"));

    // The same, then a destination: accepted.
    notices.clear();
    screen.resetDry();
    pushSeeDialog();
    screen.pushKey(kbDown);
    screen.pushText(" ");
    for (int i = 0; i < 7; ++i) screen.pushKey(kbTab);
    screen.pushKey(kbEnter);
    screen.pushKey(kbUp);  // back on the destination boxes, at Printer
    screen.pushText(" ");  // Screen on
    for (int i = 0; i < 7; ++i) screen.pushKey(kbTab);
    screen.pushKey(kbEnter);
    EXPECT_EQ(getReportSpec(desk()), cmOK);
    EXPECT_EQ(notices.texts(), std::vector<std::string>{noDestinationMessage});
    tgVector want = defaultOptions();
    want[destScreen] = 1;
    want[destPrinter] = 0;
    EXPECT_EQ(storedOptions(), want);
}

TEST_F(TeamGameCommandTest, UnwritableSettingsAreReportedAndTheOptionsStillHold) {
    rptMgr.rptPath = scratch.path() / "missing" / "HTSTAT.RPT";
    pushOptions({0});
    EXPECT_EQ(getReportSpec(desk()), cmOK);
    EXPECT_EQ(notices.texts(),
              std::vector<std::string>{"Unable to update report information.  Check the disk."});
    EXPECT_EQ(storedOptions()[destScreen], 1);
}

TEST_F(TeamGameCommandTest, F1ShowsTheOptionsHelpTopic) {
    writeHelp({hcGameReportOptions, hcHelpIndex});
    unsigned short shown = 0;
    screen.pushKey(kbF1);
    screen.pushCall([&] { shown = helpContextShown(); });
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    EXPECT_EQ(getReportSpec(desk()), cmCancel);
    EXPECT_EQ(shown, hcGameReportOptions);
    EXPECT_FALSE(screen.ranDry());
}

TEST_F(TeamGameCommandTest, ReportGoesToPrinterScreenAndFile) {
    pushOptions({0, 2});  // Screen and File on, Printer stays
    pushFileName("game.txt");
    pushRatingOK();
    std::string noticeRow;
    setPrinterOpener([&] {
        noticeRow = screen.text(25, 12, 29);
        return std::make_unique<printerRecorder>(printed);
    });
    runCommand();
    EXPECT_EQ(seenTitles, (std::vector<std::string>{optionsTitle, fileTitle, ratingTitle}));
    EXPECT_FALSE(screen.ranDry());
    EXPECT_TRUE(notices.notices().empty());

    const std::string report = expectedReport({"Adams, Tom", "Baker, Al", "Cole, Ed"});
    ASSERT_NE(report.find("Adams, Tom"), std::string::npos);
    EXPECT_TRUE(sameReport(report, fileBytes("game.txt")));
    EXPECT_TRUE(sameReport(report, viewerText()));
    EXPECT_EQ(reportWindow->title, "Game Report");
    std::string printerForm;
    for (const std::string& line : reportText::splitLines(report.substr(0, report.size() - 1)))
        printerForm += line + "\n\r";
    EXPECT_EQ(printed, printerForm + "\f");
    EXPECT_EQ(noticeRow, "║ One moment please.  The   ║") << "the notice stands while the report is made";
    EXPECT_EQ(newFiles(), (std::vector<std::string>{"HTSTAT.RPT", "game.txt"})) << "no temporary file";
    EXPECT_EQ(settingsLine(0).substr(0, 7), "1 1 1 0");
}

TEST_F(TeamGameCommandTest, AnExistingFileIsReplacedAfterYes) {
    writeBytes("game.txt", "an older report\n");
    notices.script({cmYes});
    pushOptions({1, 2});  // Printer off, File on
    pushFileName("game.txt");
    pushRatingOK();
    runCommand();
    EXPECT_EQ(seenTitles, (std::vector<std::string>{optionsTitle, fileTitle, ratingTitle}));
    EXPECT_EQ(notices.notices(),
              (std::vector<RecordedNotice>{
                  {"The file name \"game.txt\" already exists.  Replace?", mfWarning | mfYesNoCancel}}));
    EXPECT_TRUE(sameReport(expectedReport({"Adams, Tom", "Baker, Al", "Cole, Ed"}), fileBytes("game.txt")));
    EXPECT_EQ(printed, "");
    EXPECT_EQ(reportWindow, nullptr);
}

TEST_F(TeamGameCommandTest, PlayersAsTheOptionsChoose) {
    struct Case {
        const char* name;
        unsigned short players;
        std::vector<int> marks;  // Select: the roster entries marked
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"all records of the game", 0, {}, {"Adams, Tom", "Baker, Al", "Cole, Ed"}},
        {"those who played", 1, {}, {"Adams, Tom", "Baker, Al"}},
        {"the marked players", 2, {1}, {"Baker, Al"}},
        {"a marked player without a record is left out", 2, {0, 3}, {"Adams, Tom"}},
        {"an empty choice is accepted", 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runToFile(c.players, c.marks);
        std::vector<std::string> titles{optionsTitle, fileTitle};
        if (c.players == 2) titles.push_back(playersTitle);
        EXPECT_EQ(seenTitles, titles);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(sameReport(expectedReport(c.listed), fileBytes("game.txt")));
        EXPECT_TRUE(notices.notices().empty());
    }
}

// The rows follow the game's own order (last name, then first name) for
// every choice: the choice dialog lists display forms, whose byte order puts
// "Lee Ann, Bo" before "Lee, Al".
TEST_F(TeamGameCommandTest, ChosenPlayersKeepTheGamesOrder) {
    writeBytes("TEAM002.HTT", crlfLines({"Owls", "Lee", "Al", "1 1", "Lee Ann", "Bo", "1 1"}));
    writeBytes("T002G001.HTG", crlfLines({"1 5 94", "Lincoln", "1 0", "12 10 15 14 20 18 10 9 0 0 57 51 ",
                                          "10 3 35 18 10 6 8 20 14 11 2 9 7", "Lee Ann", "Bo", "1 1",
                                          "4 3 1 10 6 4 2 1 5 3 2 1 2 0 0 8", "Lee", "Al", "1 1",
                                          "2 0 0 2 1 0 0 0 1 1 0 0 0 0 0 0"}));
    openTeam("TEAM002.HTT");
    selectGameFile("T002G001.HTG");
    struct Case {
        const char* name;
        unsigned short players;
        std::vector<int> marks;
    };
    const Case cases[] = {
        {"all records of the game", 0, {}},
        {"those who played", 1, {}},
        {"both marked in the choice", 2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runToFile(c.players, c.marks);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(sameReport(expectedReport({"Lee, Al", "Lee Ann, Bo"}), fileBytes("game.txt")));
        EXPECT_TRUE(notices.notices().empty());
    }
}

TEST_F(TeamGameCommandTest, EveryCancelEndsWithoutAReport) {
    struct Case {
        const char* name;
        unsigned short players;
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
        {"player selection",
         2,
         [this] {
             pushOptions({0, 2});
             pushFileName("game.txt");
             pushCancel();
         },
         {optionsTitle, fileTitle, playersTitle}},
        {"rating",
         0,
         [this] {
             pushOptions({0, 2});
             pushFileName("game.txt");
             pushCancel();
         },
         {optionsTitle, fileTitle, ratingTitle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tgVector options = defaultOptions();
        options[tgOpt::players] = c.players;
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

TEST_F(TeamGameCommandTest, NoticesThatEndTheCommand) {
    struct Case {
        const char* name;
        const char* game;
        unsigned short players;
        std::string message;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"nothing entered for the game", "T001G002.HTG", 1, "There are no stats entered for this game.", {}},
        {"nobody played",
         "T001G004.HTG",
         1,
         "No player data is entered for this game.",
         {optionsTitle, fileTitle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectGameFile(c.game);
        tgVector options = defaultOptions();
        options[tgOpt::players] = c.players;
        storeOptions(options);
        notices.clear();
        seenTitles.clear();
        screen.resetDry();
        if (!c.titles.empty()) {
            pushOptions({2});
            pushFileName("game.txt");
        }
        runCommand();
        EXPECT_EQ(seenTitles, c.titles);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{c.message, mfInformation | mfOKButton}}));
        EXPECT_EQ(screen.pending(), 0u);
        EXPECT_FALSE(screen.ranDry()) << "no further dialog";
        EXPECT_EQ(printed, "");
        EXPECT_FALSE(std::filesystem::exists("game.txt"));
    }
}

TEST_F(TeamGameCommandTest, ReportMenuRunsTheCommand) {
    screen.pushCommand(cmTeamGameReport);
    pushCancel();
    app->run();
    EXPECT_EQ(seenTitles, std::vector<std::string>{optionsTitle});
}

}  // namespace
