// The command line of hooptally-report, taken apart before anything is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/reports/gameSet.h"

enum class toolReport { teamGame, seasonGames, seasonPlayers, playerSeason };

// The players choice --players names.
enum class playersChoice { all, played };

struct toolArgs {
    bool help = false;
    toolReport report = toolReport::teamGame;
    std::string team;
    std::string game;    // team-game
    std::string player;  // player-season
    std::optional<std::string> dir;
    std::optional<std::string> settings;
    std::optional<unsigned short> gameSet;  // --games
    std::vector<std::string> games;         // --game, in the order given
    std::optional<playersChoice> players;   // --players
    std::vector<std::string> playerNames;   // --player, in the order given
};

// Parses the arguments after the program name. On a bad argument returns
// nothing and puts the reason into `error`.
std::optional<toolArgs> parseToolArgs(const std::vector<std::string>& args, std::string& error);

// The text --help prints.
const char* toolUsage();
