#include "cli/toolArgs.h"

#include <string_view>

namespace {

struct reportName {
    const char* name;
    toolReport report;
    int operands;  // after TEAM
};

const reportName reportNames[] = {
    {"team-game", toolReport::teamGame, 1},
    {"season-games", toolReport::seasonGames, 0},
    {"season-players", toolReport::seasonPlayers, 0},
    {"player-season", toolReport::playerSeason, 1},
};

bool takesGames(toolReport r) { return r != toolReport::teamGame; }
bool takesPlayers(toolReport r) { return r == toolReport::teamGame || r == toolReport::seasonPlayers; }

}  // namespace

const char* toolUsage() {
    return "Usage: hooptally-report [--dir DIR] [--settings FILE] REPORT ARGS...\n"
           "Writes one report to standard output, exactly as the program writes a report file.\n"
           "\n"
           "Reports:\n"
           "  team-game TEAM GAME        one game, a row per player\n"
           "  season-games TEAM          a row per game\n"
           "  season-players TEAM        a row per player over a set of games\n"
           "  player-season TEAM PLAYER  one player, a row per game\n"
           "\n"
           "  TEAM    the team's name as stored\n"
           "  GAME    the game's date and opponent with single blanks, as the Remove Game\n"
           "          question shows it, for example \"Jan 5 Lincoln HOME\"\n"
           "  PLAYER  the player as the roster shows it, \"Last, First\"\n"
           "\n"
           "Options:\n"
           "  --dir DIR             the data directory (default: the current directory)\n"
           "  --settings FILE       the settings file (default: HTSTAT.RPT in the current\n"
           "                        directory; the built-in options when it is absent)\n"
           "  --games all|conf|nonconf|tourn\n"
           "                        the set of games of a season report\n"
           "  --game GAME           only this game (repeatable); the games are reported in\n"
           "                        the team's date order\n"
           "  --players all|played  all players, or those with any figure entered\n"
           "                        (played: team-game only)\n"
           "  --player NAME         only this player (repeatable; team-game, season-players)\n"
           "  --help                print this text\n"
           "\n"
           "Every other choice (headings, columns, totals, key, rating weights) comes from the\n"
           "settings file; its destinations are ignored.\n"
           "Exit status: 0 the report was written; 1 there is nothing to report (the reason\n"
           "is on standard error); 2 a bad argument, an unknown name or an unreadable file.\n";
}

std::optional<toolArgs> parseToolArgs(const std::vector<std::string>& args, std::string& error) {
    toolArgs out;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help") {
            out.help = true;
            return out;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--dir" && name != "--settings" && name != "--games" && name != "--game" &&
            name != "--players" && name != "--player") {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        if (name == "--dir" || name == "--settings") {
            std::optional<std::string>& slot = name == "--dir" ? out.dir : out.settings;
            if (slot) {
                error = "option " + name + " given twice";
                return std::nullopt;
            }
            if (value->empty()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            slot = *value;
        } else if (name == "--games") {
            if (out.gameSet) {
                error = "option --games given twice";
                return std::nullopt;
            }
            if (*value == "all") {
                out.gameSet = gamesAll;
            } else if (*value == "conf") {
                out.gameSet = gamesConference;
            } else if (*value == "nonconf") {
                out.gameSet = gamesNonconference;
            } else if (*value == "tourn") {
                out.gameSet = gamesTournament;
            } else {
                error = "--games takes all, conf, nonconf or tourn, not \"" + *value + "\"";
                return std::nullopt;
            }
        } else if (name == "--players") {
            if (out.players) {
                error = "option --players given twice";
                return std::nullopt;
            }
            if (*value == "all") {
                out.players = playersChoice::all;
            } else if (*value == "played") {
                out.players = playersChoice::played;
            } else {
                error = "--players takes all or played, not \"" + *value + "\"";
                return std::nullopt;
            }
        } else if (name == "--game") {
            out.games.push_back(*value);
        } else {
            out.playerNames.push_back(*value);
        }
    }

    if (operands.empty()) {
        error = "no report named";
        return std::nullopt;
    }
    const reportName* chosen = nullptr;
    for (const reportName& r : reportNames) {
        if (operands[0] == r.name) chosen = &r;
    }
    if (chosen == nullptr) {
        error = "unknown report \"" + operands[0] + "\"";
        return std::nullopt;
    }
    out.report = chosen->report;
    const std::size_t wanted = 2 + static_cast<std::size_t>(chosen->operands);
    if (operands.size() != wanted) {
        error =
            std::string(operands.size() < wanted ? "too few" : "too many") + " arguments for " + chosen->name;
        return std::nullopt;
    }
    out.team = operands[1];
    if (out.report == toolReport::teamGame) out.game = operands[2];
    if (out.report == toolReport::playerSeason) out.player = operands[2];

    if (!takesGames(out.report) && (out.gameSet || !out.games.empty())) {
        error = std::string(out.gameSet ? "--games" : "--game") + " does not apply to " + chosen->name;
        return std::nullopt;
    }
    if (out.gameSet && !out.games.empty()) {
        error = "--games and --game exclude each other";
        return std::nullopt;
    }
    if (!takesPlayers(out.report) && (out.players || !out.playerNames.empty())) {
        error = std::string(out.players ? "--players" : "--player") + " does not apply to " + chosen->name;
        return std::nullopt;
    }
    if (out.players && !out.playerNames.empty()) {
        error = "--players and --player exclude each other";
        return std::nullopt;
    }
    if (out.report == toolReport::seasonPlayers && out.players == playersChoice::played) {
        error = "--players played applies to team-game only";
        return std::nullopt;
    }
    return out;
}
