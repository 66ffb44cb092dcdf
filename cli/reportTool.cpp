/*
 * Runs one call of the report tool from its arguments to its exit status. The settings are found
 * first, then the data directory becomes the current one, a season is made in it and the team is
 * opened, and one method gathers the chosen report into a string stream. A report reaches standard
 * output only when its method returned toolReportWritten, so a failed one leaves no half page
 * there; the site and the database go to their own place instead. Trouble in storage is told
 * through tell(), which raises storageFailed_, and the methods test that flag after they have
 * read.
 */
#include "cli/reportTool.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "base/fileOps.h"
#include "base/notice.h"
#include "base/storageResult.h"
#include "base/text.h"
#include "cli/nameHints.h"
#include "cli/toolArgs.h"
#include "cli/toolRun.h"
#include "core/analytics/analyticsSite.h"
#include "core/analytics/career.h"
#include "core/analytics/seasonDatabase.h"
#include "core/analytics/seasonGames.h"
#include "core/export/exportWriters.h"
#include "core/export/reportDocuments.h"
#include "core/export/seasonSite.h"
#include "core/reports/playerSeasonOptions.h"
#include "core/reports/reportMakers.h"
#include "core/reports/reportNotices.h"
#include "core/reports/seasonFigures.h"
#include "core/reports/teamGameOptions.h"
#include "core/reports/teamSeasonGamesOptions.h"
#include "core/reports/teamSeasonPlayersOptions.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"

namespace {

// Standard error line by line, each with its control characters replaced:
// a message may quote a name from a data file or the command line, and the
// terminal would run an escape in it.
class controlFreeLines : public std::streambuf {
public:
    explicit controlFreeLines(std::ostream& target) : target_(target) {}
    // Text after the last newline is still held at the end and is written here.
    ~controlFreeLines() override { flushLine(); }
    controlFreeLines(const controlFreeLines&) = delete;
    controlFreeLines& operator=(const controlFreeLines&) = delete;

protected:
    // No buffer is ever set for the base class, so every character comes through here and is held
    // until its line is complete. An end-of-file value carries no character and is answered with
    // success.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        line_ += traits_type::to_char_type(c);
        if (c == '\n') flushLine();
        return c;
    }
    // A flush sends an unfinished line as well, so a message without a newline does not wait.
    int sync() override {
        flushLine();
        target_.flush();
        return 0;
    }

private:
    void flushLine() {
        if (line_.empty()) return;
        target_ << replaceControlCharacters(line_, "\n");
        line_.clear();
    }

    std::ostream& target_;
    std::string line_;
};

}  // namespace

// The common end of the four reports: text writes straight from the options and data, while every
// other format first gets a document made from the same two. The data have been gathered by the
// time this is called.
template <class View, class Data, class Text, class Document>
int toolRun::writeReport(const toolArgs& args, std::ostream& report, View options, const Data& data,
                         Text text, Document document) {
    if (args.format == exportFormat::text) {
        text(report, options, data);
    } else if (std::string error; !writeDocument(report, args.format, document(options, data), error)) {
        return fail(error);
    }
    // Gathering may have met a game file that could not be read. The text is then in the stream
    // already, but the failed status keeps run() from sending it out.
    return storageFailed_ ? toolFailed : toolReportWritten;
}

toolRun::toolRun(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

// Defined here, where season is a complete type, as the pointer that owns it needs for deleting.
toolRun::~toolRun() = default;

// A notice without text is passed over entirely. An mfError notice raises storageFailed_ even when
// the result as a whole succeeded, and nothing lowers the flag again during the run.
void toolRun::tell(const opResult& result) {
    for (const notice& n : result.notices()) {
        if (n.text.empty()) continue;
        err_ << n.text << '\n';
        if (n.box == mfError) storageFailed_ = true;
    }
}

// Returns the status so that a caller can return the call itself. It does not raise
// storageFailed_: a caller that goes on after it must remember the failure on its own.
int toolRun::fail(const std::string& message) {
    err_ << "hooptally-report: " << message << '\n';
    return toolFailed;
}

int toolRun::badArgument(const std::string& message) {
    err_ << "hooptally-report: " << message << "\nTry 'hooptally-report --help'.\n";
    return toolFailed;
}

// Writes the wrong name with its likely meanings, then a command that lists the right ones, for
// example: hooptally-report --dir data list players Hawks. For a game or a player the command
// names the open team, so those two kinds need openTeam to have succeeded; the team kind does not.
int toolRun::unknownName(nameKind kind, const std::string& name, const std::vector<std::string>& names) {
    const char* what = kind == nameKind::team ? "team" : kind == nameKind::game ? "game" : "player";
    err_ << "hooptally-report: " << unknownNameText(what, name, names) << '\n';
    // dirWord_ brings its own leading blank and is empty when no directory was given.
    const std::string list = "hooptally-report" + dirWord_ + " list ";
    switch (kind) {
        case nameKind::team:
            err_ << "To list the teams: " << list << "teams\n";
            break;
        case nameKind::game:
            err_ << "Games are named by date, opponent and HOME or AWAY; to list them: " << list << "games "
                 << shellWord(team().teamName) << '\n';
            break;
        case nameKind::player:
            err_ << "Players are named \"Last, First\"; to list them: " << list << "players "
                 << shellWord(team().teamName) << '\n';
            break;
    }
    return toolFailed;
}

int toolRun::writeOut(std::string_view text) {
    out_ << text;
    // Flushed before the test, because a full disk or a closed pipe may show only when the bytes
    // leave the stream's buffer.
    out_.flush();
    if (!out_) return fail("cannot write to standard output");
    return toolReportWritten;
}

// Has a status of its own, so a script can tell an empty report from a failure.
int toolRun::nothingToReport(const char* notice) {
    err_ << notice << '\n';
    return toolNothingToReport;
}

// A settings file named on the command line has to be readable; the usual one may be absent. The
// reading here is a test, and what is kept is settingsPath_, from which startSeason makes the
// season. The path has to be settled before run() changes the directory.
bool toolRun::loadSettings(const toolArgs& args) {
    if (args.settings) {
        std::error_code ec;
        const std::filesystem::path path = std::filesystem::absolute(*args.settings, ec);
        // If no absolute path can be made, the path is kept as it was given.
        settingsPath_ = ec ? std::filesystem::path(*args.settings) : path;
        if (!reportMgr(settingsPath_).read()) {
            fail("cannot read the settings file " + *args.settings);
            return false;
        }
        return true;
    }
    const std::filesystem::path dir = currentDirectory();
    settingsPath_ = dir.empty() ? std::filesystem::path(settingsFileName) : dir / settingsFileName;
    std::error_code ec;
    // An absent file is no error; one that exists and cannot be read is.
    if (std::filesystem::exists(settingsPath_, ec) && !reportMgr(settingsPath_).read()) {
        fail("cannot read the settings file " + settingsPath_.string());
        return false;
    }
    return true;
}

void toolRun::startSeason() {
    // The tool's season is the data directory's (the current one once --dir
    // has been taken), with the settings found from where it started.
    season_ = std::make_unique<season>(".", settingsPath_);
    // The tool only reads, and its run is short: each game file is read
    // once, when the team's games are listed.
    season_->keepGameTexts(true);
    // Problems met while games are read come back through this call, and tell() turns them into
    // storageFailed_. That is how readGames and the reports learn of them. The callback holds
    // this, so the toolRun must stay where it is as long as its season lives.
    season_->tellUnreadableGames([this](const notice& n) { tell(opResult::failed(n.text, n.file, n.box)); });
}

// For the callers that have found unreadableFiles not empty. Two files give "cannot read the team
// files a, b", one gives "cannot read the team file a".
std::string toolRun::unreadableTeamFiles(const teamFileMgr& teams) {
    std::string names;
    for (const std::string& f : teams.unreadableFiles) names += (names.empty() ? "" : ", ") + f;
    return "cannot read the team file" + std::string(teams.unreadableFiles.size() > 1 ? "s " : " ") + names;
}

// An empty text means that every listed game file could be read; the callers test for that and do
// not look at the flags themselves.
std::string toolRun::unreadableGameFiles() {
    std::vector<std::string> files;
    gfm()->getDFList().forEach([&](const dateFileEntry& e) {
        if (e.unreadable) files.push_back(e.path.filename().string());
    });
    if (files.empty()) return {};
    std::string names;
    for (const std::string& f : files) names += (names.empty() ? "" : ", ") + f;
    return "cannot read the game file" + std::string(files.size() > 1 ? "s " : " ") + names;
}

// The name must match exactly, letter case included, and the first file that holds it is taken.
// Unreadable team files matter only when the name was not found, so one bad file does not stop the
// reports of the other teams.
int toolRun::openTeam(const std::string& team) {
    // The season's own lists: the directory is read once for the run.
    teamFileMgr& teams = season_->teams();
    TNSCollection<teamNameFile>* files = teams.nameFileList();
    const teamNameFile* found = nullptr;
    for (int i = 0; i < files->getCount() && found == nullptr; ++i) {
        if (files->at(i)->name == team) found = files->at(i);
    }
    if (found == nullptr) {
        // The team may be in a file that cannot be read: that file is named.
        if (!teams.unreadableFiles.empty())
            return fail(unreadableTeamFiles(teams) + " (looking for the team \"" + team + "\")");
        std::vector<std::string> names;
        for (int i = 0; i < files->getCount(); ++i) names.push_back(files->at(i)->name);
        return unknownName(nameKind::team, team, names);
    }
    const opResult opened = season_->selectTeamFile(found->fileName);
    tell(opened);
    // Both are tested: opening may succeed and still bring an error notice, and only tell() has
    // seen that.
    if (!opened.ok() || storageFailed_) return toolFailed;
    return toolReportWritten;
}

// Named games come first, then the set given as an argument, then the stored one. The reports put
// the result back into their options, so a report on named games is marked as one on selected
// games.
unsigned short toolRun::chosenGameSet(const toolArgs& args, unsigned short stored) {
    if (!args.games.empty()) return gamesSelected;
    if (args.gameSet) return *args.gameSet;
    return stored;
}

// Fills chosen for the season reports, either with the whole set or with the named games found in
// it. On false the message has been written. The set is expected to come from chosenGameSet, which
// gives gamesSelected whenever there are names.
bool toolRun::gameList(const toolArgs& args, unsigned short gameSet, schedList& chosen) {
    schedList games;
    getGameSetStrings(*gfm(), gameSet, games);
    if (args.games.empty()) {
        // The settings can say that games are selected, but the names have to come from the
        // command line.
        if (isSelectGameSet(gameSet)) {
            badArgument("the settings choose selected games: name them with --game");
            return false;
        }
        for (int i = 0; i < games.getCount(); ++i) chosen.insert(*games.at(i));
        return true;
    }
    std::set<std::string> wanted;
    for (const std::string& name : args.games) {
        bool known = false;
        for (int i = 0; i < games.getCount(); ++i) {
            // Both sides are made compact, so the stored form and the form printed by the game
            // list both match.
            if (compactDateOpnt(*games.at(i)) == compactDateOpnt(name)) known = true;
        }
        if (!known) {
            std::vector<std::string> names;
            games.forEach([&](const std::string& dateOpnt) { names.push_back(compactDateOpnt(dateOpnt)); });
            unknownName(nameKind::game, name, names);
            return false;
        }
        wanted.insert(compactDateOpnt(name));
    }
    // Walks the season's games and not the wanted names, so that chosen gets the strings as
    // stored, which the later lookups in the game files go by.
    for (int i = 0; i < games.getCount(); ++i) {
        if (wanted.count(compactDateOpnt(*games.at(i))) != 0) chosen.insert(*games.at(i));
    }
    return true;
}

// Makes the named game the season's current one, which teamGame and playByPlay then take from
// season_->game().
int toolRun::selectNamedGame(const std::string& name) {
    TNSCollection<dateFileEntry>& entries = gfm()->getDFList();
    int found = -1;
    // The search runs over the date list because selectGame takes a position in that list; the
    // first match is used.
    for (int i = 0; i < entries.getCount() && found < 0; ++i) {
        if (compactDateOpnt(entries.at(i)->dateOpnt) == compactDateOpnt(name)) found = i;
    }
    if (found < 0) {
        std::vector<std::string> names;
        schedList games;
        gfm()->getDateOpntStrings(games);
        games.forEach([&](const std::string& dateOpnt) { names.push_back(compactDateOpnt(dateOpnt)); });
        return unknownName(nameKind::game, name, names);
    }
    const opResult selected = season_->selectGame(found);
    tell(selected);
    if (storageFailed_ || !selected.ok()) return toolFailed;
    return toolReportWritten;
}

int toolRun::teamGame(const toolArgs& args, std::ostream& report) {
    if (const int selected = selectNamedGame(args.game); selected != toolReportWritten) return selected;
    const gameFile& game = *season_->game();
    // Tested before the options are read, since no choice of players can give a report without
    // statistics.
    if (!game.dataEntered()) return nothingToReport(reportNotice::noStatsForGame);

    tgOptionVector options{};
    settings().gmRpt.getGameReport(options);
    // The stored choice is overruled by the players argument, and that one by players named one by
    // one.
    unsigned short choice = options[tgOpt::players];
    if (args.players) choice = *args.players == playersChoice::all ? tgPlayersAll : tgPlayersPlayed;
    if (!args.playerNames.empty()) choice = tgPlayersSelected;

    // These point into the game's own records, so the game has to stay selected until the report
    // is written.
    std::vector<const playerRecord*> players;
    const playerRecordList* records = game.getPlayerRecList();
    if (choice == tgPlayersAll) {
        for (int i = 0; i < records->getCount(); ++i) players.push_back(records->at(i));
    } else if (choice == tgPlayersPlayed) {
        players = game.playersWhoPlayed();
        if (players.empty()) return nothingToReport(reportNotice::noPlayerData);
    } else {
        if (args.playerNames.empty())
            return badArgument("the settings choose selected players: name them with --player");
        std::set<std::string> wanted;
        for (const std::string& name : args.playerNames) {
            // Names are sought among this game's records and not in the roster, so the hint offers
            // just the players this game has.
            if (records->findPlayerRec(name) == nullptr) {
                std::vector<std::string> names;
                for (int i = 0; i < records->getCount(); ++i) names.push_back(records->at(i)->name->fullName);
                return unknownName(nameKind::player, name, names);
            }
            wanted.insert(name);
        }
        // Walking the records keeps their order and takes a player named twice once.
        for (int i = 0; i < records->getCount(); ++i) {
            if (wanted.count(records->at(i)->name->fullName) != 0) players.push_back(records->at(i));
        }
    }
    // The options must carry the choice really used before the view and the data are made from
    // them.
    options[tgOpt::players] = choice;
    return writeReport(
        args, report, tgOptionView(options),
        gatherTGReport(options, team().teamName, game, *gfm(), players, ratingWith(settings().rteRec)),
        writeTGReport, tgDocument);
}

int toolRun::seasonGames(const toolArgs& args, std::ostream& report) {
    // A team without games is answered here with a plain notice, before the stored game set could
    // lead to a complaint about missing names.
    if (gfm()->getScheduleList().getCount() == 0) return nothingToReport(reportNotice::noGamesForTeam);
    tsgOptionVector options{};
    settings().tsgRpt.getTSGReport(options);
    const unsigned short gameSet = chosenGameSet(args, options[tsgOpt::gameSet]);
    schedList games;
    if (!gameList(args, gameSet, games)) return toolFailed;
    // Put back because the stored set may have been overruled by the arguments.
    options[tsgOpt::gameSet] = gameSet;
    return writeReport(
        args, report, tsgOptionView(options),
        gatherTSGReport(options, team().teamName, *gfm(), games, ratingWith(settings().rteRec)),
        writeTSGReport, tsgDocument);
}

int toolRun::seasonPlayers(const toolArgs& args, std::ostream& report) {
    if (gfm()->getScheduleList().getCount() == 0) return nothingToReport(reportNotice::noGamesForTeam);
    tsOptionVector options{};
    settings().tsRpt.getTSReport(options);
    const unsigned short gameSet = chosenGameSet(args, options[tsOpt::gameSet]);
    unsigned short playerSet = options[tsOpt::playerSet];
    // Either value of the players argument means the roster in this report; players named one by
    // one overrule it.
    if (args.players) playerSet = tsPlayersRoster;
    if (!args.playerNames.empty()) playerSet = tsPlayersSelected;

    schedList games;
    if (!gameList(args, gameSet, games)) return toolFailed;
    TStringCollection roster;
    team().getPlayerNames(roster);
    TStringCollection names;
    if (playerSet == tsPlayersRoster) {
        team().getPlayerNames(names);
    } else {
        if (args.playerNames.empty())
            return badArgument("the settings choose selected players: name them with --player");
        for (const std::string& name : args.playerNames) {
            int index = 0;
            // search() needs the sorted roster and also gives a position, which is not used here.
            // The hint gets the names in roster order instead.
            if (!roster.search(name, index)) return unknownName(nameKind::player, name, rosterNames(false));
            names.insert(name);
        }
    }
    options[tsOpt::gameSet] = gameSet;
    options[tsOpt::playerSet] = playerSet;
    return writeReport(
        args, report, tsOptionView(options),
        gatherTSReport(options, team().teamName, *gfm(), games, names, ratingWith(settings().rteRec)),
        writeTSReport, tsDocument);
}

// Checks from the general to the particular, so that the message fits the cause: no players, an
// unknown player, no statistics at all, none in the chosen games.
int toolRun::playerSeason(const toolArgs& args, std::ostream& report) {
    TStringCollection roster;
    team().getPlayerNames(roster);
    if (roster.getCount() == 0) return nothingToReport(reportNotice::noPlayersForTeam);
    int index = 0;
    if (!roster.search(args.player, index))
        return unknownName(nameKind::player, args.player, rosterNames(false));
    // The player's records in the game files say whether there are
    // statistics: the team file's mark can be behind them.
    const playerName* entry = team().findPlayer(std::string_view(args.player));
    if (entry == nullptr || !gfm()->statsEntered(*entry))
        return nothingToReport(reportNotice::noStatsForPlayer);

    psOptionVector options{};
    settings().psRpt.getPSReport(options);
    const unsigned short gameSet = chosenGameSet(args, options[psOpt::gameSet]);
    schedList games;
    if (!gameList(args, gameSet, games)) return toolFailed;
    playerGSList rows;
    gfm()->getPlGSList(args.player, games, rows);
    // Must come before the row count: an unreadable game file can be the reason that there are no
    // rows, and that is a failure, not an empty report.
    if (storageFailed_) return toolFailed;
    if (rows.getCount() == 0) return nothingToReport(reportNotice::noStatsInGames);
    options[psOpt::gameSet] = gameSet;
    return writeReport(args, report, psOptionView(options),
                       gatherPSReport(team().teamName, args.player, rows, ratingWith(settings().rteRec)),
                       writePSReport, psDocument);
}

// dir was made absolute before the data directory was entered. All pages are built in memory
// first.
int toolRun::site(const std::filesystem::path& dir) {
    std::vector<seasonGame> games;
    if (!readGames(games)) return toolFailed;
    std::vector<siteMorePage> more = analyticsSitePages(team().teamName, games, rosterNames(false));
    for (siteMorePage& page : playByPlayPages()) more.push_back(std::move(page));
    const std::vector<sitePage> pages = buildSite(settings(), team(), *gfm(), seasonYears(games), more);
    // Last stop before anything is written: a game that could not be read leaves the site's folder
    // as it was.
    if (storageFailed_) return toolFailed;
    std::string error;
    if (!writeSite(dir, pages, error)) return fail(error);
    return toolReportWritten;
}

// Without named teams it takes every team of the directory, and a team file that cannot be read
// ends the run, since the database would lack that team unnoticed. With named teams openTeam alone
// judges each of them.
int toolRun::database(const toolArgs& args, const std::filesystem::path& file) {
    std::vector<std::string> names = args.teams;
    if (names.empty()) {
        teamFileMgr& teams = season_->teams();
        teams.nameList()->forEach([&](const std::string& name) { names.push_back(name); });
        if (storageFailed_) return toolFailed;
        if (!teams.unreadableFiles.empty()) return fail(unreadableTeamFiles(teams));
    }
    std::vector<databaseTeam> teams;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // A team named twice is stored once.
        if (!seen.insert(name).second) continue;
        if (const int opened = openTeam(name); opened != toolReportWritten) return opened;
        // The reference is good for this round only: the next emplace_back may move the elements.
        // The players are copied because the next openTeam changes what team() gives.
        databaseTeam& t = teams.emplace_back();
        t.name = team().teamName;
        t.fileName = team().teamFileName;
        team().roster->forEach([&](const playerName& p) { t.players.push_back(p); });
        if (!readGames(t.games)) return toolFailed;
    }
    std::string error;
    if (!writeSeasonDatabase(file, teams, settings().rteRec, error)) return fail(error);
    return toolReportWritten;
}

// The order of the steps matters: the output place, the settings and startDir_ are taken while the
// process is still in its starting directory, and the season is made after the move because it is
// made on the current directory.
int toolRun::run(const std::vector<std::string>& argList) {
    std::string error;
    const std::optional<toolArgs> args = parseToolArgs(argList, error);
    if (!args) return badArgument(error);
    if (args->help) return writeOut(toolUsage());
    if (args->version) return writeOut(std::string("hooptally-report ") + HOOPTALLY_VERSION + '\n');
    // --out names a place from where the tool was started, like --settings.
    std::filesystem::path siteDir;
    // siteDir is the folder of the site or the file of the database, whichever is asked for.
    if (args->report == toolReport::site || args->report == toolReport::database) {
        std::error_code ec;
        siteDir = std::filesystem::absolute(args->out, ec);
        if (ec) return fail("cannot use " + args->out + ": " + ec.message());
    }
    // The settings are found from the directory the tool was started in.
    if (!loadSettings(*args)) return toolFailed;
    // career needs this later to find each season's directory, after the process has moved.
    startDir_ = currentDirectory();
    if (args->dir) dirWord_ = " --dir " + shellWord(*args->dir);
    if (args->dir) {
        std::error_code ec;
        std::filesystem::current_path(*args->dir, ec);
        if (ec) return fail("cannot use the data directory " + *args->dir);
    }
    startSeason();
    // The report is gathered whole before it is written: its room is made
    // once for a full team's page, where a growing buffer was copied each
    // time it doubled.
    std::string room;
    // 96 shifted left by 10 is 98304 bytes.
    room.reserve(std::size_t{96} << 10);
    std::ostringstream report(std::move(room));
    int status = toolFailed;
    if (args->report == toolReport::database) return database(*args, siteDir);
    // career opens a team for each season itself and the list of teams needs none. Every other
    // report that gets this far passes through openTeam in the last condition, before the switch.
    if (args->report == toolReport::career) {
        status = career(*args, report);
    } else if (args->report == toolReport::list && args->listed == listSubject::teams) {
        status = listTeams(*args, report);
    } else if (const int opened = openTeam(args->team); opened != toolReportWritten) {
        return opened;
    }
    switch (args->report) {
        case toolReport::teamGame:
            status = teamGame(*args, report);
            break;
        case toolReport::seasonGames:
            status = seasonGames(*args, report);
            break;
        case toolReport::seasonPlayers:
            status = seasonPlayers(*args, report);
            break;
        case toolReport::playerSeason:
            status = playerSeason(*args, report);
            break;
        case toolReport::site:
            return site(siteDir);
        // These are done already; without the two cases the default branch would hand them to
        // analytics().
        case toolReport::career:
        case toolReport::database:
            break;
        case toolReport::list:
            // The list of teams has set its status above, which must not be overwritten.
            if (args->listed != listSubject::teams) status = list(*args, report);
            break;
        default:
            status = analytics(*args, report);
            break;
    }
    if (status != toolReportWritten) return status;
    // The text holds names from the data files: none of their control
    // characters reaches the terminal (the data formats make their own
    // fields safe; xlsx is bytes of a file).
    const int written = args->format == exportFormat::text
                            ? writeOut(replaceControlCharacters(report.view(), "\n"))
                            : writeOut(report.view());
    // The audit gates a script: its findings are its report, and the
    // status says that it found some.
    return written == toolReportWritten && problemsFound_ ? toolNothingToReport : written;
}

// The declaration order counts: run writes to safeErr, which writes to lines, so they have to be
// destroyed in the reverse order. The exit status is run()'s own, and the flush brings out the
// last messages before it is returned.
int runReportTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    controlFreeLines lines(err);
    std::ostream safeErr(&lines);
    toolRun run(out, safeErr);
    const int status = run.run(args);
    safeErr.flush();
    return status;
}
