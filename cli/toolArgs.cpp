/*
 * Turns the arguments of the report tool into a filled toolArgs, or into a message saying why they
 * are refused, and holds the usage text. parseToolArgs walks the arguments once, handing each
 * option to takeOption and collecting the rest as operands. Only then does takeOperands look the
 * report up in a static table and place its operands, after which checkOptions compares the
 * options given with what that table row allows. The helpers share one toolArgs and one
 * givenOptions, and each returns a reason on refusal and nullopt on success, the reverse of
 * parseToolArgs, where nullopt means failure.
 */
#include "cli/toolArgs.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// What a subcommand takes besides its operands.
enum optionBit : unsigned {
    // One bit covers both --games and --game, so a report takes both or neither. --settings has no
    // bit because checkOptions accepts it with every report.
    optGames = 1u << 0,        // --games, --game
    // Repeatable and single --player have separate bits: checkOptions lets --player through when
    // either is set, and limits it to one name only under optOnePlayer.
    optPlayerNames = 1u << 1,  // --player, repeatable
    optOnePlayer = 1u << 2,    // --player, once
    optPlayers = 1u << 3,      // --players
    optDir = 1u << 4,          // --dir
    optMin = 1u << 5,          // --min
    optSeason = 1u << 6,       // --season
    optOut = 1u << 7,          // --out
    optFormat = 1u << 8,       // --format
};

struct reportName {
    const char* name;
    toolReport report;
    // Counts the operands that follow the report name. For list it covers only the subject word;
    // takeOperands adds one more when that subject needs a team.
    int operands;  // after the name; -1: any number
    unsigned options;
};

// The single place that says which operands and options a report takes. A new row also needs its
// operands placed in takeOperands, where by default the first one becomes the team, and its lines
// in the usage text, which is written by hand.
const reportName reportNames[] = {
    {"team-game", toolReport::teamGame, 2, optPlayerNames | optPlayers | optDir | optFormat},
    {"season-games", toolReport::seasonGames, 1, optGames | optDir | optFormat},
    {"season-players", toolReport::seasonPlayers, 1,
     optGames | optPlayerNames | optPlayers | optDir | optFormat},
    {"player-season", toolReport::playerSeason, 2, optGames | optDir | optFormat},
    {"site", toolReport::site, 1, optDir | optOut},
    {"database", toolReport::database, -1, optDir | optOut},
    {"audit", toolReport::audit, 1, optDir | optFormat},
    {"factors", toolReport::factors, 1, optGames | optDir | optFormat},
    {"splits", toolReport::splits, 1, optOnePlayer | optDir | optFormat},
    {"career", toolReport::career, 1, optSeason | optFormat},
    {"rating", toolReport::rating, 1, optGames | optPlayerNames | optDir | optFormat},
    {"quarters", toolReport::quarters, 1, optGames | optMin | optDir | optFormat},
    {"list", toolReport::list, 1, optDir | optFormat},
    {"pbp", toolReport::pbp, 2, optDir | optFormat},
    {"flow", toolReport::flow, 2, optDir | optFormat},
};

}  // namespace

// Returns one string literal, joined from adjacent pieces, so the pointer stays valid for the
// whole run and must not be freed. Names, defaults and limits are repeated here by hand and have
// to follow the tables and checks in the rest of the code.
const char* toolUsage() {
    return "Usage: hooptally-report [--dir DIR] [--settings FILE] REPORT ARGS...\n"
           "Writes one report to standard output, exactly as the program writes a report\n"
           "file or as data, or an analytics table; or writes a team's season as a site.\n"
           "\n"
           "Reports:\n"
           "  team-game TEAM GAME        one game, a row per player\n"
           "  season-games TEAM          a row per game\n"
           "  season-players TEAM        a row per player over a set of games\n"
           "  player-season TEAM PLAYER  one player, a row per game\n"
           "  site TEAM --out DIR        a web site: DIR/index.html (both season reports),\n"
           "                             a page per game and per player with statistics\n"
           "                             and the season's audit, factors, splits and\n"
           "                             playing time\n"
           "  database [TEAM...] --out FILE\n"
           "                             the teams' seasons (all teams when none is named)\n"
           "                             as one SQLite database, replaced whole\n"
           "\n"
           "Analytics:\n"
           "  audit TEAM                 every inconsistency in the stored season, a line\n"
           "                             each; exit status 1 when it finds any\n"
           "  factors TEAM               possessions, pace, ratings and the four factors\n"
           "                             of both sides, a row per game and the season\n"
           "  splits TEAM [--player NAME]\n"
           "                             all, home, away, each category, wins, losses and\n"
           "                             the last 5 games, for the team or one player\n"
           "  career PLAYER --season DIR=TEAM...\n"
           "                             a row per season (the team TEAM in the data\n"
           "                             directory DIR), then the career\n"
           "  rating TEAM [--player NAME]\n"
           "                             each player's rating term by term\n"
           "  quarters TEAM [--min N]    quarters played, a column per game\n"
           "  list teams | list games TEAM | list players TEAM\n"
           "                             one name per line\n"
           "  pbp TEAM GAME              a game recorded live: each event with the score\n"
           "  flow TEAM GAME             its points by period, lead changes, ties, largest\n"
           "                             leads, runs of 8 points or more, plus-minus\n"
           "\n"
           "  TEAM    the team's name as stored\n"
           "  GAME    the game's date and opponent with single blanks, as the Remove Game\n"
           "          question shows it, for example \"Jan 5 Lincoln HOME\"\n"
           "  PLAYER  the player as the roster shows it, \"Last, First\"\n"
           "\n"
           "Options:\n"
           "  --dir DIR             the data directory (default: the current directory;\n"
           "                        not for career)\n"
           "  --settings FILE       the settings file (default: HTSTAT.RPT in the current\n"
           "                        directory; the built-in options when it is absent)\n"
           "  --format text|csv|tsv|json|html|xlsx\n"
           "                        the output format (default text: the printed report);\n"
           "                        csv, tsv, json and xlsx hold the table as printed with\n"
           "                        a Kind column and whole names, html is a page of its own\n"
           "  --out DIR|FILE        site: the folder of the pages (made when missing);\n"
           "                        database: the database file\n"
           "  --games all|conf|nonconf|tourn\n"
           "                        the set of games (season reports, factors, rating,\n"
           "                        quarters)\n"
           "  --game GAME           only this game (repeatable); the games are reported in\n"
           "                        the team's date order\n"
           "  --players all|played  all players, or those with any figure entered\n"
           "                        (played: team-game only)\n"
           "  --player NAME         only this player (repeatable; team-game, season-players,\n"
           "                        rating); splits: that player's splits\n"
           "  --min N               quarters: mark each game a player played fewer than N\n"
           "                        quarters in (N from 0 to 4)\n"
           "  --season DIR=TEAM     career: one season (repeatable, in the order given)\n"
           "  --help                print this text\n"
           "  --version             print the version\n"
           "\n"
           "Every other choice (headings, columns, totals, key, rating weights) comes from\n"
           "the settings file; its destinations are ignored. factors and quarters take all\n"
           "games unless told; rating takes the season players report's game choice.\n"
           "Exit status: 0 the report was written; 1 there is nothing to report (the reason\n"
           "is on standard error), or audit found a problem; 2 a bad argument, an unknown\n"
           "name or an unreadable file.\n";
}

namespace {

// Every option that takes a value; --help and --version are handled before this list is searched.
// A name added here also needs its own branch in takeOption, since the last branch there treats
// whatever is left as --player.
const char* const optionNames[] = {"--dir",    "--settings", "--games", "--game", "--players",
                                   "--player", "--format",   "--out",   "--min",  "--season"};

// The options given so far that toolArgs does not show by itself.
struct givenOptions {
    // out.format is a plain value rather than an optional, so without this flag checkOptions could
    // not tell a --format given from the default, nor could a second one be refused.
    bool format = false;
    bool out = false;
};

// Takes the value of one option into `out`; the reason when it is refused.
std::optional<std::string> takeOption(const std::string& name, const std::string& value, toolArgs& out,
                                      givenOptions& given) {
    const auto twice = [&] { return "option " + name + " given twice"; };
    if (name == "--dir" || name == "--settings") {
        // Both options follow the same rules, so a reference picks the field and the checks are
        // written once. An engaged optional marks the option as already given.
        std::optional<std::string>& slot = name == "--dir" ? out.dir : out.settings;
        if (slot) return twice();
        if (value.empty()) return "option " + name + " needs a value";
        slot = value;
    } else if (name == "--games") {
        if (out.gameSet) return twice();
        if (value == "all") {
            // Even "all" engages the optional, so an explicit --games all stays distinct from no
            // --games: it counts as given for the repeat check and still excludes --game.
            out.gameSet = gamesAll;
        } else if (value == "conf") {
            out.gameSet = gamesConference;
        } else if (value == "nonconf") {
            out.gameSet = gamesNonconference;
        } else if (value == "tourn") {
            out.gameSet = gamesTournament;
        } else {
            return "--games takes all, conf, nonconf or tourn, not \"" + value + "\"";
        }
    } else if (name == "--players") {
        if (out.players) return twice();
        if (value == "all") {
            out.players = playersChoice::all;
        } else if (value == "played") {
            out.players = playersChoice::played;
        } else {
            return "--players takes all or played, not \"" + value + "\"";
        }
    } else if (name == "--out") {
        if (given.out) return twice();
        if (value.empty()) return "option --out needs a value";
        out.out = value;
        given.out = true;
    } else if (name == "--format") {
        if (given.format) return twice();
        const std::optional<exportFormat> format = exportFormatNamed(value);
        if (!format) return "--format takes text, csv, tsv, json, html or xlsx, not \"" + value + "\"";
        out.format = *format;
        given.format = true;
    } else if (name == "--min") {
        if (out.minimum) return twice();
        // Exactly one character from 0 to 4 passes, so "04", "+2", "5" and an empty value are all
        // refused, and the subtraction below needs no overflow check: "3" gives 3. A minimum of 0
        // still counts as given.
        if (value.size() != 1 || value[0] < '0' || value[0] > '4')
            return "--min takes a number of quarters from 0 to 4, not \"" + value + "\"";
        out.minimum = value[0] - '0';
    } else if (name == "--season") {
        // Splits at the first equals sign, so the directory cannot contain one but the team can:
        // "old=A=B" gives directory "old" and team "A=B". Both halves must be non-empty. The whole
        // value is kept as a third field, and seasons stay in the order given.
        const auto eq = value.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == value.size())
            return "--season takes DIR=TEAM, not \"" + value + "\"";
        out.seasons.push_back({value.substr(0, eq), value.substr(eq + 1), value});
    } else if (name == "--game") {
        out.games.push_back(value);
    } else {
        // Reached for --player alone, because parseToolArgs has already refused names missing from
        // optionNames. Repeats are collected here without complaint; whether more than one is
        // allowed depends on the report, which may not have been read yet.
        out.playerNames.push_back(value);
    }
    return std::nullopt;
}

// The report the operands name, with its own operands taken into `out`.
std::optional<std::string> takeOperands(const std::vector<std::string>& operands, toolArgs& out,
                                        const reportName*& chosen) {
    if (operands.empty()) return "no report named";
    // On success chosen points into the static table, so it outlives this call and is never null;
    // parseToolArgs relies on that when it dereferences it.
    chosen = nullptr;
    for (const reportName& r : reportNames) {
        if (operands[0] == r.name) chosen = &r;
    }
    if (chosen == nullptr) return "unknown report \"" + operands[0] + "\"";
    out.report = chosen->report;
    out.reportName = chosen->name;
    if (chosen->operands < 0) {
        // With any number of operands there is no count to check. Naming no team leaves the list
        // empty, which the usage text describes as all teams.
        out.teams.assign(operands.begin() + 1, operands.end());
        return std::nullopt;
    }
    // The report name itself is operand 0, hence the 1. For "list games Hawks" the table gives 1 +
    // 1 = 2, the games subject raises it to 3, and the team is then read from operand 2.
    std::size_t wanted = 1 + static_cast<std::size_t>(chosen->operands);
    if (out.report == toolReport::list && operands.size() >= 2) {
        if (operands[1] == "teams") {
            out.listed = listSubject::teams;
        } else if (operands[1] == "games") {
            out.listed = listSubject::games;
            ++wanted;
        } else if (operands[1] == "players") {
            out.listed = listSubject::players;
            ++wanted;
        } else {
            return "list takes teams, games TEAM or players TEAM, not \"" + operands[1] + "\"";
        }
        // The subject joins the name so that later messages, here and in checkOptions, say "list
        // games" rather than just "list".
        out.reportName += " " + operands[1];
    }
    // Must come before the operands are read below: the exact count is what keeps operands[1] and
    // operands[2] within bounds. A bare "list" skips the subject branch above and is refused here
    // as too few.
    if (operands.size() != wanted)
        return std::string(operands.size() < wanted ? "too few" : "too many") + " arguments for " +
               out.reportName;
    switch (out.report) {
        case toolReport::career:
            // career is the one report whose first operand is a player; its teams come from the
            // --season values instead.
            out.player = operands[1];
            break;
        case toolReport::list:
            if (out.listed != listSubject::teams) out.team = operands[2];
            break;
        default:
            out.team = operands[1];
            break;
    }
    if (out.report == toolReport::teamGame || out.report == toolReport::pbp || out.report == toolReport::flow)
        out.game = operands[2];
    if (out.report == toolReport::playerSeason) out.player = operands[2];
    return std::nullopt;
}

// Whether the options given fit the report: the reason when they do not.
std::optional<std::string> checkOptions(const reportName& chosen, const toolArgs& out,
                                        const givenOptions& given) {
    // Runs after all arguments are read, so options may stand before or after the report name. The
    // first failing test decides the message.
    const unsigned takes = chosen.options;
    const auto refuse = [&](const char* option) {
        return std::string(option) + " does not apply to " + out.reportName;
    };
    if (!(takes & optGames) && (out.gameSet || !out.games.empty()))
        return refuse(out.gameSet ? "--games" : "--game");
    // Matters only for reports that take game options, since the test above has already turned
    // away the others. --game may still be repeated.
    if (out.gameSet && !out.games.empty()) return "--games and --game exclude each other";
    if (!(takes & optPlayers) && out.players) return refuse("--players");
    // Either player bit is enough here; the next line then holds splits to a single name.
    if (!(takes & (optPlayerNames | optOnePlayer)) && !out.playerNames.empty()) return refuse("--player");
    if ((takes & optOnePlayer) && out.playerNames.size() > 1) return out.reportName + " takes one --player";
    if (out.players && !out.playerNames.empty()) return "--players and --player exclude each other";
    // season-players carries the optPlayers bit, so --players all passes, but played is refused
    // here because a bit cannot express a limit on the value. An absent --players compares unequal
    // and passes.
    if (out.report == toolReport::seasonPlayers && out.players == playersChoice::played)
        return "--players played applies to team-game only";
    if (!(takes & optDir) && out.dir) return refuse("--dir");
    if (!(takes & optMin) && out.minimum) return refuse("--min");
    if (!(takes & optSeason) && !out.seasons.empty()) return refuse("--season");
    // Some options are required, not just allowed: career needs at least one --season, and site
    // and database need --out. An empty list or an unset flag is therefore an error for them.
    if ((takes & optSeason) && out.seasons.empty()) return out.reportName + " needs --season DIR=TEAM";
    if (!(takes & optFormat) && given.format) return refuse("--format");
    if (!(takes & optOut) && given.out) return refuse("--out");
    if ((takes & optOut) && !given.out)
        return out.reportName + " needs --out " + (out.report == toolReport::database ? "FILE" : "DIR");
    return std::nullopt;
}

}  // namespace

// On failure error holds the reason; on success it is left untouched. When help or version is set,
// the caller must act on that first, because the operands have been neither placed nor checked.
std::optional<toolArgs> parseToolArgs(const std::vector<std::string>& args, std::string& error) {
    toolArgs out;
    std::vector<std::string> operands;
    givenOptions given;
    bool optionsEnded = false;
    // Stores the message and yields nullopt, so each failure below is a single return statement.
    const auto bad = [&](std::string message) {
        error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" or an argument with one leading dash, such as "-x", is an operand. After a
        // bare "--" everything is, even "--help", which lets a name that begins with two dashes be
        // passed.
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
            // Returns at once, so later arguments are not looked at, though a bad option standing
            // earlier has already been refused.
            return out;
        }
        if (arg == "--version") {
            out.version = true;
            return out;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Only the first equals sign separates name from value, so "--season=old=Hawks" becomes
        // --season with "old=Hawks". "--dir=" yields an empty value, not a missing one, and so
        // does not consume the next argument.
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (std::find(std::begin(optionNames), std::end(optionNames), name) == std::end(optionNames))
            return bad("unknown option " + name);
        if (!value) {
            if (i + 1 >= args.size()) return bad("option " + name + " needs a value");
            // The next argument is taken as the value whatever it looks like, even with leading
            // dashes, and advancing i keeps the loop from reading it again.
            value = args[++i];
        }
        if (auto refused = takeOption(name, *value, out, given)) return bad(std::move(*refused));
    }
    const reportName* chosen = nullptr;
    // The operands have to be settled first: checkOptions needs the table row found here and the
    // full report name for its messages.
    if (auto refused = takeOperands(operands, out, chosen)) return bad(std::move(*refused));
    if (auto refused = checkOptions(*chosen, out, given)) return bad(std::move(*refused));
    return out;
}
