// The report tool's side of games recorded live: pbp and flow read the
// game's event log and replay it on the roster; the site gets a
// play-by-play page for each game that has a log.
#include <cstdio>
#include <ostream>
#include <utility>

#include "cli/reportTool.h"
#include "cli/toolRun.h"
#include "core/analytics/playByPlay.h"
#include "core/export/seasonSite.h"

int toolRun::playByPlay(const toolArgs& args, std::ostream& report) {
    if (const int selected = selectNamedGame(args.game); selected != toolReportWritten) return selected;
    const gameFile& game = *season_->game();
    gameLog log;
    const opResult read = readGameLog(game.fileName, game.schedItem, rosterNames(false), log);
    if (read.isRefused()) return nothingToReport(read.reason().c_str());
    if (!read.ok()) return fail(read.reason());
    tell(read);
    analyticsTable table = args.report == toolReport::pbp
                               ? playByPlayTable(team().teamName, game.schedItem, log)
                               : flowTable(team().teamName, game.schedItem, log);
    return writeTable(std::move(table), args, report);
}

std::vector<siteMorePage> toolRun::playByPlayPages() {
    std::vector<siteMorePage> pages;
    TNSCollection<dateFileEntry>& entries = gfm()->getDFList();
    for (int i = 0; i < entries.getCount(); ++i) {
        std::unique_ptr<gameFile> game = gfm()->openGame(i);
        if (game->stale) continue;
        gameLog log;
        const opResult read = readGameLog(game->fileName, game->schedItem, rosterNames(false), log);
        if (read.isRefused()) continue;
        if (!read.ok()) {
            // A log that cannot be read makes no page; the audit names it.
            err_ << "hooptally-report: " << read.reason() << '\n';
            continue;
        }
        const scheduleItem& item = game->schedItem;
        char date[40];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", item.fullYearOf(), item.month, item.day);
        pages.push_back(playByPlayPage(
            "games/" + pageName(std::string(date) + ' ' + item.opponent) + "-play-by-play.html",
            team().teamName, item, log));
    }
    return pages;
}
