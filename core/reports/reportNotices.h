// The notices after which a report command makes no report. The report tool
// writes the same texts to standard error, so both say one thing.
#pragma once

namespace reportNotice {

inline constexpr const char* noStatsForGame = "There are no stats entered for this game.";
inline constexpr const char* noPlayerData = "No player data is entered for this game.";
inline constexpr const char* noGamesForTeam = "There are no games entered for this team.";
inline constexpr const char* noPlayersForTeam = "There are no players entered for this team.";
inline constexpr const char* noStatsForPlayer = "There are no stats entered for this player.";
inline constexpr const char* noStatsInGames =
    "For the games selected, there are no stats entered for this player.";

}  // namespace reportNotice
