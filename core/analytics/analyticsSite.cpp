/*
 * Builds a team's analytics pages in memory: each table is computed from the same list of games,
 * turned into its page document and rendered to a string by page(). Nothing is written to disk
 * here; the caller gets path, html and report name for each page.
 */
#include "core/analytics/analyticsSite.h"

#include <sstream>

#include "core/analytics/analyticsHtml.h"
#include "core/analytics/audit.h"
#include "core/analytics/factors.h"
#include "core/analytics/playingTime.h"
#include "core/analytics/splits.h"
#include "core/export/htmlWriter.h"

namespace {

sitePage page(const std::string& path, const std::string& team, const analyticsTable& table,
              const reportDocument* before = nullptr) {
    // The page holds pointers to its documents, so this one, and `before` from the caller, must
    // live until writeHtmlPage returns.
    const reportDocument doc = analyticsPageDocument(table);
    htmlPage html;
    html.title = team + " \u2014 " + doc.reportName;
    html.nav = {siteIndexLink(team)};
    // Goes in first, so it stands above the table.
    if (before) html.documents.push_back(before);
    html.documents.push_back(&doc);
    std::ostringstream os;
    writeHtmlPage(os, html);
    return {path, os.str(), doc.reportName};
}

}  // namespace

std::vector<sitePage> analyticsSitePages(const std::string& team, const std::vector<seasonGame>& games,
                                         const std::vector<std::string>& roster) {
    std::vector<sitePage> pages;
    const std::vector<auditFinding> findings = auditSeason(games);
    const analyticsTable audit = auditTable(team, findings);
    // Above the findings, every game checked with the number found in it,
    // so that a clean season shows what was looked at.
    reportDocument checked;
    checked.report = "audit-games";
    checked.reportName = "Games Checked";
    checked.team = team;
    checked.headingLines = {team, "Games Checked"};
    checked.columns = {tableColumn::numbers("findings", "Findings")};
    for (const seasonGame& g : games) {
        long long n = 0;
        // Findings are matched to games by label, the same text auditGame copies into each
        // finding. A game without any gets a row with 0.
        for (const auditFinding& f : findings) n += f.game == g.label ? 1 : 0;
        checked.addRow("game", g.label).cells = {tableCell::ofCount(n)};
    }
    pages.push_back(page("audit.html", team, audit, &checked));
    // With no lines to show, the page is left out altogether; the other three are added in any
    // case.
    if (const std::vector<factorsLine> lines = computeFactors(games); !lines.empty())
        pages.push_back(page("factors.html", team, factorsTable(team, "Four Factors: All Games", lines)));
    pages.push_back(
        page("splits.html", team, splitsTable(team, computeSplits(games, std::nullopt), std::nullopt)));
    pages.push_back(page("playing-time.html", team,
                         playingTimeTable(team, "Quarters Played: All Games", roster, games, std::nullopt)));
    return pages;
}
