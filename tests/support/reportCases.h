// The four report commands as the report command tests drive them: one
// table, so that what every report does alike (its options dialog, the
// destinations, the file name question, the rating dialog, the cancels, the
// notice, the report itself) is tested once and run for all four, and the
// tests of one report take its options from the same place.
//
// The commands run on the season of ReportCommandTest (its team selected,
// for the team game report its first game too).
#pragma once

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/reports/playerSeasonOptions.h"
#include "core/reports/teamGameOptions.h"
#include "core/reports/teamSeasonGamesOptions.h"
#include "core/reports/teamSeasonPlayersOptions.h"
#include "tests/support/reportUiHarness.h"
#include "tests/support/selectionReports.h"
#include "ui/reports/playerSeasonCommand.h"
#include "ui/reports/teamGameCommand.h"
#include "ui/reports/teamSeasonGamesCommand.h"
#include "ui/reports/teamSeasonPlayersCommand.h"

using reportOptions = std::vector<unsigned short>;

// `v` with the elements given set to their values.
inline reportOptions with(reportOptions v, const std::vector<std::pair<int, unsigned short>>& changes) {
    // The cast turns an element number into an index with no range check, so it must lie inside
    // `v`. `v` is a copy, so the defaults passed in stay as they were: with(d, {{0, 1}, {1, 0}})
    // gives d with the screen on and the printer off. If an element is named twice, the later
    // value stands.
    for (auto [e, value] : changes) v[static_cast<std::size_t>(e)] = value;
    return v;
}

// A choice of the options dialog that a dialog of its own then makes.
struct SelectionDialog {
    // Index into the stored option vector, not a position in the dialog. For the games of a season
    // report it is the gameSet element, and `value` 4 is the fifth radio button, "Select...", as
    // the buttons count from 0.
    int element;
    unsigned short value;  // the Select choice
    std::string title;
    bool tabToList;  // the list is reached by two Tabs from the focused OK
};

// The options dialog left with OK: the options stored before, the keys
// typed from the Destination boxes, the options stored after.
struct OptionsOkCase {
    std::string name;
    reportOptions before;
    // Holds no key for OK, and the result depends on where the focus moves: in the team game case
    // down, down, space goes from Screen past Printer to File and ticks it.
    std::vector<TEvent> typed;
    reportOptions after;
    std::vector<unsigned short> shown;  // the dialog record at the start; empty: not looked at
};

// The four functions below fill this struct by position, so a field added or moved here has to be
// added or moved in each of them. Neighbouring fields of one type, such as `ok` and `cancel`,
// could be swapped without a compile error. The function members run only when a test calls them,
// and work on the season as it is then.
struct ReportUnderTest {
    std::string name;
    // GoogleTest takes only letters, digits and underscores in the name of a parameterised test,
    // hence this second form of the name without spaces.
    std::string testName;  // the name part of the parameterised tests
    std::function<void(TDeskTop*)> command;
    unsigned short menuCommand;
    // The title of the first dialog the command shows, and the script that
    // answers the dialogs it shows before the options.
    std::string firstTitle;
    // Does nothing for the three team reports, whose first dialog is the options dialog itself.
    // The player season report asks for a player first, so there `firstTitle` differs from
    // `optionsTitle` and this script picks the player.
    std::function<void(ReportUiTest&)> before;

    // The options dialog, run alone.
    std::function<unsigned short(TDeskTop*)> optionsDialog;
    std::string optionsTitle;
    TRect bounds;
    // Counted from the dialog's corner, like the button lines of `layout`, and inside the button:
    // the team game OK button spans columns 30 to 40 from row 20, and its cell is 32, 20. Moving a
    // button in the layout means checking its cell too.
    TPoint ok, cancel;          // a cell of each button, in the dialog
    // The numbers count the lines of `layout` from 0 after the dialog's own line. Labels and texts
    // are skipped because they cannot be selected, so the team game goes 0, 2, 4, 6, 7, and the
    // last Tab comes back to the start. Player season starts at 1, as its control 0 is the text
    // with the player's name.
    std::vector<int> tabOrder;  // the focused control at the start and after each Tab
    std::vector<std::string> layout;
    // One number for each check or radio group, in tab order. A check group is a bit mask with its
    // first box in bit 0, and a radio group is the chosen button counted from 0. So 0b010 for
    // Destination is Printer alone, and 0x1FF is all nine heading boxes of the team game.
    std::vector<unsigned short> freshRecord;  // the dialog record of a fresh store
    unsigned short help;

    // The options as the settings hold them.
    int settingsLine;
    reportOptions defaults;
    std::function<reportOptions()> stored;
    std::function<void(const reportOptions&)> store;
    int ratingElement;
    std::vector<SelectionDialog> selections;  // in the order the command asks

    std::string viewerTitle;
    // What the writers make of the whole choice (every game, every player)
    // with the options now stored.
    std::function<std::string()> wholeReport;

    std::vector<OptionsOkCase> okCases;
};

// Test names and failure messages name the report, not its bytes.
inline void PrintTo(const ReportUnderTest& report, std::ostream* os) { *os << report.name; }

namespace reportCases {

template <class Vector>
reportOptions valuesOf(const Vector& v) {
    return reportOptions(v.begin(), v.end());
}
template <class Vector>
Vector vectorOf(const reportOptions& v) {
    // The braces set the elements to 0 first, so a shorter `v` leaves the rest at 0. std::copy
    // does not know the size of `out`, so `v` must be no longer than Vector; the vectors built
    // below take their length from the matching elementCount.
    Vector out{};
    std::copy(v.begin(), v.end(), out.begin());
    return out;
}

// Every element 1 but the screen and file destinations and the given
// choices (0: All).
inline reportOptions builtIn(std::size_t count, std::initializer_list<int> choices) {
    // Parentheses give `count` elements of 1; braces would ask for a list of two values instead.
    reportOptions v(count, 1);
    // The printer element keeps its 1 and so is the one destination on. `count` must reach past
    // these elements, as the index is not checked.
    v[destScreen] = v[destFile] = 0;
    // A radio choice is stored as a button number, where 1 would already mean a narrower set such
    // as Played or Conference, so it has to be put to 0.
    for (int e : choices) v[static_cast<std::size_t>(e)] = 0;
    return v;
}

// Here only a stored 1 counts as a checked box, unlike in the three season reports. In the second
// case destScreen 2 and rating 7 therefore show unchecked (0b010, and bit 13 cleared) and come
// back as 0, while players 2 stays 2 because it is a radio choice. Date 0 clears bit 1 of the
// heading, and opntTotals 0 leaves 0b01.
inline ReportUnderTest teamGame() {
    const reportOptions d = builtIn(tgOpt::elementCount, {tgOpt::players});
    return {
        "team game",
        "TeamGame",
        teamGameReport,
        cmTeamGameReport,
        "Game Report Options",
        [](ReportUiTest&) {},
        getReportSpec,
        "Game Report Options",
        TRect(9, 0, 71, 23),
        TPoint{32, 20},
        TPoint{48, 20},
        {0, 2, 4, 6, 7, 9, 11, 12, 13, 0},
        {
            "dialog 9 0 71 23 \"Game Report Options\" help=45",
            "check 2 3 25 6 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
            "label 2 2 16 3 \"Destination:\" link=0 (not selectable)",
            "radio 2 8 25 11 \"~A~ll\" \"~P~layed\" \"~S~elect...\"",
            "label 2 7 11 8 \"Players:\" link=2 (not selectable)",
            "check 2 13 25 22 \"~T~eam Names\" \"~D~ate\" \"~C~/NC/Tournmt\" \"~H~ome/Away\" \"~F~inal "
            "Score\" "
            "\"Team ~R~ecord\" \"~O~pponent Record\" \"~Q~uarter Scores\" \"~S~eason Qtr Scores\"",
            "label 2 12 11 13 \"Heading:\" link=4 (not selectable)",
            "check 27 3 43 15 \"~Q~uarters\" \"T~o~tal Pts\" \"Pt~s~/Qtr\" \"3pt ~A~tt\" \"3pt ~M~ade\" "
            "\"~3~pt %\" "
            "\"2~p~t Att\" \"2pt Ma~d~e\" \"~2~pt %\" \"2&3 A~t~t\" \"2~&~3 Made\" \"2&3 ~%~\"",
            "check 45 3 60 17 \"~F~T Att\" \"FT ~M~ade\" \"FT ~%~\" \"~A~ssists\" \"~O~ff Reb\" \"~D~ef "
            "Reb\" "
            "\"~T~ot Reb\" \"Fou~l~s\" \"~S~teals\" \"T~u~rnovers\" \"~B~lk Shots\" \"~C~hg Tkn\" \"~P~ts "
            "Agnst\" "
            "\"~R~ating...\"",
            "text 33 2 53 3 \"Main Report Columns\" (not selectable)",
            "check 27 17 43 19 \"~T~eam\" \"~O~pponent\"",
            "label 27 16 40 17 \"Team Totals:\" link=9 (not selectable)",
            "check 45 18 60 19 \"~A~bbr Key\"",
            "button 30 20 40 22 \"~O~K\" command=10 normal",
            "button 46 20 56 22 \"~C~ancel\" command=11 normal",
        },
        // Printer, players All, every other box on.
        {0b010, 0, 0x1FF, 0xFFF, 0x3FFF, 0b11, 1},
        hcGameReportOptions,
        0,
        d,
        [] { return valuesOf(selection::tgOptions()); },
        [](const reportOptions& v) { rptMgr->gmRpt.setGameReport(vectorOf<tgOptionVector>(v)); },
        tgOpt::rating,
        {{tgOpt::players, tgPlayersSelected, "Select Players for Report", true}},
        "Game Report",
        [] {
            // Takes the current game's records in their own order, as a choice of every player.
            // The vector only borrows the pointers from that list, so the text is made at once,
            // while the list stands. currentGameFile must be set by the time of the call.
            std::vector<const playerRecord*> players;
            const playerRecordList* records = currentGameFile->getPlayerRecList();
            for (int i = 0; i < records->getCount(); ++i) players.push_back(records->at(i));
            std::ostringstream os;
            selection::writeTGReportText(os, players);
            return os.str();
        },
        {
            {"the stored options come back unchanged", d, {}, d, {}},
            // Only 1 is a checked box here: another value shows unchecked
            // and is stored back as 0.
            {"values other than 0 and 1, and File on",
             with(d, {{destScreen, 2},
                      {tgOpt::date, 0},
                      {tgOpt::players, 2},
                      {tgOpt::rating, 7},
                      {tgOpt::opntTotals, 0}}),
             {down, down, space},
             with(d, {{destScreen, 0},
                      {destFile, 1},
                      {tgOpt::date, 0},
                      {tgOpt::players, 2},
                      {tgOpt::rating, 0},
                      {tgOpt::opntTotals, 0}}),
             {0b010, 2, 0x1FF & ~0b10, 0xFFF, 0x3FFF & ~(1 << 13), 0b01, 1}},
        },
    };
}

// In the second case confRecord 3 becomes 1, which the expected vector gets from the defaults,
// while gameSet 4 is a radio choice and stays 4. The two zeros each clear bit 1 of their group:
// title in 0xFF, teamAvgs in 0xF. The single space falls on the focused Screen box, so destScreen
// ends as 1, though the record at the start still shows 0b010.
inline ReportUnderTest teamSeasonGames() {
    const reportOptions d = builtIn(tsgOpt::elementCount, {tsgOpt::gameSet});
    return {
        "team season games",
        "TeamSeasonGames",
        teamSeasonGmRpt,
        cmTeamSeasonGmRpt,
        "Team Season Games Report Options",
        [](ReportUiTest&) {},
        getTSGRptSpec,
        "Team Season Games Report Options",
        TRect(3, 1, 77, 22),
        TPoint{24, 17},
        TPoint{42, 17},
        {0, 2, 4, 6, 7, 9, 11, 12, 13, 0},
        {
            "dialog 3 1 77 22 \"Team Season Games Report Options\" help=47",
            "check 2 3 18 6 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
            "label 2 2 16 3 \"Destination:\" link=0 (not selectable)",
            "radio 2 8 18 13 \"~A~ll\" \"~C~onference\" \"~N~onconf\" \"~T~ournament\" \"~S~elect...\"",
            "label 2 7 10 8 \"Games:\" link=2 (not selectable)",
            "check 19 3 38 11 \"Team ~N~ame\" \"~T~itle\" \"~C~onf Record\" \"~N~onconf Record\" "
            "\"T~o~urnmt Record\" \"Total ~R~ecord\" \"Team ~Q~tr Sc\" \"O~p~nt Qtr Sc\"",
            "label 19 2 34 3 \"Heading:\" link=4 (not selectable)",
            "check 39 3 54 16 \"T~o~tal Pts\" \"3pt ~A~tt\" \"3pt ~M~ade\" \"~3~pt %\" \"2~p~t Att\" "
            "\"2pt Ma~d~e\" \"~2~pt %\" \"2&3pt A~t~t\" \"2&3pt Mad~e~\" \"2~&~3pt %\" \"~F~r T Att\" \"F~r~ "
            "T Made\" "
            "\"Fr T ~%~\"",
            "check 55 3 72 13 \"~A~ssists\" \"~O~ff Reb\" \"~D~ef Reb\" \"~T~ot Reb\" \"~F~ouls\" "
            "\"~S~teals\" "
            "\"T~u~rnovers\" \"~B~lk Shots\" \"~C~hg Tkn\" \"~R~ating...\"",
            "text 47 2 63 3 \"Report Columns\" (not selectable)",
            "check 55 15 72 19 \"~T~eam Totals\" \"Team ~A~vgs\" \"~O~pnt Totals\" \"O~p~nt Avgs\"",
            "label 55 14 63 15 \"Totals:\" link=9 (not selectable)",
            "check 19 13 38 14 \"~A~bbr Key\"",
            "button 22 17 32 19 \"~O~K\" command=10 normal",
            "button 40 17 50 19 \"~C~ancel\" command=11 normal",
        },
        {0b010, 0, 0xFF, 0x1FFF, 0x3FF, 0xF, 1},
        hcTeamSeasonGamesOptions,
        1,
        d,
        [] { return valuesOf(selection::tsgOptions()); },
        [](const reportOptions& v) { rptMgr->tsgRpt.setTSGReport(vectorOf<tsgOptionVector>(v)); },
        tsgOpt::rating,
        {{tsgOpt::gameSet, 4, "Select Games for Report", false}},
        "Team Season Games Report",
        [] {
            schedList games;
            currentGFM->getDateOpntStrings(games);
            std::ostringstream os;
            selection::writeTSGReportText(os, games);
            return os.str();
        },
        {
            {"the stored options come back unchanged", d, {}, d, {}},
            // Any value but 0 is a checked box, stored back as 1.
            {"a nonzero value shows checked and is stored as 1",
             with(d,
                  {{tsgOpt::confRecord, 3}, {tsgOpt::title, 0}, {tsgOpt::gameSet, 4}, {tsgOpt::teamAvgs, 0}}),
             {space},
             with(d, {{destScreen, 1}, {tsgOpt::title, 0}, {tsgOpt::gameSet, 4}, {tsgOpt::teamAvgs, 0}}),
             {0b010, 4, 0xFF & ~0b10, 0x1FFF, 0x3FF, 0xF & ~0b10, 1}},
        },
    };
}

// The keys of the cases follow the tab order. To turn off rating, opponent averages and key, seven
// Tabs reach control 11, the last column group, where Up wraps from the first box to the last,
// Rating, and space clears it. The next Tab leads to the totals, where Up wraps to the opponent
// averages, and one more to the key. Choices with no button, 6 for the games and 3 for the
// players, are expected back unchanged.
inline ReportUnderTest teamSeasonPlayers() {
    const reportOptions d = builtIn(tsOpt::elementCount, {tsOpt::gameSet, tsOpt::playerSet});
    // Four Tabs go from Destination past games, players and heading to the first column group.
    std::vector<TEvent> clearColumns = {tab, tab, tab, tab};
    // The numbers of boxes in the four column groups, 33 in all. They have to match the layout, as
    // a count too low would leave a box checked.
    for (int count : {8, 9, 8, 8}) {
        // Space toggles, so this clears a box only because the defaults have every column on. The
        // Down after the last box changes no value, since a Tab follows.
        for (int i = 0; i < count; ++i) clearColumns.insert(clearColumns.end(), {space, down});
        clearColumns.push_back(tab);
    }
    reportOptions noColumns = d;
    for (int e = tsOpt::colGames; e < tsOpt::endColumn; ++e) noColumns[static_cast<std::size_t>(e)] = 0;
    return {
        "team season players",
        "TeamSeasonPlayers",
        teamSeasonReport,
        cmTeamSeasonReport,
        "Team Season Players Report Options",
        [](ReportUiTest&) {},
        getTSRptSpec,
        "Team Season Players Report Options",
        TRect(3, 0, 77, 23),
        TPoint{10, 20},
        TPoint{25, 20},
        {0, 2, 4, 6, 8, 9, 10, 11, 13, 15, 16, 17, 0},
        {
            "dialog 3 0 77 23 \"Team Season Players Report Options\" help=49",
            "check 2 3 18 6 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
            "label 2 2 16 3 \"Destination:\" link=0 (not selectable)",
            "radio 2 8 18 13 \"~A~ll\" \"~C~onf\" \"~N~onconf\" \"~T~ournament\" \"~S~elect...\"",
            "label 2 7 10 8 \"Games:\" link=2 (not selectable)",
            "radio 2 15 18 17 \"~A~ll\" \"~S~elect...\"",
            "label 2 14 11 15 \"Players:\" link=4 (not selectable)",
            "check 19 3 38 11 \"~T~eam Name\" \"~R~eport Title\" \"~C~onf Record\" \"~N~onconf Record\" "
            "\"To~u~rnmt Record\" \"Tota~l~ Record\" \"Team ~Q~tr Sc\" \"~O~pnt Qtr Sc\"",
            "label 19 2 34 3 \"Heading:\" link=6 (not selectable)",
            "check 39 3 54 11 \"~G~ames\" \"~Q~uarters\" \"~T~otal Pts\" \"~P~ts/Qtr\" \"Pts~/~Game\" "
            "\"~3~pt Att\" "
            "\"3pt ~M~ade\" \"3pt ~%~\"",
            "check 39 12 54 21 \"~2~pt Att\" \"2pt ~M~ade\" \"2~p~t %\" \"2&3 ~A~tt\" \"2~&~3 Made\" \"2&~3~ "
            "%\" "
            "\"~F~T Att\" \"F~T~ Made\" \"FT ~%~\"",
            "check 55 3 72 11 \"~A~ssists\" \"Ast/~G~ame\" \"~O~ff Reb\" \"~D~ef Reb\" \"~T~ot Reb\" "
            "\"~R~eb/Game\" "
            "\"~F~ouls\" \"~S~teals\"",
            "check 55 12 72 20 \"~S~tl/Game\" \"~T~urnovers\" \"TrnOvr/~G~ame\" \"~B~lk Shots\" \"~C~hg "
            "Tkn\" "
            "\"~P~ts Agnst\" \"Pts ~A~gn/Game\" \"~R~ating...\"",
            "text 47 2 63 3 \"Report Columns\" (not selectable)",
            "check 19 13 38 17 \"~T~eam Totals\" \"Team ~A~vgs\" \"~O~pnt Totals\" \"O~p~nt Avgs\"",
            "label 19 12 27 13 \"Totals:\" link=13 (not selectable)",
            "check 19 18 38 19 \"~A~bbr Key\"",
            "button 7 20 17 22 \"~O~K\" command=10 normal",
            "button 22 20 32 22 \"~C~ancel\" command=11 normal",
        },
        {0x2, 0, 0, 0xFF, 0xFF, 0x1FF, 0xFF, 0xFF, 0xF, 0x1},
        hcTeamSeasonReport,
        2,
        d,
        [] { return valuesOf(selection::tsOptions()); },
        [](const reportOptions& v) { rptMgr->tsRpt.setTSReport(vectorOf<tsOptionVector>(v)); },
        tsOpt::colRating,
        {{tsOpt::gameSet, 4, "Select Games for Report", false},
         {tsOpt::playerSet, 1, "Select Players for Report", true}},
        "Team Season Player Report",
        [] {
            schedList games;
            currentGFM->getDateOpntStrings(games);
            TStringCollection names(25);
            currentTeamFile->getPlayerNames(names);
            std::ostringstream os;
            selection::writeTSReportText(os, games, names);
            return os.str();
        },
        {
            {"the stored options come back unchanged", d, {}, d, {}},
            {"file only", d, {down, space, down, space}, with(d, {{1, 0}, {2, 1}}), {}},
            {"selected games and players",
             d,
             {tab, up, tab, down},
             with(d, {{tsOpt::gameSet, 4}, {tsOpt::playerSet, 1}}),
             {}},
            {"conference games", d, {tab, down}, with(d, {{tsOpt::gameSet, 1}}), {}},
            {"opponent quarter scores off",
             d,
             {tab, tab, tab, up, space},
             with(d, {{tsOpt::hdOpntQtrScores, 0}}),
             {}},
            {"every column cleared", d, clearColumns, noColumns, {}},
            {"rating off, opponent averages off, key off",
             d,
             {tab, tab, tab, tab, tab, tab, tab, up, space, tab, up, space, tab, space},
             with(d, {{tsOpt::colRating, 0}, {tsOpt::showOpntAvgs, 0}, {tsOpt::showAbbrKey, 0}}),
             {}},
            // From an edited settings file: any value but 0 is a checked box.
            {"values other than 0 and 1 from an edited file",
             with(d, {{tsOpt::colPtsGame, 9}, {tsOpt::gameSet, 6}, {tsOpt::playerSet, 3}}),
             {},
             with(d, {{tsOpt::colPtsGame, 1}, {tsOpt::gameSet, 6}, {tsOpt::playerSet, 3}}),
             {}},
        },
    };
}

// The player has to agree in three places: the one at position 0 picked before the options, the
// name given to getPSRptSpec, which the layout shows as control 0, and the name in wholeReport. In
// the tournament case Up from All wraps to Select, 4, and a second Up gives 3. Game choice 7 has
// no button and is expected back as it was, while colTotPts 2 and element 0 at 5 come back as 1.
inline ReportUnderTest playerSeason() {
    const reportOptions d = builtIn(psOpt::elementCount, {psOpt::gameSet});
    // Three Tabs from control 1 pass games and heading and reach control 7, the first column
    // group.
    std::vector<TEvent> clearColumns = {tab, tab, tab};
    // Fifteen boxes here and eleven in the next group, as in the masks 0x7FFF and 0x7FF of the
    // fresh record.
    for (int i = 0; i < 15; ++i) clearColumns.insert(clearColumns.end(), {space, down});
    clearColumns.push_back(tab);
    for (int i = 0; i < 11; ++i) clearColumns.insert(clearColumns.end(), {space, down});
    // Serves twice: as the result of clearing every column, and as the start of the last case,
    // where one space turns colQuarters alone back on.
    reportOptions noColumns = d;
    for (int e = psOpt::colQuarters; e < psOpt::endColumn; ++e) noColumns[static_cast<std::size_t>(e)] = 0;
    return {
        "player season",
        "PlayerSeason",
        playerSeasonReport,
        cmPlayerSeasonReport,
        "Player Season Report",
        [](ReportUiTest& t) { t.choosePlayer("Player Season Report", 0); },
        [](TDeskTop* desk) { return getPSRptSpec(desk, "Adams, Tom"); },
        "Player Season Report Options",
        TRect(10, 0, 69, 23),
        TPoint{12, 20},
        TPoint{27, 20},
        {1, 3, 5, 7, 8, 10, 12, 13, 14, 1},
        {
            "dialog 10 0 69 23 \"Player Season Report Options\" help=51",
            "text 24 1 35 2 \"Adams, Tom\" (not selectable)",
            "check 2 4 21 7 \"~S~creen\" \"~P~rinter\" \"~F~ile...\"",
            "label 2 3 16 4 \"Destination:\" link=1 (not selectable)",
            "radio 2 9 21 14 \"~A~ll\" \"~C~onference\" \"~N~onconference\" \"~T~ournament\" \"~S~elect...\"",
            "label 2 8 10 9 \"Games:\" link=3 (not selectable)",
            "check 2 16 21 19 \"~T~itle\" \"Team ~N~ame\" \"~P~layer Name\"",
            "label 2 15 16 16 \"Heading:\" link=5 (not selectable)",
            "check 24 4 40 19 \"Q~u~arters\" \"T~o~tal Pts\" \"Pts/~Q~tr\" \"~3~pt Att\" \"3pt ~M~ade\" "
            "\"3pt ~%~\" "
            "\"~2~pt Att\" \"2~p~t Made\" \"2p~t~ %\" \"2&3 ~A~tt\" \"2&3 Ma~d~e\" \"2~&~3 %\" \"~F~r T "
            "Att\" "
            "\"Fr T Mad~e~\" \"F~r~ T %\"",
            "check 42 4 57 15 \"~A~ssists\" \"~O~ff Reb\" \"~D~ef Reb\" \"~T~ot Reb\" \"~F~ouls\" "
            "\"~S~teals\" "
            "\"T~u~rnovers\" \"~B~lk Shots\" \"~C~hg Tkn\" \"~P~ts Agnst\" \"~R~ating...\"",
            "text 34 3 50 4 \"Report Columns\" (not selectable)",
            "check 42 17 57 19 \"~T~otals\" \"~A~verages\"",
            "label 42 16 50 17 \"Totals:\" link=10 (not selectable)",
            "check 42 20 57 21 \"~A~bbr Key\"",
            "button 9 20 19 22 \"~O~K\" command=10 normal",
            "button 24 20 34 22 \"~C~ancel\" command=11 normal",
        },
        {0x2, 0, 0x7, 0x7FFF, 0x7FF, 0x3, 0x1},
        hcPlayerSeasonReport,
        3,
        d,
        [] { return valuesOf(selection::psOptions()); },
        [](const reportOptions& v) { rptMgr->psRpt.setPSReport(vectorOf<psOptionVector>(v)); },
        psOpt::colRating,
        {{psOpt::gameSet, 4, "Select Games for Report", false}},
        "Player Season Report",
        [] {
            schedList games;
            currentGFM->getDateOpntStrings(games);
            playerGSList rows(40);
            // `games` must be filled before this call, since it tells which games the player's
            // rows are wanted for.
            currentGFM->getPlGSList("Adams, Tom", games, rows);
            std::ostringstream os;
            selection::writePSReportText(os, "Adams, Tom", rows);
            return os.str();
        },
        {
            {"the stored options come back unchanged", d, {}, d, {}},
            {"screen on, printer off", d, {space, down, space}, with(d, {{0, 1}, {1, 0}}), {}},
            {"all three destinations", d, {space, down, down, space}, with(d, {{0, 1}, {2, 1}}), {}},
            {"selected games", d, {tab, down, down, down, down}, with(d, {{psOpt::gameSet, 4}}), {}},
            {"tournament games by Up from All", d, {tab, up, up}, with(d, {{psOpt::gameSet, 3}}), {}},
            {"player name line off", d, {tab, tab, up, space}, with(d, {{psOpt::hdPlayerName, 0}}), {}},
            {"every column cleared", d, clearColumns, noColumns, {}},
            {"rating off, averages off, key off",
             d,
             {tab, tab, tab, tab, up, space, tab, down, space, tab, space},
             with(d, {{psOpt::colRating, 0}, {psOpt::showAverages, 0}, {psOpt::showAbbrKey, 0}}),
             {}},
            // From an edited settings file: any value but 0 is a checked box.
            {"a value of 2 is stored back as 1, an unknown game choice as it was",
             with(d, {{psOpt::colTotPts, 2}, {psOpt::gameSet, 7}, {0, 5}}),
             {},
             with(d, {{psOpt::colTotPts, 1}, {psOpt::gameSet, 7}, {0, 1}}),
             {}},
            {"columns turned back on",
             noColumns,
             {tab, tab, tab, space},
             with(noColumns, {{psOpt::colQuarters, 1}}),
             {}},
        },
    };
}

// Building the table reads no season, as the parts that need one are functions called later, so
// the list can be made before a season is open. Each call returns a new copy, in the order of
// settingsLine, 0 to 3. A new report has to be added here to join the shared cases.
inline std::vector<ReportUnderTest> all() {
    return {teamGame(), teamSeasonGames(), teamSeasonPlayers(), playerSeason()};
}

}  // namespace reportCases
