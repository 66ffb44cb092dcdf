// Teams' seasons as one SQLite database (hooptally-report database), through
// libsqlite3: the stored figures in typed tables with keys and foreign keys,
// and views that work out what the reports and the analytics print.
//
// Tables (every count an INTEGER, names and texts TEXT):
//   teams           team_id, name, file
//   players         player_id, team_id, name (the display form), last_name,
//                   first_name, on_roster, data_entered (the team file's
//                   marks; NULL for a name found only in game files)
//   games           game_id, team_id, file, name (the compact date-opponent
//                   text), date (YYYY-MM-DD), opponent, home (1 or 0),
//                   category, team_q1 ... team_ot, points_for (the team's
//                   final), opponent_q1 ... opponent_ot, points_against
//   player_games    game_id, record (its place in the game file), player_id,
//                   the 16 values under their keys (quarters ...
//                   points_given_up)
//   opponent_games  game_id, the 13 values (three_pt_att ... blocked_shots,
//                   record_won, record_lost)
//   rating_weights  one row: the 17 weights under the rating table's keys
// Views, each a row per figure line with `team`, `kind` and `label` first:
//   season_players  the season players report over all games, a row per
//                   player of the team file
//   season_games    the season games report over all games, with the game's
//                   identity (date, home, category, result, points_for,
//                   points_against)
//   four_factors    the factors table over all games, a row per game and the
//                   season row
// Counts are added exactly; a quotient is the double value the reports
// round to one decimal (0 when its divisor is 0). PRAGMA user_version is
// jsonSchemaVersion.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/analytics/seasonGames.h"
#include "core/settings/reportMgr.h"
#include "core/teams/playerName.h"

struct databaseTeam {
    std::string name;
    std::string fileName;             // TEAM001.HTT
    std::vector<playerName> players;  // the team file's, in its order
    std::vector<seasonGame> games;    // date order
};

// Writes the database of `teams` to `target`: it is made in memory, then
// written to a temporary file beside the target and renamed over it, so an
// existing file is replaced whole or not at all (a link stays a link: the
// file it leads to is replaced, with its permissions).
// False, with the reason in `error`, when it could not be written.
bool writeSeasonDatabase(const std::filesystem::path& target, const std::vector<databaseTeam>& teams,
                         const ratingRecord& weights, std::string& error);
