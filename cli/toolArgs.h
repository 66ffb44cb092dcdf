// The command line of hooptally-report, taken apart before anything is read.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/export/exportWriters.h"
#include "core/reports/gameSet.h"

enum class toolReport {
    teamGame,
    seasonGames,
    seasonPlayers,
    playerSeason,
    // The season as a web site.
    site,
    // Teams' seasons as one SQLite database.
    database,
    // The analytics the program itself does not print.
    audit,
    factors,
    splits,
    career,
    rating,
    quarters,
    list,
    // A game recorded live: its play-by-play and its flow.
    pbp,
    flow,
};

// What `list` names.
enum class listSubject { teams, games, players };

// The players choice --players names.
enum class playersChoice { all, played };

// One --season DIR=TEAM of a career: `given` as typed, `dir` and `team`
// split at its first "=" (the run splits it again where a directory of
// that name exists, as a directory's name may hold "=" itself).
struct careerSeasonArg {
    std::string dir;
    std::string team;
    std::string given;
};

struct toolArgs {
    bool help = false;
    bool version = false;
    toolReport report = toolReport::teamGame;
    std::string reportName;  // as typed
    std::string team;
    std::vector<std::string> teams;  // database: the teams named (none: all)
    std::string game;                // team-game
    std::string player;              // player-season, career
    listSubject listed = listSubject::teams;
    std::optional<std::string> dir;
    std::optional<std::string> settings;
    std::optional<unsigned short> gameSet;  // --games
    std::vector<std::string> games;         // --game, in the order given
    std::optional<playersChoice> players;   // --players
    std::vector<std::string> playerNames;   // --player, in the order given
    exportFormat format = exportFormat::text;
    std::string out;                       // site --out DIR, database --out FILE
    std::optional<int> minimum;            // quarters --min
    std::vector<careerSeasonArg> seasons;  // career --season, in the order given
};

// Parses the arguments after the program name. On a bad argument returns
// nothing and puts the reason into `error`.
std::optional<toolArgs> parseToolArgs(const std::vector<std::string>& args, std::string& error);

// The text --help prints.
const char* toolUsage();
