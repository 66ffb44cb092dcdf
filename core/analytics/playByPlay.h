// What the report tool makes of a game recorded live: the play-by-play with
// the running score, the game's flow, the site's play-by-play page with the
// game-flow chart, and the audit's check of the stored values against the
// log.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/opResult.h"
#include "core/analytics/analyticsTable.h"
#include "core/analytics/seasonGames.h"
#include "core/export/seasonSite.h"
#include "core/games/scheduleItem.h"
#include "core/live/liveBox.h"
#include "core/live/liveEvent.h"

struct gameLog {
    std::string logName;  // T001G001.HTL
    std::vector<liveEvent> events;
    liveBox box;
};

// Reads the log beside `gameFile` and replays it on `roster` (display forms
// in roster order). Refused when the game has no log; failed, naming the
// line, when it cannot be read or replayed; a torn last line is left out
// with a note in the result.
opResult readGameLog(const std::filesystem::path& gameFile, const scheduleItem& game,
                     const std::vector<std::string>& roster, gameLog& out);

// A row per event: Period, the score after it (team, opponent), Side,
// Player, Event, and the play in words; the text lists it play by play.
analyticsTable playByPlayTable(const std::string& team, const scheduleItem& game, const gameLog& log);

// The points of each period and the final, lead changes, times tied, each
// side's largest lead, the runs of eight points or more, and each player's
// plus-minus.
analyticsTable flowTable(const std::string& team, const scheduleItem& game, const gameLog& log);

// The margin (team less opponent) after each scoring event, as an inline
// SVG figure with its title and its numbers.
std::string flowChartSvg(const std::string& team, const std::string& opponent,
                         const std::vector<liveEvent>& events);

// The site's page `path` of a game recorded live: the flow, the chart and
// the play-by-play; the site gives it its header and links it from the
// index.
siteMorePage playByPlayPage(const std::string& path, const std::string& team, const scheduleItem& game,
                            const gameLog& log);

// The audit's finding for a game whose stored values differ from its log
// (or whose log cannot be read); empty when they agree or it has no log.
std::string liveLogFinding(const seasonGame& game);
