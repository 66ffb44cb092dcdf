#include "core/export/seasonSite.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "base/fileOps.h"
#include "base/safeRewrite.h"
#include "base/text.h"
#include "core/export/htmlWriter.h"
#include "core/export/reportDocuments.h"
#include "core/games/gameFile.h"
#include "core/games/seasonPass.h"
#include "core/reports/reportMakers.h"
#include "core/reports/reportNotices.h"
#include "core/reports/seasonFigures.h"

namespace {

// The letters U+00C0 to U+017F without their accents; empty for the signs
// among them (multiplication, division).
const char* const latinBases[] = {
    "a", "a", "a",  "a",  "a", "a", "ae", "c",  "e",  "e", "e", "e", "i",  "i",  "i", "i", "d", "n",
    "o", "o", "o",  "o",  "o", "",  "o",  "u",  "u",  "u", "u", "y", "th", "ss", "a", "a", "a", "a",
    "a", "a", "ae", "c",  "e", "e", "e",  "e",  "i",  "i", "i", "i", "d",  "n",  "o", "o", "o", "o",
    "o", "",  "o",  "u",  "u", "u", "u",  "y",  "th", "y", "a", "a", "a",  "a",  "a", "a", "c", "c",
    "c", "c", "c",  "c",  "c", "c", "d",  "d",  "d",  "d", "e", "e", "e",  "e",  "e", "e", "e", "e",
    "e", "e", "g",  "g",  "g", "g", "g",  "g",  "g",  "g", "h", "h", "h",  "h",  "i", "i", "i", "i",
    "i", "i", "i",  "i",  "i", "i", "ij", "ij", "j",  "j", "k", "k", "k",  "l",  "l", "l", "l", "l",
    "l", "l", "l",  "l",  "l", "n", "n",  "n",  "n",  "n", "n", "n", "n",  "n",  "o", "o", "o", "o",
    "o", "o", "oe", "oe", "r", "r", "r",  "r",  "r",  "r", "s", "s", "s",  "s",  "s", "s", "s", "s",
    "t", "t", "t",  "t",  "t", "t", "u",  "u",  "u",  "u", "u", "u", "u",  "u",  "u", "u", "u", "u",
    "w", "w", "y",  "y",  "y", "z", "z",  "z",  "z",  "z", "z", "s"};
static_assert(std::size(latinBases) == 0x180 - 0xC0);

// Gives each page a name of its own in its folder: a second "lincoln" is
// "lincoln-2".
class pageNames {
public:
    std::string take(const std::string& folder, const std::string& base) {
        std::string name = base;
        for (int n = 2; !used_.insert(folder + name).second; ++n) name = base + "-" + std::to_string(n);
        return folder + name + ".html";
    }

private:
    std::set<std::string> used_;
};

}  // namespace

std::string pageName(std::string_view text) {
    std::string name;
    bool gap = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = decodeUtf8(text, pos);
        std::string letters;
        if ((cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9'))
            letters = static_cast<char>(cp);
        else if (cp >= 'A' && cp <= 'Z')
            letters = static_cast<char>(cp - 'A' + 'a');
        else if (cp >= 0xC0 && cp < 0x180)
            letters = latinBases[cp - 0xC0];
        if (letters.empty()) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '-';
        gap = false;
        name += letters;
    }
    return name.empty() ? "page" : name;
}

namespace {

std::string pageHtml(const htmlPage& page) {
    std::ostringstream os;
    writeHtmlPage(os, page);
    return os.str();
}

struct gamePage {
    std::string path;
    std::string text;  // "Jan 5 Lincoln HOME"
    std::string dateOpnt;
    std::unique_ptr<gameFile> game;
};

struct playerPage {
    std::string path;
    std::string name;  // "Last, First"
    std::unique_ptr<playerGSList> rows;
    // The date-opponent string of the game of each row, in row order.
    std::vector<std::string> games;
};

// What every page of one site is made from.
struct siteSource {
    const reportMgr& settings;
    const teamFile& team;
    gameFileMgr& gfm;
    ratingFunction rating;
    schedList allGames;  // every game, in date order
    std::string season;
};

// ", 2025-26 season", or nothing without a dated game.
std::string seasonText(const siteSource& src) {
    return src.season.empty() ? "" : ", " + src.season + " season";
}

// The games with statistics, in date order, each with its page's name.
std::vector<gamePage> siteGames(siteSource& src, pageNames& names) {
    const TNSCollection<dateFileEntry>& entries = src.gfm.getDFList();
    std::vector<bool> taken(static_cast<std::size_t>(entries.getCount()), false);
    std::vector<gamePage> games;
    for (int s = 0; s < src.allGames.getCount(); ++s) {
        const std::string& dateOpnt = *src.allGames.at(s);
        // Two games of the same date, opponent and place are two files.
        for (int i = 0; i < entries.getCount(); ++i) {
            if (taken[static_cast<std::size_t>(i)] || entries.at(i)->dateOpnt != dateOpnt) continue;
            taken[static_cast<std::size_t>(i)] = true;
            std::unique_ptr<gameFile> game = src.gfm.openGame(i);
            if (game->stale || !game->dataEntered()) break;
            const scheduleItem& item = game->schedItem;
            char date[32];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", item.fullYearOf(), item.month, item.day);
            const std::string base = std::string(date) + "-" + pageName(item.opponent);
            games.push_back(
                {names.take("games/", base), compactDateOpnt(dateOpnt), dateOpnt, std::move(game)});
            break;
        }
    }
    return games;
}

// The roster players with statistics in any game, each with its page's name,
// its game rows and the game of each row.
std::vector<playerPage> sitePlayers(siteSource& src, const TStringCollection& roster, pageNames& names) {
    std::vector<playerPage> players;
    // One pass for all players: each game is made from its text once.
    seasonPass pass(src.gfm);
    // A player who took part in a game has statistics, whatever the team
    // file's mark says (it can be behind the game files): the rows decide.
    roster.forEach([&](const std::string& name) {
        playerPage page;
        page.rows = std::make_unique<playerGSList>();
        pass.getPlGSList(name, src.allGames, *page.rows);
        if (page.rows->getCount() == 0) return;
        // The games the rows came from, by the rule of the rows.
        src.allGames.forEach([&](const std::string& dateOpnt) {
            const gameFile* game = pass.findGame(dateOpnt);
            if (game == nullptr || game->stale) return;
            const playerRecord* record = game->getPlayerRec(name);
            if (record && record->statRec[plQuarters] != 0) page.games.push_back(dateOpnt);
        });
        page.name = name;
        page.path = names.take("players/", pageName(name));
        players.push_back(std::move(page));
    });
    return players;
}

// The first page of each date-opponent string.
std::map<std::string, std::string> gamePaths(const std::vector<gamePage>& games) {
    std::map<std::string, std::string> paths;
    for (const gamePage& g : games) paths.insert({g.dateOpnt, g.path});
    return paths;
}

std::map<std::string, std::string> playerPaths(const std::vector<playerPage>& players) {
    std::map<std::string, std::string> paths;
    for (const playerPage& p : players) paths[p.name] = p.path;
    return paths;
}

// The index's links to its own lists and the analysis pages, for a page
// `up` ("" or "../") below the site's folder; the link to `current` is
// marked as the page's own.
htmlSiteHeader siteHeader(const siteSource& src, bool games, bool players,
                          const std::vector<siteMorePage>& more, const std::string& up,
                          const std::string& current) {
    htmlSiteHeader header;
    header.team = src.team.teamName;
    if (!src.season.empty()) header.season = src.season + " season";
    const auto add = [&](const std::string& path, const std::string& text) {
        const std::string file = path.substr(0, path.find('#'));
        header.links.push_back({up + path, text, "", file == current && path.find('#') == std::string::npos});
    };
    add("index.html", "Season");
    if (games) add("index.html#games", "Games");
    if (players) add("index.html#players", "Players");
    for (const siteMorePage& page : more)
        if (page.inHeader) add(page.path, page.linkText);
    return header;
}

// A page one folder down links its neighbours in the same folder.
std::string sibling(const std::string& path) { return path.substr(path.find('/') + 1); }

// The rows of `kind` labelled by their game and linked to its page; the
// charts that named those rows by their label name them so too. `games`
// holds the date-opponent string of each such row, in row order.
void labelGameRows(reportDocument& doc, const std::string& kind, const std::vector<std::string>& games,
                   const std::map<std::string, std::string>& paths, const std::string& up) {
    std::vector<std::string> before, after;
    std::size_t k = 0;
    for (tableRow& row : doc.rows) {
        if (row.kind != kind || k >= games.size()) continue;
        before.push_back(row.label);
        row.label = compactDateOpnt(games[k]);
        after.push_back(row.label);
        if (const auto found = paths.find(games[k]); found != paths.end()) row.link = up + found->second;
        ++k;
    }
    doc.rowHeader = "Game";
    for (chartSpec& chart : doc.charts)
        if (chart.categories == before) chart.categories = after;
}

// The index: the table of contents, then both season reports over every
// game and every player, their rows linked to the pages.
sitePage indexPage(siteSource& src, const TStringCollection& roster, const std::vector<gamePage>& games,
                   const std::vector<playerPage>& players, const std::vector<siteMorePage>& more) {
    const std::map<std::string, std::string> toPlayer = playerPaths(players);
    htmlPage index;
    index.title = src.team.teamName;
    index.description = src.team.teamName + seasonText(src) +
                        ": every game and player, the season reports and the season's analysis.";
    index.site = siteHeader(src, !games.empty(), !players.empty(), more, "", "index.html");
    reportDocument seasonGames;
    reportDocument seasonPlayers;
    if (src.allGames.getCount() == 0) {
        index.notes.push_back(reportNotice::noGamesForTeam);
    } else {
        tsgOptionVector tsg{};
        src.settings.tsgRpt.getTSGReport(tsg);
        tsg[tsgOpt::gameSet] = gamesAll;
        const tsgReportData tsgData =
            gatherTSGReport(tsg, src.team.teamName, src.gfm, src.allGames, src.rating);
        seasonGames = tsgDocument(tsg, tsgData);
        std::vector<std::string> rowGames;
        for (const reportRow& game : tsgData.games) rowGames.push_back(game.dateOpnt);
        labelGameRows(seasonGames, "game", rowGames, gamePaths(games), "");
        tsOptionVector ts{};
        src.settings.tsRpt.getTSReport(ts);
        ts[tsOpt::gameSet] = gamesAll;
        ts[tsOpt::playerSet] = tsPlayersRoster;
        seasonPlayers =
            tsDocument(ts, gatherTSReport(ts, src.team.teamName, src.gfm, src.allGames, roster, src.rating));
        for (tableRow& row : seasonPlayers.rows) {
            if (row.kind != "player") continue;
            // The row's label may be cut; the roster order is the row order.
            const std::size_t i = static_cast<std::size_t>(&row - seasonPlayers.rows.data());
            if (i < static_cast<std::size_t>(roster.getCount())) {
                const auto found = toPlayer.find(*roster.at(static_cast<int>(i)));
                if (found != toPlayer.end()) row.link = found->second;
            }
        }
        index.documents = {&seasonGames, &seasonPlayers};
    }
    htmlLinkList gameLinks{"Games", {}, "games"};
    for (const gamePage& g : games) gameLinks.links.push_back({g.path, g.text});
    htmlLinkList playerLinks{"Players", {}, "players"};
    for (const playerPage& p : players) playerLinks.links.push_back({p.path, p.name});
    if (!gameLinks.links.empty()) index.linkLists.push_back(gameLinks);
    if (!playerLinks.links.empty()) index.linkLists.push_back(playerLinks);
    htmlLinkList analysisLinks{"Season analysis", {}, "analysis"};
    for (const siteMorePage& page : more) analysisLinks.links.push_back({page.path, page.linkText});
    if (!analysisLinks.links.empty()) index.linkLists.push_back(analysisLinks);
    return {"index.html", pageHtml(index)};
}

// A team game report (all players) per game, each linking its neighbours
// and its players' pages.
void addGamePages(siteSource& src, const std::vector<gamePage>& games, const std::vector<playerPage>& players,
                  const std::vector<siteMorePage>& more, std::vector<sitePage>& pages) {
    const std::map<std::string, std::string> toPlayer = playerPaths(players);
    tgOptionVector tg{};
    src.settings.gmRpt.getGameReport(tg);
    tg[tgOpt::players] = tgPlayersAll;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const gameFile& game = *games[i].game;
        std::vector<const playerRecord*> records;
        const playerRecordList* list = game.getPlayerRecList();
        for (int r = 0; list && r < list->getCount(); ++r) records.push_back(list->at(r));
        const tgReportData data = gatherTGReport(tg, src.team.teamName, game, src.gfm, records, src.rating);
        reportDocument doc = tgDocument(tg, data);
        // A player row per record, in record order: its name links the
        // player's page.
        std::size_t k = 0;
        for (tableRow& row : doc.rows) {
            if (row.kind != "player" || k >= data.players.size()) continue;
            if (const auto found = toPlayer.find(data.players[k++].label); found != toPlayer.end())
                row.link = "../" + found->second;
        }
        htmlPage page;
        page.title = games[i].text + " \u2014 " + src.team.teamName;
        page.description = doc.reportName + " of " + src.team.teamName + ": " + games[i].text +
                           (doc.title ? ", " + *doc.title : "") + ".";
        page.site = siteHeader(src, true, !players.empty(), more, "../", "");
        page.navLabel = "Games";
        if (i > 0)
            page.nav.push_back({sibling(games[i - 1].path), "Previous game: " + games[i - 1].text, "prev"});
        if (i + 1 < games.size())
            page.nav.push_back({sibling(games[i + 1].path), "Next game: " + games[i + 1].text, "next"});
        page.documents = {&doc};
        pages.push_back({games[i].path, pageHtml(page)});
    }
}

// A player season report (all games) per player, headed by the player's
// name, its rows dated and linked to their games, each page linking its
// neighbours.
void addPlayerPages(siteSource& src, const std::vector<gamePage>& games,
                    const std::vector<playerPage>& players, const std::vector<siteMorePage>& more,
                    std::vector<sitePage>& pages) {
    const std::map<std::string, std::string> toGame = gamePaths(games);
    psOptionVector ps{};
    src.settings.psRpt.getPSReport(ps);
    ps[psOpt::gameSet] = gamesAll;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const playerPage& p = players[i];
        reportDocument doc = psDocument(ps, gatherPSReport(src.team.teamName, p.name, *p.rows, src.rating));
        labelGameRows(doc, "game", p.games, toGame, "../");
        htmlPage page;
        page.title = p.name + " \u2014 " + src.team.teamName;
        page.heading = p.name;
        page.description = doc.reportName + " of " + p.name + ", " + src.team.teamName + seasonText(src) +
                           ": each game played, with the season totals and averages.";
        page.site = siteHeader(src, !games.empty(), true, more, "../", "");
        page.navLabel = "Players";
        if (i > 0)
            page.nav.push_back(
                {sibling(players[i - 1].path), "Previous player: " + players[i - 1].name, "prev"});
        if (i + 1 < players.size())
            page.nav.push_back({sibling(players[i + 1].path), "Next player: " + players[i + 1].name, "next"});
        page.documents = {&doc};
        pages.push_back({p.path, pageHtml(page)});
    }
}

// An analysis page; its rows of a game or a player with a page link that
// page.
void addMorePages(siteSource& src, const std::vector<gamePage>& games, const std::vector<playerPage>& players,
                  const std::vector<siteMorePage>& more, std::vector<sitePage>& pages) {
    std::map<std::string, std::string> toGame;
    for (const gamePage& g : games) toGame.insert({g.text, g.path});
    const std::map<std::string, std::string> toPlayer = playerPaths(players);
    for (const siteMorePage& m : more) {
        // A page one folder down reaches the others one folder up.
        const std::string up = m.path.find('/') == std::string::npos ? "" : "../";
        std::vector<reportDocument> documents = m.documents;
        for (reportDocument& doc : documents) {
            for (tableRow& row : doc.rows) {
                const std::map<std::string, std::string>* paths = row.kind == "game"     ? &toGame
                                                                  : row.kind == "player" ? &toPlayer
                                                                                         : nullptr;
                if (paths == nullptr) continue;
                if (const auto found = paths->find(row.label); found != paths->end())
                    row.link = up + found->second;
            }
        }
        htmlPage page;
        page.title = src.team.teamName + " \u2014 " + m.linkText;
        page.site = siteHeader(src, !games.empty(), !players.empty(), more, up, m.path);
        page.afterDocument = m.afterDocument;
        page.description = m.linkText + " of " + src.team.teamName + seasonText(src) + ".";
        for (const reportDocument& doc : documents) page.documents.push_back(&doc);
        pages.push_back({m.path, pageHtml(page)});
    }
}

}  // namespace

std::vector<sitePage> buildSite(const reportMgr& settings, const teamFile& team, gameFileMgr& gfm,
                                const std::string& season, const std::vector<siteMorePage>& more) {
    siteSource src{settings, team, gfm, ratingWith(settings.rteRec), {}, season};
    gfm.getDateOpntStrings(src.allGames);
    pageNames names;
    const std::vector<gamePage> games = siteGames(src, names);
    TStringCollection roster;
    team.getPlayerNames(roster);
    const std::vector<playerPage> players = sitePlayers(src, roster, names);

    std::vector<sitePage> pages;
    pages.push_back(indexPage(src, roster, games, players, more));
    addGamePages(src, games, players, more, pages);
    addPlayerPages(src, games, players, more, pages);
    addMorePages(src, games, players, more, pages);
    return pages;
}

namespace {

namespace fs = std::filesystem;

// Looks at every place the pages go before one is written: the site's
// folder and each sub-folder a folder or missing (a sub-folder that is a
// symbolic link would put the pages elsewhere), no page a folder. The
// folders to make, in order, into `missing`.
bool checkDestinations(const fs::path& dir, const std::vector<sitePage>& pages,
                       std::vector<fs::path>& missing, std::string& error) {
    std::error_code ec;
    // The site's folder is the user's to choose: a link to a folder is
    // followed.
    const fs::file_status top = fs::status(dir, ec);
    if (fs::exists(top) && !fs::is_directory(top)) {
        error = dir.string() + " is not a directory";
        return false;
    }
    if (!fs::exists(top)) missing.push_back(dir);
    std::set<fs::path> looked;
    for (const sitePage& page : pages) {
        fs::path folder = dir;
        for (const fs::path& part : fs::path(page.path).parent_path()) {
            folder /= part;
            if (!looked.insert(folder).second) continue;
            const fs::file_status status = fs::symlink_status(folder, ec);
            if (fs::is_symlink(status)) {
                error = folder.string() + " is a symbolic link";
                return false;
            }
            if (fs::exists(status) && !fs::is_directory(status)) {
                error = folder.string() + " is not a directory";
                return false;
            }
            if (!fs::exists(status)) missing.push_back(folder);
        }
        const fs::path target = dir / page.path;
        if (fs::is_directory(fs::symlink_status(target, ec))) {
            error = target.string() + " is a directory";
            return false;
        }
    }
    // Outer folders first.
    std::sort(missing.begin(), missing.end());
    return true;
}

}  // namespace

bool writeSite(const fs::path& siteDir, const std::vector<sitePage>& pages, std::string& error) {
    // "site/" is "site": the folder, not an empty name in it.
    fs::path dir = siteDir.lexically_normal();
    if (dir.filename().empty() && dir.has_parent_path() && dir != dir.root_path()) dir = dir.parent_path();
    std::vector<fs::path> missing;
    if (!checkDestinations(dir, pages, missing, error)) return false;
    std::error_code ec;
    for (const fs::path& folder : missing) {
        if (!fs::create_directories(folder, ec) && ec) {
            error = "cannot create the directory " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    // What a run that was killed left: its temporary files, never another
    // file of these folders.
    std::set<fs::path> folders = {dir};
    for (const sitePage& page : pages) folders.insert((dir / page.path).parent_path());
    for (const fs::path& folder : folders) removeDeadTemporaryFiles(folder);
    for (const sitePage& page : pages) {
        const fs::path target = dir / page.path;
        if (!replaceWholeFile(target, page.html, true)) {
            error = "cannot write " + target.string();
            return false;
        }
    }
    return true;
}
