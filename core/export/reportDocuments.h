// The four reports as documents: the table the text report prints (the
// same cells, built by the same writer code), the heading's figures as the
// options show them, the abbreviation key when shown, and the charts of the
// report's html page.
//
// Charts (ids as the pages carry them in data-chart):
//   team-game       quarter-scores (team and opponent by quarter and
//                   overtime), the totals row against the opponent row in
//                   one chart per unit: team-against-opponent-points,
//                   -shooting (percentages) and -counts (rebounds,
//                   turnovers, fouls), points-by-player
//   season-games    points-by-game (final scores for and against, games told
//                   apart as won, lost or tied), shooting-by-game
//   player-season   points-by-game, shooting-by-game
//   season-players  per-game-by-player (points, rebounds, assists per game)
// Each draws the rows of the table: a game or player without a row has no bar.
#pragma once

#include "core/reports/playerSeasonReport.h"
#include "core/reports/reportDocument.h"
#include "core/reports/teamGameReport.h"
#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"

reportDocument tgDocument(tgOptionView options, const tgReportData& data);
reportDocument tsgDocument(tsgOptionView options, const tsgReportData& data);
reportDocument psDocument(psOptionView options, const psReportData& data);
reportDocument tsDocument(tsOptionView options, const tsReportData& data);
