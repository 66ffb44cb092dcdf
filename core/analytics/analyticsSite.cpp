/*
 * Builds the analytics pages of a site from games already read, and hands back documents with
 * their paths. Each table passes through one helper that makes it a page. The audit runs once, and
 * its findings serve both its own table and the count per game above it.
 */
#include "core/analytics/analyticsSite.h"

#include "core/analytics/analyticsHtml.h"
#include "core/analytics/audit.h"
#include "core/analytics/factors.h"
#include "core/analytics/playingTime.h"
#include "core/analytics/splits.h"

namespace {

siteMorePage page(const std::string& path, const analyticsTable& table,
                  const reportDocument* before = nullptr) {
    siteMorePage more;
    more.path = path;
    // The link text below comes from the last document, so what stands above the table has to go
    // in first: audit.html is linked as "Audit", not "Games Checked".
    if (before) more.documents.push_back(*before);
    more.documents.push_back(analyticsPageDocument(table));
    more.linkText = more.documents.back().reportName;
    return more;
}

}  // namespace

std::vector<siteMorePage> analyticsSitePages(const std::string& team, const std::vector<seasonGame>& games,
                                             const std::vector<std::string>& roster) {
    std::vector<siteMorePage> pages;
    const std::vector<auditFinding> findings = auditSeason(games);
    // auditTable moves the texts out of the findings it is given; it gets a copy here, as the
    // counts below still need the game names.
    const analyticsTable audit = auditTable(team, findings);
    // Above the findings, every game checked with the number found in it,
    // so that a clean season shows what was looked at.
    reportDocument checked;
    checked.report = "audit-games";
    checked.reportName = "Games Checked";
    checked.team = team;
    checked.headingLines = {team, "Games Checked"};
    checked.columns = {tableColumn::numbers("findings", "Findings")};
    checked.rowHeader = "Game";
    for (const seasonGame& g : games) {
        long long n = 0;
        for (const auditFinding& f : findings) n += f.game == g.label ? 1 : 0;
        checked.addRow("game", g.label).cells = {tableCell::ofCount(n)};
    }
    pages.push_back(page("audit.html", audit, &checked));
    if (const std::vector<factorsLine> lines = computeFactors(games); !lines.empty())
        pages.push_back(page("factors.html", factorsTable(team, "Four Factors: All Games", lines)));
    pages.push_back(page("splits.html", splitsTable(team, computeSplits(games, std::nullopt), std::nullopt)));
    pages.push_back(page("playing-time.html",
                         playingTimeTable(team, "Quarters Played: All Games", roster, games, std::nullopt)));
    return pages;
}
