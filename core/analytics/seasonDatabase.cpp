/*
 * Writes teams, players, games and their statistics as one SQLite file, with views that work out
 * the season reports in SQL. The string functions build the schema and the views; databaseMaker
 * runs them and fills the tables through prepared statements. writeSeasonDatabase drives it all:
 * it sets `lib`, which everything else calls through, builds the database in memory, serializes it
 * and only then touches the target. The inserts name no columns, so the column order in schema(),
 * the value counts and the bind positions in make() must agree.
 */
#include "core/analytics/seasonDatabase.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "base/fileOps.h"
#include "base/safeRewrite.h"
#include "core/analytics/ratingTerms.h"
#include "core/export/dataLibraries.h"
#include "core/export/exportWriters.h"
#include "core/reports/reportDocument.h"

namespace {

// The library's functions, loaded by writeSeasonDatabase before anything
// else here.
const sqliteLibrary* lib = nullptr;

// The 16 values of a player record and the 13 of the opponent, under their
// keys, in the order of the files.
constexpr std::array<const char*, statRecSize> statKeys = {
    "quarters",  "three_pt_att",  "three_pt_made", "two_pt_att",     "two_pt_made", "ft_att",
    "ft_made",   "off_reb",       "def_reb",       "fouls",          "assists",     "steals",
    "turnovers", "blocked_shots", "charges_taken", "points_given_up"};
// The order matters twice: make() binds value k of the opponent's record to the column of key k,
// and anyOpponentValue tests a leading run of these keys, so the two record_ keys have to stay
// last.
constexpr std::array<const char*, opntRecSize> opponentKeys = {
    "three_pt_att", "three_pt_made", "two_pt_att", "two_pt_made",   "ft_att",     "ft_made",    "off_reb",
    "def_reb",      "fouls",         "turnovers",  "blocked_shots", "record_won", "record_lost"};
// Each side of a game has these five columns and then its total, which makes the six values per
// side that make() binds.
constexpr std::array<const char*, 5> quarterNames = {"q1", "q2", "q3", "q4", "ot"};
// Rows of player_games an insert takes at most (its values stay far below
// SQLite's limit of bound values).
constexpr std::size_t recordsPerInsert = 32;

// Every column starts with its own comma, so the result can only follow an earlier column: with
// "team_" and "q1" it begins ",\n    team_q1".
std::string columns(const char* prefix, std::span<const char* const> keys, const char* type) {
    std::string out;
    for (const char* key : keys) out += std::string(",\n    ") + prefix + key + ' ' + type;
    return out;
}

// The order of the columns is the order in which make() binds. In players, the columns after name
// may be NULL, for somebody known only from a game's record. player_games is keyed by game and
// record number and not by player, so two records of one name in a game do not collide. A team
// name given twice breaks the UNIQUE rule, and the whole database fails with it.
std::string schema() {
    std::string weights;
    for (const std::string& key : ratingTermKeys())
        weights += std::string(weights.empty() ? "\n    " : ",\n    ") + key + " INTEGER NOT NULL";
    return "CREATE TABLE teams (\n"
           "    team_id INTEGER PRIMARY KEY,\n"
           "    name TEXT NOT NULL UNIQUE,\n"
           "    file TEXT NOT NULL\n"
           ");\n"
           "CREATE TABLE players (\n"
           "    player_id INTEGER PRIMARY KEY,\n"
           "    team_id INTEGER NOT NULL REFERENCES teams (team_id),\n"
           "    name TEXT NOT NULL,\n"
           "    last_name TEXT,\n"
           "    first_name TEXT,\n"
           "    on_roster INTEGER,\n"
           "    data_entered INTEGER,\n"
           "    UNIQUE (team_id, name)\n"
           ");\n"
           "CREATE TABLE games (\n"
           "    game_id INTEGER PRIMARY KEY,\n"
           "    team_id INTEGER NOT NULL REFERENCES teams (team_id),\n"
           "    file TEXT NOT NULL,\n"
           "    name TEXT NOT NULL,\n"
           "    date TEXT NOT NULL,\n"
           "    opponent TEXT NOT NULL,\n"
           "    home INTEGER NOT NULL CHECK (home IN (0, 1)),\n"
           "    category TEXT NOT NULL CHECK (category IN ('conference', 'nonconference', 'tournament'))" +
           columns("team_", quarterNames, "INTEGER NOT NULL") + ",\n    points_for INTEGER NOT NULL" +
           columns("opponent_", quarterNames, "INTEGER NOT NULL") +
           ",\n    points_against INTEGER NOT NULL,\n"
           "    UNIQUE (team_id, file)\n"
           ");\n"
           "CREATE TABLE player_games (\n"
           "    game_id INTEGER NOT NULL REFERENCES games (game_id),\n"
           "    record INTEGER NOT NULL,\n"
           "    player_id INTEGER NOT NULL REFERENCES players (player_id)" +
           columns("", statKeys, "INTEGER NOT NULL") +
           ",\n    PRIMARY KEY (game_id, record)\n"
           ") WITHOUT ROWID;\n"
           "CREATE TABLE opponent_games (\n"
           "    game_id INTEGER PRIMARY KEY REFERENCES games (game_id)" +
           columns("", opponentKeys, "INTEGER NOT NULL") +
           "\n);\n"
           "CREATE TABLE rating_weights (" +
           weights + "\n);\n";
}

// a / b as a double, 0 when b is 0; pct the same times 100, in the order
// the reports work it out (a / b first).
std::string ratio(const std::string& a, const std::string& b) {
    // The cast keeps SQLite from dividing integers, which would make 3 / 8 a 0 instead of 0.375.
    // NULLIF turns a divisor of 0 into NULL, the quotient becomes NULL as well, and IFNULL makes
    // that 0.0. Both arguments land inside a call's parentheses, so they may be sums themselves.
    return "IFNULL(CAST(" + a + " AS REAL) / NULLIF(" + b + ", 0), 0.0)";
}
std::string pct(const std::string& a, const std::string& b) { return "(" + ratio(a, b) + " * 100.0)"; }

// The sums of a player's or the team's values, as `alias`.key.
std::string sums(const char* alias) {
    // SUM over nothing but NULLs is NULL, which is what a left join leaves for a player or game
    // without records; COALESCE makes it 0. Each sum keeps its key as its name, since derived(),
    // shooting() and rating() look the columns up by it.
    std::string out;
    for (const char* key : statKeys)
        out += std::string(",\n        COALESCE(SUM(") + alias + "." + key + "), 0) AS " + key;
    return out;
}

// Points, field goals and rebounds beside the sums of `from`.
std::string derived(const char* from) {
    // Needs all the sums under their plain keys in `from`; the callers put the text into
    // parentheses as the body of the common table `f`, which shooting() and rating() then read.
    return std::string(
               "SELECT *, 3 * three_pt_made + 2 * two_pt_made + ft_made AS points,\n"
               "        three_pt_att + two_pt_att AS fg_att, three_pt_made + two_pt_made AS fg_made,\n"
               "        off_reb + def_reb AS rebounds FROM ") +
           from;
}

// The rating of the sums `f` under the weights `w`.
std::string rating() {
    // Figure k is multiplied by the weight column of key k, so this list must keep the order of
    // ratingTermKeys and of ratingQuantities. The text starts "(w.three_pt_made_term *
    // f.three_pt_made + ", and the query around it has to supply both `w` and `f`.
    const std::vector<std::string>& w = ratingTermKeys();
    const std::string figures[] = {"f.three_pt_made",  "(f.three_pt_att - f.three_pt_made)",
                                   "f.two_pt_made",    "(f.two_pt_att - f.two_pt_made)",
                                   "f.ft_made",        "(f.ft_att - f.ft_made)",
                                   "f.points",         "f.off_reb",
                                   "f.def_reb",        "f.rebounds",
                                   "f.fouls",          "f.assists",
                                   "f.steals",         "f.turnovers",
                                   "f.blocked_shots",  "f.charges_taken",
                                   "f.points_given_up"};
    std::string out;
    for (std::size_t k = 0; k < w.size(); ++k) out += (k ? " + " : "") + ("w." + w[k] + " * " + figures[k]);
    return "(" + out + ")";
}

// The shooting columns of the sums `f`, as the season reports show them.
std::string shooting() {
    // Percentages are on a scale of 100 and are 0.0 without attempts: 3 of 8 gives 37.5.
    return "f.three_pt_att, f.three_pt_made, " + pct("f.three_pt_made", "f.three_pt_att") +
           " AS three_pt_pct,\n    f.two_pt_att, f.two_pt_made, " + pct("f.two_pt_made", "f.two_pt_att") +
           " AS two_pt_pct,\n    f.fg_att, f.fg_made, " + pct("f.fg_made", "f.fg_att") +
           " AS fg_pct,\n    f.ft_att, f.ft_made, " + pct("f.ft_made", "f.ft_att") + " AS ft_pct";
}

std::string seasonPlayersView() {
    // The test for quarters stands in the join and not in WHERE, so that a player without any such
    // game still gets a row, with 0 games and zero sums; COUNT(pg.game_id) skips the NULL of that
    // row. on_roster is NULL only for names that came from a game's record alone, and those are
    // left out, while a team file entry with on_roster 0 stays. rating_weights has a single row,
    // so the cross join adds the weights without multiplying the players.
    return "CREATE VIEW season_players AS\n"
           "WITH s AS (\n"
           "    SELECT p.team_id, p.name AS label, COUNT(pg.game_id) AS games" +
           sums("pg") +
           "\n    FROM players p LEFT JOIN player_games pg ON pg.player_id = p.player_id AND pg.quarters <> "
           "0\n"
           "    WHERE p.on_roster IS NOT NULL GROUP BY p.player_id),\n"
           "f AS (" +
           derived("s") +
           ")\n"
           "SELECT t.name AS team, 'player' AS kind, f.label, f.games, f.quarters, f.points,\n    " +
           ratio("f.points", "f.quarters") + " AS points_per_quarter, " + ratio("f.points", "f.games") +
           " AS points_per_game,\n    " + shooting() + ",\n    f.assists, " + ratio("f.assists", "f.games") +
           " AS assists_per_game, f.off_reb, f.def_reb, f.rebounds, " + ratio("f.rebounds", "f.games") +
           " AS rebounds_per_game,\n    f.fouls, f.steals, " + ratio("f.steals", "f.games") +
           " AS steals_per_game, f.turnovers, " + ratio("f.turnovers", "f.games") +
           " AS turnovers_per_game,\n    f.blocked_shots, f.charges_taken, f.points_given_up, " +
           ratio("f.points_given_up", "f.games") + " AS points_given_up_per_game,\n    " + rating() +
           " AS rating\n"
           "FROM f JOIN teams t ON t.team_id = f.team_id CROSS JOIN rating_weights w\n"
           "ORDER BY t.name, f.label;\n";
}

// Tests the first `count` opponent keys: season_games asks for all of them, four_factors stops
// before the won and lost record. The parentheses matter where the text follows an AND, and
// `count` must be at least 1, as "()" is no valid condition.
std::string anyOpponentValue(std::size_t count) {
    std::string out;
    for (std::size_t k = 0; k < count; ++k)
        out += std::string(k ? " OR " : "") + "o." + opponentKeys[k] + " <> 0";
    return "(" + out + ")";
}

// The identity columns of a game `g`.
std::string identity() {
    // The season row of four_factors has no game, so all of `g` is NULL there. Comparisons with
    // NULL are not true, and without the test of game_id that row would fall through to ELSE and
    // be called a tie. A score of 0 to 0 counts as not entered: result and both points are NULL.
    // 52 to 48 gives 'W', 50 to 50 gives 'T'.
    const std::string noScore = "g.game_id IS NULL OR (g.points_for = 0 AND g.points_against = 0)";
    return "g.date, CASE g.home WHEN 1 THEN 'home' WHEN 0 THEN 'away' END AS home, g.category,\n"
           "    CASE WHEN " +
           noScore +
           " THEN NULL\n"
           "         WHEN g.points_for > g.points_against THEN 'W'\n"
           "         WHEN g.points_for < g.points_against THEN 'L' ELSE 'T' END AS result,\n"
           "    CASE WHEN " +
           noScore + " THEN NULL ELSE g.points_for END AS points_for,\n    CASE WHEN " + noScore +
           " THEN NULL ELSE g.points_against END AS points_against";
}

// A game is a row of the season games report when it has a score or any
// opponent value.
std::string seasonGamesView() {
    // The left join keeps games without player records, with zero sums. The join with
    // opponent_games loses none, because make() writes an opponent row for each game, even an
    // all-zero one. `points` adds up the players' shots while points_for is the score as entered,
    // so the two may differ.
    return "CREATE VIEW season_games AS\n"
           "WITH s AS (\n"
           "    SELECT g.game_id" +
           sums("pg") +
           "\n    FROM games g LEFT JOIN player_games pg ON pg.game_id = g.game_id GROUP BY g.game_id),\n"
           "f AS (" +
           derived("s") +
           ")\n"
           "SELECT t.name AS team, 'game' AS kind, g.opponent AS label, " +
           identity() + ",\n    f.points, " + shooting() +
           ",\n    f.assists, f.off_reb, f.def_reb, f.rebounds, f.fouls, f.steals, f.turnovers,\n"
           "    f.blocked_shots, f.charges_taken, " +
           rating() +
           " AS rating\n"
           "FROM games g JOIN teams t ON t.team_id = g.team_id JOIN f ON f.game_id = g.game_id\n"
           "    JOIN opponent_games o ON o.game_id = g.game_id CROSS JOIN rating_weights w\n"
           "WHERE g.points_for <> 0 OR g.points_against <> 0 OR " +
           anyOpponentValue(opntRecSize) +
           "\n"
           "ORDER BY t.name, g.date, g.file;\n";
}

// The factors of one side (`p` its prefix, `o` the other side's) of a line
// `l`.
std::string sideFactors(const std::string& p, const std::string& o, const std::string& as) {
    // With 25 of 60 field goals, 8 of them threes, 20 free throw attempts, 10 offensive rebounds
    // and 12 turnovers, efg_pct is (25 + 0.5 * 8) / 60, about 48.3, and possessions are 60 - 10 +
    // 12 + 0.44 * 20 = 70.8. `as` goes before the column names, so that one query can hold both
    // sides.
    return pct(p + "fg_made + 0.5 * " + p + "three_made", p + "fga") + " AS " + as + "efg_pct, " +
           pct(p + "turnovers", p + "fga + 0.44 * " + p + "ft_att + " + p + "turnovers") + " AS " + as +
           "tov_pct,\n    " + pct(p + "off_reb", p + "off_reb + " + o + "def_reb") + " AS " + as +
           "orb_pct, " + pct(p + "ft_made", p + "fga") + " AS " + as + "ft_per_fga, " +
           pct(p + "ft_att", p + "fga") + " AS " + as + "fta_per_fga,\n    " + p + "fga - " + p +
           "off_reb + " + p + "turnovers + 0.44 * " + p + "ft_att AS " + as + "possessions";
}

// A game is a row of the factors table when it has statistics (a player
// value) and opponent statistics (one of the opponent's first eleven
// values); the season row adds those games' counts and paces.
std::string fourFactorsView() {
    // These must stand in the order in which the SELECT of `lines` lists its columns, first for t_
    // and then for o_: UNION ALL matches columns by position, and a swap would put sums under the
    // wrong names without an error.
    const char* counts[] = {"fga",     "fg_made", "three_made", "ft_att", "ft_made",
                            "off_reb", "def_reb", "turnovers",  "points"};
    // An OR in SQLite is 1 or 0, so MAX over a game's records is 1 as soon as one record has one
    // value that is not 0.
    std::string anyValue;
    for (const char* key : statKeys)
        anyValue += std::string(anyValue.empty() ? "" : " OR ") + "pg." + key + " <> 0";
    std::string seasonSums;
    for (const char* side : {"t_", "o_"})
        for (const char* c : counts) seasonSums += std::string("SUM(") + side + c + "), ";
    // The same formula as the possessions of sideFactors; change both together, or pace and
    // possessions part ways.
    const auto poss = [](const std::string& p) {
        return p + "fga - " + p + "off_reb + " + p + "turnovers + 0.44 * " + p + "ft_att";
    };
    // The steps build on each other: team_side adds up the players per game, game_lines sets the
    // opponent beside them, paced adds the mean possessions of both sides, and lines appends one
    // season row per team. Possessions of 70.8 and 69.2 give a pace of 70, and 63 points then an
    // off_rating of 90. The season row divides summed points by summed paces, so it is not an
    // average of the games' ratings. A team without a qualifying game has no season row. In the
    // final order, l.kind = 'season' is 0 for games and 1 for the season, which comes last in its
    // team.
    return "CREATE VIEW four_factors AS\n"
           "WITH team_side AS (\n"
           "    SELECT pg.game_id, SUM(pg.three_pt_att + pg.two_pt_att) AS t_fga,\n"
           "        SUM(pg.three_pt_made + pg.two_pt_made) AS t_fg_made, SUM(pg.three_pt_made) AS "
           "t_three_made,\n"
           "        SUM(pg.ft_att) AS t_ft_att, SUM(pg.ft_made) AS t_ft_made, SUM(pg.off_reb) AS t_off_reb,\n"
           "        SUM(pg.def_reb) AS t_def_reb, SUM(pg.turnovers) AS t_turnovers,\n"
           "        SUM(3 * pg.three_pt_made + 2 * pg.two_pt_made + pg.ft_made) AS t_points,\n"
           "        MAX(" +
           anyValue +
           ") AS has_statistics\n"
           "    FROM player_games pg GROUP BY pg.game_id),\n"
           "game_lines AS (\n"
           "    SELECT g.team_id, 'game' AS kind, g.name AS label, g.game_id, g.file, ts.t_fga,\n"
           "        ts.t_fg_made, ts.t_three_made, ts.t_ft_att, ts.t_ft_made, ts.t_off_reb, ts.t_def_reb,\n"
           "        ts.t_turnovers, ts.t_points,\n"
           "        o.three_pt_att + o.two_pt_att AS o_fga, o.three_pt_made + o.two_pt_made AS o_fg_made,\n"
           "        o.three_pt_made AS o_three_made, o.ft_att AS o_ft_att, o.ft_made AS o_ft_made,\n"
           "        o.off_reb AS o_off_reb, o.def_reb AS o_def_reb, o.turnovers AS o_turnovers,\n"
           "        3 * o.three_pt_made + 2 * o.two_pt_made + o.ft_made AS o_points\n"
           "    FROM games g JOIN team_side ts ON ts.game_id = g.game_id\n"
           "        JOIN opponent_games o ON o.game_id = g.game_id\n"
           "    WHERE ts.has_statistics AND " +
           anyOpponentValue(opGamesWon) +
           "),\n"
           "paced AS (\n"
           "    SELECT *, 1 AS games, ((" +
           poss("t_") + ") + (" + poss("o_") +
           ")) / 2 AS pace_sum FROM game_lines),\n"
           "lines AS (\n"
           "    SELECT team_id, kind, label, game_id, file, t_fga, t_fg_made, t_three_made, t_ft_att, "
           "t_ft_made,\n"
           "        t_off_reb, t_def_reb, t_turnovers, t_points, o_fga, o_fg_made, o_three_made, o_ft_att, "
           "o_ft_made,\n"
           "        o_off_reb, o_def_reb, o_turnovers, o_points, games, pace_sum FROM paced\n"
           "    UNION ALL\n"
           "    SELECT team_id, 'season', 'Season', NULL, NULL, " +
           seasonSums +
           "COUNT(*), SUM(pace_sum)\n"
           "    FROM paced GROUP BY team_id)\n"
           "SELECT t.name AS team, l.kind, l.label, " +
           identity() + ",\n    " + ratio("l.pace_sum", "l.games") + " AS pace,\n    " + "(100.0 * " +
           ratio("l.t_points", "l.pace_sum") + ") AS off_rating, (100.0 * " +
           ratio("l.o_points", "l.pace_sum") + ") AS def_rating,\n    (100.0 * " +
           ratio("l.t_points", "l.pace_sum") + " - 100.0 * " + ratio("l.o_points", "l.pace_sum") +
           ") AS net_rating,\n    " + sideFactors("l.t_", "l.o_", "") + ",\n    " +
           sideFactors("l.o_", "l.t_", "opp_") +
           "\n"
           "FROM lines l JOIN teams t ON t.team_id = l.team_id LEFT JOIN games g ON g.game_id = l.game_id\n"
           "ORDER BY t.name, l.kind = 'season', g.date, g.file;\n";
}

// A statement, stepped once per row; its text's errors end the database.
class statement {
public:
    // When the text does not compile, stmt_ stays null; the caller has to ask ok() before it binds
    // or runs. The tables named in the text must exist by now.
    statement(sqlite3* db, const std::string& sql) {
        lib->sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    }
    // Finalizing a null statement does nothing, so this also holds after a failed prepare.
    ~statement() { lib->sqlite3_finalize(stmt_); }
    // A copy would finalize the same statement a second time.
    statement(const statement&) = delete;
    statement& operator=(const statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    // Positions count from 1, not from 0.
    void bind(int i, std::int64_t v) { lib->sqlite3_bind_int64(stmt_, i, v); }
    void bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller may pass a temporary
        // string that is gone before run().
        lib->sqlite3_bind_text(stmt_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    // Runs it and makes it ready for the next row.
    bool run() {
        // An insert returns no rows, so success is SQLITE_DONE. The code is kept before the reset,
        // which has to happen on failure too. Clearing the bindings sets every value back to NULL:
        // a value not bound for the next row is stored as NULL and not as the one before, which
        // addPlayer relies on.
        const int rc = lib->sqlite3_step(stmt_);
        lib->sqlite3_reset(stmt_);
        lib->sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// INSERT of `rows` rows of `values` values each.
std::string insertInto(const char* table, int values, int rows = 1) {
    // insertInto("teams", 3) gives "INSERT INTO teams VALUES (?, ?, ?)"; further rows repeat the
    // group in parentheses, and their positions count on through all the groups.
    std::string marks;
    for (int i = 0; i < values; ++i) marks += i ? ", ?" : "?";
    std::string sql = std::string("INSERT INTO ") + table + " VALUES ";
    for (int r = 0; r < rows; ++r) sql += (r ? ", (" : "(") + marks + ")";
    return sql;
}

// Fills an open, empty database in one call of make(). It borrows the connection, which must
// outlive it; writeSeasonDatabase closes it.
class databaseMaker {
public:
    explicit databaseMaker(sqlite3* db) : db_(db) {}

    bool make(const std::vector<databaseTeam>& teams, const ratingRecord& weights) {
        // A database in memory, written out whole at the end: it needs no
        // rollback journal.
        if (!exec("PRAGMA journal_mode = OFF") || !exec(schema()) || !exec("BEGIN")) return false;
        // Prepared after the schema, because SQLite looks up the tables when it compiles a
        // statement. The numbers are the column counts of the tables; a column added in schema()
        // must be added here and bound below.
        statement team(db_, insertInto("teams", 3));
        statement player(db_, insertInto("players", 7));
        statement game(db_, insertInto("games", 20));
        // The inserts of N records, by N.
        std::map<std::size_t, std::unique_ptr<statement>> recordStatements;
        statement opponent(db_, insertInto("opponent_games", 1 + opntRecSize));
        statement weight(db_, insertInto("rating_weights", ratingRecord::count));
        if (!team.ok() || !player.ok() || !game.ok() || !opponent.ok() || !weight.ok()) return fail();
        std::array<int, ratingRecord::count> w{};
        weights.getRatingRecord(w);
        // The weights fill the one row of rating_weights, in the order of ratingTermKeys, from
        // which schema() made its columns.
        for (int k = 0; k < ratingRecord::count; ++k) weight.bind(k + 1, w[static_cast<std::size_t>(k)]);
        if (!weight.run()) return fail();
        // The ids are counted here, so no insert has to be asked for its id. They run on through
        // all the teams and are not reset per team.
        std::int64_t teamId = 0, playerId = 0, gameId = 0;
        for (const databaseTeam& t : teams) {
            team.bind(1, ++teamId);
            team.bind(2, t.name);
            team.bind(3, t.fileName);
            if (!team.run()) return fail();
            // Names to ids for this team only: the same name in two teams is two players.
            std::map<std::string, std::int64_t> players;
            // With a null entry the values 4 to 7 are left unbound and so go in as NULL, which is
            // how season_players tells such a name from an entry of the team file.
            const auto addPlayer = [&](const std::string& name, const playerName* entry) {
                player.bind(1, ++playerId);
                player.bind(2, teamId);
                player.bind(3, name);
                if (entry) {
                    player.bind(4, entry->lastName);
                    player.bind(5, entry->firstName);
                    player.bind(6, entry->onRoster != 0 ? 1 : 0);
                    player.bind(7, entry->dataEntered != 0 ? 1 : 0);
                }
                players[name] = playerId;
                return player.run();
            };
            // The first entry of a full name wins; a repeated one is skipped, as it would break
            // UNIQUE (team_id, name).
            for (const playerName& p : t.players)
                if (players.count(p.fullName) == 0 && !addPlayer(p.fullName, &p)) return fail();
            for (const seasonGame& g : t.games) {
                game.bind(1, ++gameId);
                game.bind(2, teamId);
                game.bind(3, g.fileName);
                game.bind(4, g.label);
                game.bind(5, isoDateOf(g.item));
                game.bind(6, g.item.opponent);
                game.bind(7, g.item.home ? 1 : 0);
                game.bind(8, categoryKey(g.item.category));
                // The scores alternate between team and opponent, while the table has all of one
                // side first. The opponent's third quarter (side 1, q 2) is scores[5] and goes to
                // position 9 + 6 + 2 = 17; q 5 is the total, at positions 14 and 20.
                for (int side = 0; side < 2; ++side)
                    for (int q = 0; q < 6; ++q)
                        game.bind(9 + 6 * side + q, g.scores[static_cast<std::size_t>(2 * q + side)]);
                if (!game.run()) return fail();
                // A game's records in a few statements of many rows: a step
                // per row would cost more than the rows.
                int n = 0;
                // A game of 70 records goes in as 32, 32 and 6, while one without records runs no
                // insert at all. `n` is not reset between the parts, so the record numbers run
                // from 1 to 70.
                for (std::size_t from = 0; from < g.players.size(); from += recordsPerInsert) {
                    const std::size_t rows = std::min(recordsPerInsert, g.players.size() - from);
                    // Looking up a new count adds a null entry, which is filled at once. Later
                    // games of any team with a part of the same size use that statement again.
                    std::unique_ptr<statement>& records = recordStatements[rows];
                    if (!records) {
                        records = std::make_unique<statement>(
                            db_, insertInto("player_games", 3 + statRecSize, static_cast<int>(rows)));
                        if (!records->ok()) return fail();
                    }
                    for (std::size_t r = 0; r < rows; ++r) {
                        const playerLine& p = g.players[from + r];
                        // A name no longer in the team file (a record that
                        // survived its player's removal) is a player all the
                        // same.
                        if (players.count(p.name) == 0 && !addPlayer(p.name, nullptr)) return fail();
                        // Each row takes 3 + 16 = 19 positions: row 0 has 1 to 19, row 1 starts
                        // from 19 and has 20 to 38. A full insert binds 32 * 19 = 608 values.
                        const int first = static_cast<int>(r) * (3 + statRecSize);
                        records->bind(first + 1, gameId);
                        records->bind(first + 2, ++n);
                        records->bind(first + 3, players[p.name]);
                        for (int k = 0; k < statRecSize; ++k)
                            records->bind(first + 4 + k, p.stats[static_cast<std::size_t>(k)]);
                    }
                    if (!records->run()) return fail();
                }
                // Written for every game, also when all values are 0, because the views join this
                // table and would drop a game that has no row in it.
                opponent.bind(1, gameId);
                for (int k = 0; k < opntRecSize; ++k)
                    opponent.bind(2 + k, g.opnt[static_cast<std::size_t>(k)]);
                if (!opponent.run()) return fail();
            }
        }
        // The index is made once over all the rows: cheaper than keeping it
        // row by row.
        // The views go into the schema as their text, as a dump enters them:
        // CREATE VIEW would compile each one here (more work than all the
        // rows), and they are fixed texts that every reader compiles when it
        // uses them (the tests query each).
        if (!exec("PRAGMA writable_schema = ON")) return false;
        {
            // The block ends the statement's life before writable_schema is switched off. A view
            // has no pages of its own, hence the root page 0.
            statement view(db_,
                           "INSERT INTO sqlite_schema (type, name, tbl_name, rootpage, sql) "
                           "VALUES ('view', ?, ?, 0, ?)");
            for (const auto& [name, sql] : {std::pair{"season_players", seasonPlayersView()},
                                            std::pair{"season_games", seasonGamesView()},
                                            std::pair{"four_factors", fourFactorsView()}}) {
                view.bind(1, std::string(name));
                view.bind(2, std::string(name));
                // Each view's text ends in ";\n", and the schema keeps a statement without its
                // semicolon; a view text that ended otherwise would lose two characters of its SQL
                // here.
                view.bind(3, sql.substr(0, sql.size() - 2));
                if (!view.run()) return fail();
            }
        }
        if (!exec("PRAGMA writable_schema = OFF")) return false;
        // The primary key of player_games starts with the game, so season_players, which joins by
        // player, needs this index. The version lies in the database's header and is written out
        // with it, for a reader to compare with jsonSchemaVersion. The chain stops at the first
        // step that fails.
        return exec("CREATE INDEX player_games_by_player ON player_games (player_id)") && exec("COMMIT") &&
               exec("PRAGMA user_version = " + std::to_string(jsonSchemaVersion));
    }

    std::string error() const { return lib->sqlite3_errmsg(db_); }

private:
    bool exec(const std::string& sql) {
        return lib->sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // A step that failed: sqlite3_errmsg says why.
    static bool fail() { return false; }

    sqlite3* db_;
};

}  // namespace

// Returns false with a message in `error` when a step fails. The target is not touched before the
// finished bytes are in memory, so a failure up to then leaves an existing file as it was.
bool writeSeasonDatabase(const std::filesystem::path& target, const std::vector<databaseTeam>& teams,
                         const ratingRecord& weights, std::string& error) {
    // Must come first: every SQLite call in this file, the destructor of statement included, goes
    // through this pointer.
    lib = sqliteFunctions(error);
    if (!lib) return false;
    // By default the library keeps a count of its memory under a lock at
    // every allocation, for a figure this never asks for; without it the
    // database of a full team is made some 0.13 ms sooner. It can only be
    // set before the library's first use (later calls are refused, and
    // harmless).
    lib->sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3* db = nullptr;
    // NOMUTEX leaves out the connection's lock, so `db` must stay with one thread at a time, as it
    // does within this call.
    if (lib->sqlite3_open_v2(":memory:", &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr) != SQLITE_OK) {
        error = "cannot make the database: " + std::string(db ? lib->sqlite3_errmsg(db) : "out of memory");
        // A failed open usually still hands back a connection, which carries the message and has
        // to be closed. The message is copied first, and closing a null one does nothing.
        lib->sqlite3_close(db);
        return false;
    }
    // sqlite3_close refuses a connection with unfinished statements; all of them are local to
    // make() and gone when it returns, so the close at the end of this function succeeds.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(db, lib->sqlite3_close);
    databaseMaker maker(db);
    if (!maker.make(teams, weights)) {
        error = "cannot make the database: " + maker.error();
        return false;
    }
    sqlite3_int64 size = 0;
    // The bytes are the same as those of a database file on disk. With flags of 0 SQLite returns a
    // copy from its own allocator, hence the sqlite3_free below.
    unsigned char* bytes = lib->sqlite3_serialize(db, "main", &size, 0);
    if (!bytes) {
        error = "cannot make the database: out of memory";
        return false;
    }
    const std::unique_ptr<unsigned char, void (*)(void*)> freer(bytes, lib->sqlite3_free);
    if (!replaceWholeFile(
            target, std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)))) {
        error = "cannot write the database " + target.string();
        return false;
    }
    return true;
}
