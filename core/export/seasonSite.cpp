#include "core/export/seasonSite.h"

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

std::string pageHtml(const htmlPage& page) {
    std::ostringstream os;
    writeHtmlPage(os, page);
    return os.str();
}

struct gamePage {
    std::string path;
    std::string text;  // "Jan 5 Lincoln HOME"
    std::unique_ptr<gameFile> game;
};

struct playerPage {
    std::string path;
    std::string name;  // "Last, First"
    std::unique_ptr<playerGSList> rows;
};

// Writes `html` into a temporary file of its own beside `target` and renames
// it over `target`: the page is there whole or not at all, and the old page
// stays until the new one is complete. A site folder is not a data
// directory: no lock file is put in it and nothing else there is touched.
bool replacePage(const std::filesystem::path& target, std::string_view html) {
    FileOps& ops = fileOps();
    const std::filesystem::path temp = target.parent_path() / temporaryFileName();
    std::unique_ptr<WriteFile> file = ops.createNew(temp, 0666);
    if (!file) return false;
    bool complete = ops.write(*file, html) && ops.flush(*file) && ops.fsyncFile(*file);
    complete = ops.close(*file) && complete;
    file.reset();
    if (!complete || !ops.rename(temp, target)) {
        ops.remove(temp);
        return false;
    }
    ops.fsyncDir(target.parent_path());
    return true;
}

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

htmlLink siteIndexLink(const std::string& teamName) { return {"index.html", teamName + ": season"}; }

namespace {

// What every page of one site is made from.
struct siteSource {
    const reportMgr& settings;
    const teamFile& team;
    gameFileMgr& gfm;
    ratingFunction rating;
    schedList allGames;  // every game, in date order
};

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
            games.push_back({names.take("games/", base), compactDateOpnt(dateOpnt), std::move(game)});
            break;
        }
    }
    return games;
}

// The roster players with statistics in any game, each with its page's name
// and its game rows.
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
        page.name = name;
        page.path = names.take("players/", pageName(name));
        players.push_back(std::move(page));
    });
    return players;
}

// The index: both season reports over every game and every player, and the
// links to every other page.
sitePage indexPage(siteSource& src, const TStringCollection& roster, const std::vector<gamePage>& games,
                   const std::vector<playerPage>& players, const std::vector<sitePage>& more) {
    std::map<std::string, std::string> playerPaths;
    for (const playerPage& p : players) playerPaths[p.name] = p.path;
    htmlPage index;
    index.title = src.team.teamName;
    reportDocument seasonGames;
    reportDocument seasonPlayers;
    if (src.allGames.getCount() == 0) {
        index.notes.push_back(reportNotice::noGamesForTeam);
    } else {
        tsgOptionVector tsg{};
        src.settings.tsgRpt.getTSGReport(tsg);
        tsg[tsgOpt::gameSet] = gamesAll;
        seasonGames =
            tsgDocument(tsg, gatherTSGReport(tsg, src.team.teamName, src.gfm, src.allGames, src.rating));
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
                const auto found = playerPaths.find(*roster.at(static_cast<int>(i)));
                if (found != playerPaths.end()) row.link = found->second;
            }
        }
        index.documents = {&seasonGames, &seasonPlayers};
    }
    htmlLinkList gameLinks{"Games", {}};
    for (const gamePage& g : games) gameLinks.links.push_back({g.path, g.text});
    htmlLinkList playerLinks{"Players", {}};
    for (const playerPage& p : players) playerLinks.links.push_back({p.path, p.name});
    if (!gameLinks.links.empty()) index.linkLists.push_back(gameLinks);
    if (!playerLinks.links.empty()) index.linkLists.push_back(playerLinks);
    htmlLinkList analysisLinks{"Season analysis", {}};
    for (const sitePage& page : more) analysisLinks.links.push_back({page.path, page.linkText});
    if (!analysisLinks.links.empty()) index.linkLists.push_back(analysisLinks);
    return {"index.html", pageHtml(index)};
}

// The link back to the index from a page one folder down.
std::vector<htmlLink> homeLink(const std::string& teamName) {
    return {{"../" + siteIndexLink(teamName).href, siteIndexLink(teamName).text}};
}

// A team game report (all players) per game, each linking its neighbours.
void addGamePages(siteSource& src, const std::vector<gamePage>& games, std::vector<sitePage>& pages) {
    tgOptionVector tg{};
    src.settings.gmRpt.getGameReport(tg);
    tg[tgOpt::players] = tgPlayersAll;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const gameFile& game = *games[i].game;
        std::vector<const playerRecord*> records;
        const playerRecordList* list = game.getPlayerRecList();
        for (int r = 0; list && r < list->getCount(); ++r) records.push_back(list->at(r));
        const reportDocument doc =
            tgDocument(tg, gatherTGReport(tg, src.team.teamName, game, src.gfm, records, src.rating));
        htmlPage page;
        page.title = games[i].text + " \u2014 " + src.team.teamName;
        page.nav = homeLink(src.team.teamName);
        // Pages are one folder down: a neighbour is in the same folder.
        const auto sibling = [](const std::string& path) { return path.substr(path.find('/') + 1); };
        if (i > 0) page.nav.push_back({sibling(games[i - 1].path), "Previous game"});
        if (i + 1 < games.size()) page.nav.push_back({sibling(games[i + 1].path), "Next game"});
        page.documents = {&doc};
        pages.push_back({games[i].path, pageHtml(page)});
    }
}

// A player season report (all games) per player.
void addPlayerPages(siteSource& src, const std::vector<playerPage>& players, std::vector<sitePage>& pages) {
    psOptionVector ps{};
    src.settings.psRpt.getPSReport(ps);
    ps[psOpt::gameSet] = gamesAll;
    for (const playerPage& p : players) {
        const reportDocument doc =
            psDocument(ps, gatherPSReport(src.team.teamName, p.name, *p.rows, src.rating));
        htmlPage page;
        page.title = p.name + " \u2014 " + src.team.teamName;
        page.nav = homeLink(src.team.teamName);
        page.documents = {&doc};
        pages.push_back({p.path, pageHtml(page)});
    }
}

}  // namespace

std::vector<sitePage> buildSite(const reportMgr& settings, const teamFile& team, gameFileMgr& gfm,
                                const std::vector<sitePage>& more) {
    siteSource src{settings, team, gfm, ratingWith(settings.rteRec), {}};
    gfm.getDateOpntStrings(src.allGames);
    pageNames names;
    const std::vector<gamePage> games = siteGames(src, names);
    TStringCollection roster;
    team.getPlayerNames(roster);
    const std::vector<playerPage> players = sitePlayers(src, roster, names);

    std::vector<sitePage> pages;
    pages.push_back(indexPage(src, roster, games, players, more));
    addGamePages(src, games, pages);
    addPlayerPages(src, players, pages);
    pages.insert(pages.end(), more.begin(), more.end());
    return pages;
}

bool writeSite(const std::filesystem::path& dir, const std::vector<sitePage>& pages, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto folder = [&](const fs::path& path) {
        const fs::file_status status = fs::status(path, ec);
        if (fs::exists(status)) {
            if (fs::is_directory(status)) return true;
            error = path.string() + " is not a directory";
            return false;
        }
        if (!fs::create_directories(path, ec)) {
            error = "cannot create the directory " + path.string() + ": " + ec.message();
            return false;
        }
        return true;
    };
    if (!folder(dir)) return false;
    std::set<fs::path> made;
    for (const sitePage& page : pages) {
        const fs::path target = dir / page.path;
        const fs::path parent = target.parent_path();
        if (made.insert(parent).second && !folder(parent)) return false;
        if (fs::is_directory(target, ec)) {
            error = target.string() + " is a directory";
            return false;
        }
        if (!replacePage(target, page.html)) {
            error = "cannot write " + target.string();
            return false;
        }
    }
    return true;
}
