// One run of hooptally-report: the arguments, the team it opens, the
// report it writes, and where its messages go. The four reports are in
// reportTool.cpp, the analytics in analyticsTool.cpp.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/notice.h"
#include "base/opResult.h"
#include "cli/toolArgs.h"
#include "core/analytics/analyticsTable.h"
#include "core/analytics/seasonGames.h"
#include "core/export/seasonSite.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/season.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"

class toolRun {
public:
    // Storage messages go to `err` while the run lasts.
    toolRun(std::ostream& out, std::ostream& err);
    ~toolRun();
    toolRun(const toolRun&) = delete;
    toolRun& operator=(const toolRun&) = delete;

    int run(const std::vector<std::string>& argList);

private:
    int fail(const std::string& message);
    int badArgument(const std::string& message);
    int writeOut(std::string_view text);
    int nothingToReport(const char* notice);
    // `unknown WHAT "NAME"` with the names of `names` it may have been meant
    // for, then how the names are made and the command that lists them.
    enum class nameKind { team, game, player };
    int unknownName(nameKind kind, const std::string& name, const std::vector<std::string>& names);

    bool loadSettings(const toolArgs& args);
    void startSeason();
    // Prints the result's notices on the error stream; an error among them
    // fails the run.
    void tell(const opResult& result);
    teamFile& team() { return season_->team(); }
    const teamFile& team() const { return season_->team(); }
    gameFileMgr* gfm() { return season_->games(); }
    reportMgr& settings() { return season_->settings(); }
    int openTeam(const std::string& team);
    // "cannot read the team file(s) ..." naming the files `teams` could not read.
    static std::string unreadableTeamFiles(const teamFileMgr& teams);
    // "cannot read the game file(s) ..." naming the opened team's game files
    // that could not be read; empty when every one could.
    std::string unreadableGameFiles();
    // The game set the report uses: `stored` unless --games or --game says
    // otherwise.
    static unsigned short chosenGameSet(const toolArgs& args, unsigned short stored);
    // The games of the set, or of the --game names, in the team's date order.
    // False after a failure (reported).
    bool gameList(const toolArgs& args, unsigned short gameSet, schedList& chosen);

    // Makes the game of `name` (its compact date-opponent text) the season's
    // selected game: toolReportWritten, or the failure already reported (an
    // unknown game with the closest names, a file that cannot be read).
    int selectNamedGame(const std::string& name);
    int teamGame(const toolArgs& args, std::ostream& report);
    int seasonGames(const toolArgs& args, std::ostream& report);
    int seasonPlayers(const toolArgs& args, std::ostream& report);
    int playerSeason(const toolArgs& args, std::ostream& report);
    // The site of the opened team into `dir`.
    int site(const std::filesystem::path& dir);
    // The named teams (all of the directory when none is) into the database
    // `file`.
    int database(const toolArgs& args, const std::filesystem::path& file);
    // A report in the chosen format: the text as the program prints it, or
    // its document as data or a page.
    template <class View, class Data, class Text, class Document>
    int writeReport(const toolArgs& args, std::ostream& report, View options, const Data& data, Text text,
                    Document document);

    // The analytics, on the opened team (career and list teams open their
    // own). Each writes its table in the chosen format into `report`.
    int analytics(const toolArgs& args, std::ostream& report);
    int audit(const toolArgs& args, std::ostream& report);
    int factors(const toolArgs& args, std::ostream& report);
    int splits(const toolArgs& args, std::ostream& report);
    int career(const toolArgs& args, std::ostream& report);
    int rating(const toolArgs& args, std::ostream& report);
    int quarters(const toolArgs& args, std::ostream& report);
    int listTeams(const toolArgs& args, std::ostream& report);
    int list(const toolArgs& args, std::ostream& report);
    // A game recorded live (cli/liveTool.cpp).
    int playByPlay(const toolArgs& args, std::ostream& report);
    // Each game of the opened team with an event log, as the site's page.
    std::vector<siteMorePage> playByPlayPages();

    // Every game of the opened team, each file read once; false when a file
    // could not be read (reported).
    bool readGames(std::vector<seasonGame>& games);
    // Keeps of `games` (date order) those of the game set, or of the --game
    // names; false after an unknown game (reported).
    bool chooseGames(const toolArgs& args, unsigned short gameSet, std::vector<seasonGame>& games);
    // The roster's display forms: byte order (as the season players report
    // lists them) or roster order.
    std::vector<std::string> rosterNames(bool byteOrder) const;
    // True, or false after naming the first --player that is not on the
    // roster.
    bool knownPlayers(const std::vector<std::string>& names);
    // Takes the table: the text lays it out in place.
    int writeTable(analyticsTable table, const toolArgs& args, std::ostream& report);

    std::ostream& out_;
    std::ostream& err_;
    bool storageFailed_ = false;
    bool problemsFound_ = false;  // the audit found something
    std::filesystem::path startDir_;
    // The tool's own season, made once the data directory is known: the
    // settings, the team, its game file manager and the game of a team game
    // report.
    std::filesystem::path settingsPath_;
    std::unique_ptr<season> season_;
    // " --dir DIR" as the user gave it, for a command that the tool
    // suggests.
    std::string dirWord_;
};
