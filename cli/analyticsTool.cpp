// The analytics subcommands of hooptally-report: each reads the team's
// games once, computes its table in core/analytics and writes it in the
// chosen format.
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <system_error>

#include "base/fileOps.h"
#include "cli/nameHints.h"
#include "cli/reportTool.h"
#include "cli/toolRun.h"
#include "core/analytics/analyticsHtml.h"
#include "core/analytics/analyticsText.h"
#include "core/analytics/audit.h"
#include "core/analytics/career.h"
#include "core/analytics/factors.h"
#include "core/analytics/playingTime.h"
#include "core/analytics/ratingTerms.h"
#include "core/analytics/splits.h"
#include "core/export/exportWriters.h"
#include "core/reports/seasonFigures.h"
#include "core/reports/seasonHeading.h"
#include "core/reports/teamSeasonPlayersOptions.h"
#include "core/teams/teamFileMgr.h"

namespace {

const char* const noPlayerWithStatistics = "No player has statistics in the chosen games.";

// A set that none of the three cases names lets every game through. That holds for a stored
// "selected" set too, so rating turns it away before it calls chooseGames.
bool inGameSet(const seasonGame& g, unsigned short gameSet) {
    switch (gameSet) {
        case gamesConference:
            return g.item.category == catConference;
        case gamesNonconference:
            return g.item.category == catNonConference;
        case gamesTournament:
            return g.item.category == catTournament;
        default:
            return true;
    }
}

// Lets the games go once their figures are taken: the table made next
// reuses their memory instead of taking new pages.
void letGo(std::vector<seasonGame>& games) { std::vector<seasonGame>().swap(games); }

// Each name goes into the table twice: as a row of t.doc, which the csv, tsv, json and xlsx
// writers are given, and as an entry of plainLines for the plain text, one name to a line.
analyticsTable nameList(const std::string& report, const std::string& reportName, const std::string& team,
                        const std::string& kind, const std::vector<std::string>& names) {
    analyticsTable t;
    t.doc.report = report;
    t.doc.reportName = reportName;
    t.doc.team = team;
    t.plainText = true;
    for (const std::string& name : names) {
        t.doc.addRow(kind, name).label = name;
        t.plainLines.push_back(name);
    }
    return t;
}

}  // namespace

// The result comes from the run's storageFailed_ flag, not from the list. A team without games
// gives an empty list and true. An unreadable game is told through the callback set in
// startSeason, whose notice raises the flag in tell(), and an earlier failure of the same run
// counts as well.
bool toolRun::readGames(std::vector<seasonGame>& games) {
    games = readSeasonGames(*gfm());
    return !storageFailed_;
}

// Names given on the command line win: gameSet is then not looked at. On false the message has
// already been written, so the callers just return toolFailed.
bool toolRun::chooseGames(const toolArgs& args, unsigned short gameSet, std::vector<seasonGame>& games) {
    // The games not chosen are dropped in place: each chosen one stays
    // where it is, not copied.
    if (args.games.empty()) {
        std::erase_if(games, [&](const seasonGame& g) { return !inGameSet(g, gameSet); });
        return true;
    }
    // A set, so a game named twice is wanted once.
    std::set<std::string> wanted;
    for (const std::string& name : args.games) {
        // Blanks and spelling of the date are evened out on the user's side only; the labels are
        // compared as they stand and so must already be in the compact form.
        const std::string compact = compactDateOpnt(name);
        if (std::none_of(games.begin(), games.end(),
                         [&](const seasonGame& g) { return g.label == compact; })) {
            // No game has been dropped yet at this point, so the hint can offer any game of the
            // season.
            std::vector<std::string> names;
            for (const seasonGame& g : games) names.push_back(g.label);
            unknownName(nameKind::game, name, names);
            return false;
        }
        wanted.insert(compact);
    }
    // The games keep their own order, whatever the order of the names on the command line.
    std::erase_if(games, [&](const seasonGame& g) { return wanted.count(g.label) == 0; });
    return true;
}

// With byteOrder the names pass through a TStringCollection, which sorts them; without it they
// come in the order the roster keeps. The rating table uses the first, the quarters table, the
// player list and the hints use the second.
std::vector<std::string> toolRun::rosterNames(bool byteOrder) const {
    std::vector<std::string> names;
    if (byteOrder) {
        TStringCollection sorted;
        team().getPlayerNames(sorted);
        sorted.forEach([&](const std::string& name) { names.push_back(name); });
    } else {
        team().roster->forEach([&](const playerName& p) { names.push_back(p.fullName); });
    }
    return names;
}

// Stops at the first unknown name, after writing its hint, so one run reports one wrong player
// even when several are wrong.
bool toolRun::knownPlayers(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (team().findPlayer(std::string_view(name)) == nullptr) {
            unknownName(nameKind::player, name, rosterNames(false));
            return false;
        }
    }
    return true;
}

// Writes into the stream run() holds back, so toolReportWritten here means that the text is ready,
// not that it is out. The table is taken by value because the text writer consumes it. Nothing
// here looks at storageFailed_: a caller has to check its reading before it makes a table.
int toolRun::writeTable(analyticsTable table, const toolArgs& args, std::ostream& report) {
    switch (args.format) {
        case exportFormat::text:
            writeAnalyticsText(report, std::move(table));
            break;
        case exportFormat::csv:
            writeCsv(report, table.doc);
            break;
        case exportFormat::tsv:
            writeTsv(report, table.doc);
            break;
        case exportFormat::json:
            writeJson(report, table.doc);
            break;
        case exportFormat::html:
            writeAnalyticsHtml(report, table);
            break;
        case exportFormat::xlsx:
            // This writer can fail, and its reason comes back in error; the other cases have no
            // result to test.
            if (std::string error; !writeDocument(report, exportFormat::xlsx, table.doc, error))
                return fail(error);
            break;
    }
    return toolReportWritten;
}

// Reached from the default branch of run(), with the team already open. pbp and flow share one
// method, which looks at args.report again to pick its table.
int toolRun::analytics(const toolArgs& args, std::ostream& report) {
    switch (args.report) {
        case toolReport::audit:
            return audit(args, report);
        case toolReport::factors:
            return factors(args, report);
        case toolReport::splits:
            return splits(args, report);
        case toolReport::rating:
            return rating(args, report);
        case toolReport::quarters:
            return quarters(args, report);
        case toolReport::pbp:
        case toolReport::flow:
            return playByPlay(args, report);
        default:
            return toolFailed;
    }
}

int toolRun::audit(const toolArgs& args, std::ostream& report) {
    // A game file that cannot be read is named, not only told of.
    if (const std::string unreadable = unreadableGameFiles(); !unreadable.empty()) return fail(unreadable);
    std::vector<seasonGame> games;
    if (!readGames(games)) return toolFailed;
    // The findings have to own their data, since the games are freed on the next line and the
    // table is made after that.
    std::vector<auditFinding> findings = auditSeason(games);
    letGo(games);
    // Noted before the findings are moved into the table. run() reads it after the report is out
    // and then ends with toolNothingToReport in place of toolReportWritten.
    problemsFound_ = !findings.empty();
    // The text is the findings' lines alone: no rows are made for it.
    if (args.format == exportFormat::text)
        return writeTable(auditText(team().teamName, findings), args, report);
    return writeTable(auditTable(team().teamName, std::move(findings)), args, report);
}

// Works on all games unless the arguments choose otherwise; no stored setting is asked. Games that
// lack the opponent's figures are named on standard error and the table is made from the rest, so
// a partial table still counts as a written report. With no line left there is nothing to report.
int toolRun::factors(const toolArgs& args, std::ostream& report) {
    std::vector<seasonGame> chosen;
    if (!readGames(chosen)) return toolFailed;
    const unsigned short gameSet = chosenGameSet(args, gamesAll);
    if (!chooseGames(args, gameSet, chosen)) return toolFailed;
    std::vector<std::string> leftOut;
    const std::vector<factorsLine> lines = computeFactors(chosen, &leftOut);
    // The lines must hold no reference into the games, which end here.
    letGo(chosen);
    for (const std::string& game : leftOut)
        err_ << "hooptally-report: " << game << " has no opponent statistics: left out of the factors\n";
    if (lines.empty()) return nothingToReport(noGameWithStatistics);
    return writeTable(
        factorsTable(team().teamName, "Four Factors: " + seasonHeading::gameSetName(gameSet), lines), args,
        report);
}

// Reads the whole season: neither game names nor a game set narrow it. The optional player stays
// empty when none is named, and the same value goes to the computing and to the table, so both
// speak of the same subject.
int toolRun::splits(const toolArgs& args, std::ostream& report) {
    std::optional<std::string> player;
    if (!args.playerNames.empty()) {
        // Checked before the games are read, so a mistyped name costs no reading of game files.
        if (!knownPlayers(args.playerNames)) return toolFailed;
        player = args.playerNames.front();
    }
    std::vector<seasonGame> games;
    if (!readGames(games)) return toolFailed;
    const std::vector<splitLine> lines = computeSplits(games, player);
    letGo(games);
    return writeTable(splitsTable(team().teamName, lines, player), args, report);
}

// Shares the stored options of the season players report: its game set is the default here. The
// players are the whole roster, or those named on the command line.
int toolRun::rating(const toolArgs& args, std::ostream& report) {
    tsOptionVector options{};
    settings().tsRpt.getTSReport(options);
    const unsigned short gameSet = chosenGameSet(args, options[tsOpt::gameSet]);
    // Must come before chooseGames: with no names given, a "selected" set would there let every
    // game through.
    if (args.games.empty() && isSelectGameSet(gameSet))
        return badArgument("the settings choose selected games: name them with --game");
    std::vector<std::string> names;
    if (args.playerNames.empty()) {
        names = rosterNames(true);
    } else {
        if (!knownPlayers(args.playerNames)) return toolFailed;
        // In the season players report's order: byte order, each once.
        TStringCollection sorted;
        // The collection sorts the names and drops repeats, so the order typed on the command line
        // has no effect on the table.
        for (const std::string& name : args.playerNames) sorted.insert(name);
        sorted.forEach([&](const std::string& name) { names.push_back(name); });
    }
    std::vector<seasonGame> chosen;
    if (!readGames(chosen)) return toolFailed;
    if (!chooseGames(args, gameSet, chosen)) return toolFailed;
    const std::vector<ratingLine> lines = ratingLines(chosen, names);
    letGo(chosen);
    if (lines.empty()) return nothingToReport(noPlayerWithStatistics);
    return writeTable(ratingTable(team().teamName, "Rating Terms: " + seasonHeading::gameSetName(gameSet),
                                  settings().rteRec, lines),
                      args, report);
}

int toolRun::quarters(const toolArgs& args, std::ostream& report) {
    std::vector<seasonGame> chosen;
    if (!readGames(chosen)) return toolFailed;
    const unsigned short gameSet = chosenGameSet(args, gamesAll);
    if (!chooseGames(args, gameSet, chosen)) return toolFailed;
    const std::vector<std::string> roster = rosterNames(false);
    const playingTimeGrid grid = playingTimeOf(roster, chosen);
    letGo(chosen);
    return writeTable(
        playingTimeTable(team().teamName, "Quarters Played: " + seasonHeading::gameSetName(gameSet), roster,
                         grid, args.minimum),
        args, report);
}

namespace {

// DIR=TEAM split at the last "=" that leaves an existing directory (named
// from `startDir`): a directory's name may hold "=", and so may a team's.
// Where none does, at the first "=", as parsed.
careerSeasonArg splitSeason(const std::filesystem::path& startDir, const careerSeasonArg& season) {
    const std::string& given = season.given;
    // For a=b=Hawks the loop first tries directory a=b with team Hawks, then directory a with team
    // b=Hawks. The test eq > 0 rules out an empty directory name and also keeps eq - 1 from
    // wrapping round.
    for (std::size_t eq = given.rfind('='); eq != std::string::npos && eq > 0;
         eq = given.rfind('=', eq - 1)) {
        // Nothing after the "=" would be an empty team name, so the search goes on to the left.
        if (eq + 1 == given.size()) continue;
        std::error_code ec;
        // An absolute directory replaces startDir in the joined path. An error in looking counts
        // as no directory, so the next "=" is tried.
        if (std::filesystem::is_directory(startDir / given.substr(0, eq), ec))
            return {given.substr(0, eq), given.substr(eq + 1), given};
    }
    return season;
}

}  // namespace

// Goes through the seasons in the order given, moving the process into each data directory,
// opening the team there and taking one line for the player. A directory, team or game file that
// cannot be used ends the run. A season where the player has no statistics is told and passed
// over.
int toolRun::career(const toolArgs& args, std::ostream& report) {
    std::vector<careerLine> seasons;
    // The seasons taken, by the real path of their directory and the team:
    // one given again through a link (or twice) is counted once.
    std::vector<std::pair<std::filesystem::path, careerSeasonArg>> taken;
    for (const careerSeasonArg& given : args.seasons) {
        // An empty given leaves no text to split again; the directory and team are then used as
        // they are.
        const careerSeasonArg season = given.given.empty() ? given : splitSeason(startDir_, given);
        // Each season's directory is named from where the tool started.
        std::error_code ec;
        std::filesystem::current_path(startDir_ / season.dir, ec);
        if (ec) return fail("cannot use the data directory " + season.dir);
        const std::filesystem::path real = std::filesystem::current_path(ec);
        // When the real path could not be had, ec is set and nothing matches, so two seasons with
        // unknown paths are not taken for one.
        const auto same = std::find_if(taken.begin(), taken.end(), [&](const auto& t) {
            return !ec && t.first == real && t.second.team == season.team;
        });
        if (same != taken.end()) {
            err_ << "hooptally-report: " << season.team << " (" << season.dir << ") is the season of "
                 << same->second.team << " (" << same->second.dir << ") again: counted once\n";
            continue;
        }
        taken.emplace_back(real, season);
        // Set before openTeam, so that the command an unknown-team hint suggests lists the teams
        // of this season's directory.
        dirWord_ = " --dir " + shellWord(season.dir);
        // The season's lists are of the directory it was made in.
        season_->teams().buildTeamLists();
        if (const int opened = openTeam(season.team); opened != toolReportWritten) return opened;
        std::vector<seasonGame> games;
        if (!readGames(games)) return toolFailed;
        std::optional<careerLine> line = careerSeasonLine(games, args.player);
        if (!line) {
            err_ << "hooptally-report: \"" << args.player << "\" has no statistics in " << season.team << " ("
                 << season.dir << ")\n";
            continue;
        }
        seasons.push_back(std::move(*line));
    }
    // Reached when each season was passed over, with its own line already written; the run then
    // fails instead of printing an empty table.
    if (seasons.empty()) return fail("\"" + args.player + "\" has no statistics in any season given");
    return writeTable(careerTable(args.player, seasons, settings().rteRec), args, report);
}

// Runs without an open team. The names are collected first because building the list is what can
// raise storageFailed_ and fill unreadableFiles and caseConflicts, which are checked after it.
int toolRun::listTeams(const toolArgs& args, std::ostream& report) {
    teamFileMgr& teams = season_->teams();
    std::vector<std::string> names;
    teams.nameList()->forEach([&](const std::string& name) { names.push_back(name); });
    if (storageFailed_) return toolFailed;
    // A team file that cannot be read may hold a team: a list without it
    // would be wrong without a word.
    if (!teams.unreadableFiles.empty()) return fail(unreadableTeamFiles(teams));
    // Team files that share their game files cannot be used: they are named.
    for (const std::vector<std::string>& files : teams.caseConflicts)
        tell(opResult::refused(teamFileMgr::caseConflictMessage(files), {}, mfError));
    // Tested after the loop, so every conflict is written before the run fails.
    if (!teams.caseConflicts.empty()) return toolFailed;
    return writeTable(nameList("list-teams", "Teams", "", "team", names), args, report);
}

// The players come from the team file alone, so unreadable game files do not stop that list.
int toolRun::list(const toolArgs& args, std::ostream& report) {
    std::vector<std::string> names;
    if (args.listed == listSubject::players) {
        names = rosterNames(false);
        return writeTable(nameList("list-players", "Players", team().teamName, "player", names), args,
                          report);
    }
    // A game file that cannot be read, or one that holds no game identity
    // (listed as what could be read of it), would pass for a game: the list
    // names them instead.
    bool sound = true;
    // fail() is called for its message and its status is dropped: sound remembers the trouble, so
    // unreadable and damaged files are all named in one run.
    if (const std::string unreadable = unreadableGameFiles(); !unreadable.empty()) {
        fail(unreadable);
        sound = false;
    }
    gfm()->getDFList().forEach([&](const dateFileEntry& e) {
        if (!e.damaged) return;
        fail("the " + damagedGameFinding(e.path.filename().string()));
        sound = false;
    });
    if (!sound) return toolFailed;
    // The team's date list has every game's identity already.
    schedList games;
    gfm()->getDateOpntStrings(games);
    // The compact form is the one that --game names are compared in, so a line of this list can be
    // given back as an argument.
    games.forEach([&](const std::string& dateOpnt) { names.push_back(compactDateOpnt(dateOpnt)); });
    return writeTable(nameList("list-games", "Games", team().teamName, "game", names), args, report);
}
