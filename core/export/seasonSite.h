// A team's season as a small web site of self-contained html pages:
//
//   index.html            the season games and season players reports (all
//                         games, all roster players), linking every page
//   games/NAME.html       the team game report of each game with statistics
//                         (all players of the game)
//   players/NAME.html     the player season report of each player with
//                         statistics (all games)
//   more pages            made elsewhere (the analytics: audit, factors,
//                         splits, playing time), linked from the index
//
// Headings, columns and rating weights come from the settings. NAME is made
// of lower-case ASCII letters, digits and '-' (pageName); two pages of the
// same name are numbered. Links are relative, so the folder can be moved or
// served as it is.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/htmlWriter.h"
#include "core/games/gameFileMgr.h"
#include "core/settings/reportMgr.h"
#include "core/teams/teamFile.h"

struct sitePage {
    std::string path;  // relative to the site's folder: "games/2026-01-05-lincoln.html"
    std::string html;
    std::string linkText = {};  // a page of `more`: its link on the index ("Audit")
};

// The index's link to the team's season, for a page in the site's folder.
htmlLink siteIndexLink(const std::string& teamName);

// Every page of the team's site, made in memory before anything is written;
// the pages of `more` (in the site's folder) follow, linked from the index
// under "Season analysis".
std::vector<sitePage> buildSite(const reportMgr& settings, const teamFile& team, gameFileMgr& gfm,
                                const std::vector<sitePage>& more = {});

// Writes the pages under `dir`, creating it and its games/ and players/
// folders when missing. Each page goes through a temporary file renamed
// over it, so no page is ever left half written; no other file of `dir` is
// touched. False, with the reason in `error`, when `dir` names something
// that is not a folder or a page cannot be written (the pages written
// before stay complete).
bool writeSite(const std::filesystem::path& dir, const std::vector<sitePage>& pages, std::string& error);

// `text` as a page name: letters and digits in lower case (a Latin letter
// with an accent as its base letter), every other run of characters one
// '-', none at either end; "page" when nothing is left.
std::string pageName(std::string_view text);
