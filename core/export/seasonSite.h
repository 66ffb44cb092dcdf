// A team's season as a small web site of self-contained html pages:
//
//   index.html            a table of contents (the games, the players, the
//                         analysis pages), then the season games and season
//                         players reports (all games, all roster players),
//                         each game row and player row a link to its page
//   games/NAME.html       the team game report of each game with statistics
//                         (all players of the game, each name a link to the
//                         player's page)
//   players/NAME.html     the player season report of each player with
//                         statistics (all games), headed by the player's
//                         name, each game row dated and a link to its page
//   more pages            made elsewhere (the analytics: audit, factors,
//                         splits, playing time), linked from the index, their
//                         rows of a game or a player linked to its page
//
// Every page has the same header: the team, its season and the links to the
// index, its lists of games and players and every analysis page. Game and
// player pages link their previous and next page. Headings, columns and
// rating weights come from the settings. NAME is made of lower-case ASCII
// letters, digits and '-' (pageName); two pages of the same name are
// numbered. Links are relative, so the folder can be moved or served as it
// is.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/htmlWriter.h"
#include "core/games/gameFileMgr.h"
#include "core/reports/reportDocument.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"

struct sitePage {
    std::string path;  // relative to the site's folder: "games/2026-01-05-lincoln.html"
    std::string html;
};

// A page of the site's folder made from documents of another subsystem (an
// analysis page): its file, its link's text and the documents it shows.
struct siteMorePage {
    std::string path;      // "audit.html"
    std::string linkText;  // "Audit"
    std::vector<reportDocument> documents;
    // Markup written after the document of the same index (htmlPage).
    std::vector<std::string> afterDocument = {};
    // Linked from every page's header too, not only from the index (a
    // page of the whole season, not of one game).
    bool inHeader = true;
};

// Every page of the team's site, made in memory before anything is written;
// the pages of `more` follow, linked from the index under "Season analysis"
// and from every page's header. `season` names the season in the header
// ("2025-26"; empty: none).
std::vector<sitePage> buildSite(const reportMgr& settings, const teamFile& team, gameFileMgr& gfm,
                                const std::string& season, const std::vector<siteMorePage>& more = {});

// Writes the pages under `dir`, creating it and its games/ and players/
// folders when missing. Every destination is looked at before any page is
// written: `dir` must be a folder (or missing), each sub-folder a folder of
// its own (never a symbolic link, which would put the pages elsewhere) or
// missing, and no page's name a folder. Temporary files that a site run
// which did not end left in these folders are removed first. Each page goes
// through a temporary file of its own, registered for removal should a
// signal end the program, which gets the old page's permissions and is
// renamed over it, so no page is ever left half written; no other file of
// `dir` is touched. False, with the reason in `error`, when a destination
// is refused (nothing written) or a page cannot be written (the pages
// written before stay complete).
bool writeSite(const std::filesystem::path& dir, const std::vector<sitePage>& pages, std::string& error);

// `text` as a page name: letters and digits in lower case (a Latin letter
// with an accent as its base letter), every other run of characters one
// '-', none at either end; "page" when nothing is left.
std::string pageName(std::string_view text);
