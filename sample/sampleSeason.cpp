#include "sample/sampleSeason.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/dirSearch.h"
#include "base/notice.h"
#include "base/opResult.h"
#include "base/storageResult.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/season.h"
#include "core/teams/playerName.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"

namespace sampleSeason {

// How a player plays: how long, what he shoots and how well, what else he
// does on the floor. Weights and levels are small numbers, 0 meaning never.
struct Profile {
    const char* last;
    const char* first;
    int role;               // 0 starter, 1 bench, 2 end of the bench
    int three, two, foul;   // shares of the threes, twos and free throws
    int pct3, pct2, pctFt;  // shooting percentages
    int reb;                // rebounding, 0 to 4
    int pass;               // ball handling, 0 to 3
    int hands;              // steals, 0 to 2
    int big;                // shot blocking and fouling, 0 to 2
};

namespace {

enum : int { starter, bench, endOfBench };

// The Comets: a guard-led team with one true center.
const std::vector<Profile> cometsRoster = {
    {"Ashworth", "Tobin", starter, 8, 6, 7, 39, 47, 81, 1, 3, 2, 0},
    {"Brennick", "Caleb", starter, 5, 6, 4, 35, 45, 74, 1, 2, 2, 0},
    {"Castaneda", "Luis", starter, 4, 7, 5, 33, 48, 70, 2, 1, 1, 0},
    {"Delmore", "Isaac", starter, 1, 8, 5, 25, 51, 66, 3, 1, 1, 1},
    {"Ferrand", "Owen", starter, 0, 9, 6, 0, 55, 58, 4, 0, 0, 2},
    {"Galloway", "Reece", bench, 4, 3, 3, 34, 42, 77, 1, 2, 1, 0},
    {"Hollis", "Jamal", bench, 1, 5, 3, 28, 49, 63, 3, 1, 1, 1},
    {"Kwan", "Derek", bench, 3, 2, 2, 36, 40, 81, 0, 2, 1, 0},
    {"Lindqvist", "Anders", bench, 2, 4, 2, 31, 47, 68, 2, 0, 0, 1},
    {"Moreau", "Theo", bench, 0, 5, 3, 0, 50, 55, 3, 0, 0, 2},
    {"Pruitt", "Sam", endOfBench, 2, 2, 1, 30, 40, 70, 0, 1, 1, 0},
    {"Vance", "Eli", endOfBench, 1, 3, 1, 25, 44, 60, 2, 0, 0, 1},
};

// The Owls: a taller, slower team.
const std::vector<Profile> owlsRoster = {
    {"Abernethy", "Cole", starter, 5, 5, 5, 36, 44, 78, 1, 3, 2, 0},
    {"Birch", "Mason", starter, 3, 6, 4, 33, 46, 72, 2, 2, 1, 0},
    {"Carraway", "Dante", starter, 1, 8, 6, 27, 50, 64, 3, 1, 1, 1},
    {"Eskew", "Jonah", starter, 0, 9, 6, 0, 53, 57, 4, 0, 0, 2},
    {"Frost", "Wyatt", starter, 4, 5, 3, 35, 43, 75, 2, 1, 1, 0},
    {"Halloran", "Ben", bench, 3, 3, 2, 32, 41, 70, 1, 2, 1, 0},
    {"Ibarra", "Mateo", bench, 0, 5, 3, 0, 48, 60, 3, 0, 0, 2},
    {"Keane", "Ryan", bench, 2, 4, 2, 30, 45, 69, 1, 1, 1, 0},
    {"Lott", "Gavin", bench, 1, 4, 2, 26, 46, 62, 2, 0, 0, 1},
    {"Sorensen", "Pete", endOfBench, 2, 2, 1, 29, 40, 66, 1, 1, 1, 0},
};

// An opponent the files know only by its team totals.
const std::vector<Profile> opponentRoster = {
    {"A", "", starter, 5, 5, 5, 35, 45, 72, 1, 3, 2, 0},
    {"B", "", starter, 4, 6, 4, 33, 45, 70, 2, 2, 1, 0},
    {"C", "", starter, 2, 7, 5, 29, 47, 66, 3, 1, 1, 1},
    {"D", "", starter, 0, 8, 5, 0, 50, 60, 4, 0, 0, 2},
    {"E", "", starter, 3, 5, 3, 32, 44, 71, 2, 1, 1, 0},
    {"F", "", bench, 3, 3, 2, 31, 42, 70, 1, 2, 1, 0},
    {"G", "", bench, 1, 4, 2, 27, 46, 63, 3, 0, 0, 1},
    {"H", "", bench, 2, 3, 2, 30, 43, 68, 1, 1, 1, 0},
    {"I", "", endOfBench, 1, 2, 1, 28, 40, 65, 2, 0, 0, 1},
};

// One game as the schedule gives it. Scores: four quarters, then all
// overtime together; all zero for a game not played yet.
struct Game {
    int month, day, year;
    const char* opponent;
    bool home;
    gameCategory category;
    std::array<int, 5> team, opnt;
    int opntWon, opntLost;  // the opponent's record as the coach would type it
};

const char* const cometsName = "Alderwick Comets";
const char* const owlsName = "Quillmont Owls";
const char* const cometsTown = "Alderwick";
const char* const owlsTown = "Quillmont";

// Game numbers (from 0) of the Comets' schedule that are played against the
// Owls.
constexpr int firstMeeting = 3;
constexpr int secondMeeting = 11;

const std::vector<Game> cometsSchedule = {
    {11, 25, 25, "Marrowby Academy", true, catNonConference, {14, 12, 16, 13, 0}, {10, 11, 9, 14, 0}, 0, 0},
    {11, 29, 25, "Westfallow", false, catNonConference, {9, 13, 11, 12, 0}, {12, 14, 10, 15, 0}, 1, 0},
    {12, 5, 25, "Dunmerrow", true, catConference, {15, 10, 14, 17, 0}, {13, 12, 11, 9, 0}, 1, 1},
    {12, 12, 25, owlsTown, false, catConference, {11, 14, 9, 15, 8}, {12, 10, 16, 11, 5}, 1, 0},
    {12, 19, 25, "Halvering", true, catConference, {16, 15, 12, 10, 0}, {11, 9, 14, 12, 0}, 2, 2},
    {12, 27, 25, "Kestrelmoor", false, catTournament, {13, 12, 15, 14, 0}, {10, 14, 12, 11, 0}, 3, 3},
    {12, 29, 25, "Corriwen Falls", false, catTournament, {10, 11, 13, 12, 0}, {14, 13, 11, 15, 0}, 6, 1},
    {1, 9, 26, "Ostwick Bay", false, catConference, {12, 16, 13, 11, 0}, {12, 10, 13, 14, 0}, 5, 4},
    {1, 16, 26, "Thistlecombe", true, catConference, {9, 12, 14, 13, 0}, {13, 11, 15, 12, 0}, 9, 2},
    {1, 23, 26, "Pellerford", false, catNonConference, {17, 14, 12, 15, 0}, {9, 13, 10, 12, 0}, 3, 9},
    {1, 30, 26, "Dunmerrow", false, catConference, {12, 10, 13, 14, 11}, {11, 14, 12, 12, 9}, 7, 6},
    {2, 6, 26, owlsTown, true, catConference, {14, 13, 15, 16, 0}, {12, 11, 13, 10, 0}, 8, 7},
    {2, 13, 26, "Halvering", false, catConference, {11, 9, 14, 13, 0}, {12, 15, 11, 14, 0}, 10, 6},
    {2, 20, 26, "Saltwyn", true, catNonConference, {15, 14, 11, 16, 0}, {10, 12, 14, 11, 0}, 8, 10},
    {2, 27, 26, "Ostwick Bay", true, catTournament, {13, 15, 12, 14, 0}, {11, 13, 14, 12, 0}, 12, 9},
};

// The Owls' own games; the meetings with the Comets are taken from the
// Comets' schedule.
const Game owlsOpener = {
    12, 5, 25, "Saltwyn", true, catNonConference, {12, 14, 13, 15, 0}, {11, 12, 10, 13, 0}, 0, 1};
const Game owlsNextGame = {2, 20, 26, "Greyholt", true, catConference, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                           0, 0};

// A small generator with its own arithmetic: the standard distributions
// differ between libraries, this one gives the same numbers everywhere.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 to n - 1; 0 when n is not above 1.
    int below(int n) { return n > 1 ? static_cast<int>(next() % static_cast<std::uint32_t>(n)) : 0; }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // An index drawn with the given weights; -1 when they are all 0.
    int weighted(const std::vector<int>& weights) {
        int total = 0;
        for (int w : weights) total += w;
        if (total <= 0) return -1;
        int r = below(total);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i]) return static_cast<int>(i);
            r -= weights[i];
        }
        return -1;
    }

private:
    std::uint32_t state_;
};

// `count` taken by `weights`, one draw at a time.
std::vector<int> share(Random& rng, int count, const std::vector<int>& weights) {
    std::vector<int> out(weights.size(), 0);
    for (int i = 0; i < count; ++i) {
        const int who = rng.weighted(weights);
        if (who < 0) throw std::logic_error("nobody on the floor to take a share");
        ++out[static_cast<std::size_t>(who)];
    }
    return out;
}

// Attempts for `made` baskets at `pct` percent, plus the odd extra miss for
// a player who takes that shot at all.
int attempts(Random& rng, int made, int pct, bool shoots) {
    if (!shoots) return made;
    return (made * 100 + pct / 2) / pct + rng.below(2);
}

// A value for a whole game scaled down to the quarters played.
int forQuarters(int value, int quarters) { return (value * quarters + 2) / 4; }

// The lines of one side of a game in which it scored `points` and let in
// `against`.
BoxScore boxScore(Random& rng, const std::vector<Profile>& roster, int points, int against) {
    const std::size_t n = roster.size();
    std::vector<int> quarters(n);
    for (std::size_t i = 0; i < n; ++i) {
        switch (roster[i].role) {
            case starter:
                quarters[i] = rng.below(4) == 0 ? 3 : 4;
                break;
            case bench:
                quarters[i] = rng.between(1, 3);
                break;
            default:
                quarters[i] = rng.below(3);
                break;  // 0: did not play
        }
    }

    int threes = points * rng.between(16, 28) / 100 / 3;
    int frees = points * rng.between(12, 22) / 100;
    if ((points - 3 * threes - frees) % 2 != 0) ++frees;
    const int twos = (points - 3 * threes - frees) / 2;

    // The starters and the better shooters take most of the shots.
    std::vector<int> w3(n), w2(n), wFt(n), wDefend(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Profile& p = roster[i];
        w3[i] = p.three * p.three * quarters[i];
        w2[i] = p.two * p.two * quarters[i];
        wFt[i] = p.foul * p.foul * quarters[i];
        wDefend[i] = quarters[i] * (p.role == starter ? 2 : 1);
    }
    const std::vector<int> made3 = share(rng, threes, w3);
    const std::vector<int> made2 = share(rng, twos, w2);
    const std::vector<int> madeFt = share(rng, frees, wFt);
    const std::vector<int> conceded = share(rng, against, wDefend);

    BoxScore box(n, statVector{});
    for (std::size_t i = 0; i < n; ++i) {
        const Profile& p = roster[i];
        const int q = quarters[i];
        if (q == 0) continue;
        statVector& s = box[i];
        auto set = [&s](int index, int value) {
            s[static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(value);
        };
        set(plQuarters, q);
        set(pl3ptMade, made3[i]);
        set(pl3ptAtt, attempts(rng, made3[i], p.pct3 > 0 ? p.pct3 : 100, p.three > 0));
        set(pl2ptMade, made2[i]);
        set(pl2ptAtt, attempts(rng, made2[i], p.pct2, p.two > 0));
        set(plFtMade, madeFt[i]);
        set(plFtAtt, attempts(rng, madeFt[i], p.pctFt, madeFt[i] > 0 || rng.below(3) == 0));
        set(plOffReb, forQuarters(rng.below(p.reb + 1), q));
        set(plDefReb, forQuarters(rng.below(2 * p.reb + 3), q));
        set(plFouls, std::min(5, forQuarters(rng.below(4 + p.big), q) + rng.below(2)));
        set(plAssists, forQuarters(rng.below(2 * p.pass + 2), q));
        set(plSteals, forQuarters(rng.below(p.hands + 2), q));
        set(plTurnovers, forQuarters(rng.below(p.pass + 2), q));
        set(plBlkShots, forQuarters(rng.below(2 * p.big + 1), q));
        set(plChgTaken, rng.below(8) == 0 ? 1 : 0);
        set(plPtsAgainst, conceded[i]);
    }
    return box;
}

// A side's team totals as the opponent statistics of the other side's file.
opntVector opponentLine(const BoxScore& box, int won, int lost) {
    opntVector o{};
    auto add = [&o](int to, std::uint16_t value) { o[static_cast<std::size_t>(to)] += value; };
    for (const statVector& s : box) {
        add(op3ptAtt, s[pl3ptAtt]);
        add(op3ptMade, s[pl3ptMade]);
        add(op2ptAtt, s[pl2ptAtt]);
        add(op2ptMade, s[pl2ptMade]);
        add(opFtAtt, s[plFtAtt]);
        add(opFtMade, s[plFtMade]);
        add(opOffReb, s[plOffReb]);
        add(opDefReb, s[plDefReb]);
        add(opFouls, s[plFouls]);
        add(opTurnovers, s[plTurnovers]);
        add(opBlkShots, s[plBlkShots]);
    }
    o[opGamesWon] = static_cast<std::uint16_t>(won);
    o[opGamesLost] = static_cast<std::uint16_t>(lost);
    return o;
}

int sum(const std::array<int, 5>& periods) {
    int total = 0;
    for (int p : periods) total += p;
    return total;
}

PlannedGame scheduled(const Game& g) {
    PlannedGame out;
    out.item.month = static_cast<std::int16_t>(g.month);
    out.item.day = static_cast<std::int16_t>(g.day);
    out.item.year = static_cast<std::int16_t>(g.year);
    out.item.setOpponent(g.opponent);
    out.item.home = g.home;
    out.item.category = g.category;
    out.played = sum(g.team) + sum(g.opnt) > 0;
    for (int i = 0; i < 5; ++i) {
        out.scores[static_cast<std::size_t>(2 * i)] = static_cast<std::uint16_t>(g.team[i]);
        out.scores[static_cast<std::size_t>(2 * i + 1)] = static_cast<std::uint16_t>(g.opnt[i]);
    }
    out.scores[scTeamFinal] = static_cast<std::uint16_t>(sum(g.team));
    out.scores[scOpntFinal] = static_cast<std::uint16_t>(sum(g.opnt));
    return out;
}

// The same game from the other bench.
PlannedGame mirrored(const PlannedGame& g, const char* opponent, const BoxScore& box,
                     const opntVector& opnt) {
    PlannedGame out = g;
    out.item.setOpponent(opponent);
    out.item.home = !g.item.home;
    for (int i = 0; i < scoresSize; i += 2) std::swap(out.scores[i], out.scores[i + 1]);
    out.box = box;
    out.opnt = opnt;
    return out;
}

// Writes one team as a coach would enter it: the team, its roster, then
// each game with its score, the opponent's figures and every player's line.
// The first failure's result, or done.
opResult writeTeam(season& s, const PlannedTeam& team) {
    if (opResult r = s.addTeam(team.name); !r.ok()) return r;
    teamFile& file = s.team();
    for (const Profile& p : *team.roster)
        if (opResult r = file.addPlayer(std::make_unique<playerName>(p.last, p.first)); !r.ok()) return r;
    for (const PlannedGame& g : team.games) {
        if (opResult r = s.games()->addGame(g.item); !r.ok() || s.game() == nullptr) return r;
        if (!g.played) continue;
        gameFile& game = *s.game();
        if (opResult r = game.setScores(g.scores); !r.ok()) return r;
        if (opResult r = game.setOpntRec(opntRecord{g.opnt}); !r.ok()) return r;
        for (std::size_t i = 0; i < team.roster->size(); ++i) {
            if (g.box[i][plQuarters] == 0) continue;
            const playerName player((*team.roster)[i].last, (*team.roster)[i].first);
            if (opResult r = game.setPlayerRec(player, g.box[i]); !r.ok()) return r;
            if (!file.getDataEntered(player))
                if (opResult r = file.setDataEntered(player); !r.ok()) return r;
        }
    }
    return opResult::done();
}

const char* const notEmptyMessage =
    "The sample season is written only into a directory without team or game files.";

}  // namespace

// The whole season, in memory.
std::vector<PlannedTeam> planSeason() {
    Random rng(0x5EA50026u);
    PlannedTeam comets{cometsName, &cometsRoster, {}};
    PlannedTeam owls{owlsName, &owlsRoster, {}};

    PlannedGame opener = scheduled(owlsOpener);
    opener.box = boxScore(rng, owlsRoster, opener.scores[scTeamFinal], opener.scores[scOpntFinal]);
    opener.opnt =
        opponentLine(boxScore(rng, opponentRoster, opener.scores[scOpntFinal], opener.scores[scTeamFinal]),
                     owlsOpener.opntWon, owlsOpener.opntLost);
    owls.games.push_back(opener);

    int won = 0, lost = 0;
    for (std::size_t i = 0; i < cometsSchedule.size(); ++i) {
        const Game& g = cometsSchedule[i];
        PlannedGame game = scheduled(g);
        const int ours = game.scores[scTeamFinal], theirs = game.scores[scOpntFinal];
        game.box = boxScore(rng, cometsRoster, ours, theirs);
        const bool meeting = i == firstMeeting || i == secondMeeting;
        const BoxScore other = boxScore(rng, meeting ? owlsRoster : opponentRoster, theirs, ours);
        game.opnt = opponentLine(other, g.opntWon, g.opntLost);
        // The Owls' coach types in the Comets' record before the game.
        if (meeting)
            owls.games.push_back(mirrored(game, cometsTown, other, opponentLine(game.box, won, lost)));
        comets.games.push_back(game);
        if (ours > theirs) ++won;
        if (ours < theirs) ++lost;
    }
    owls.games.push_back(scheduled(owlsNextGame));
    return {comets, owls};
}

// Throws when a game breaks what the entry dialogs and the score entry would
// let through, or when its figures do not add up.
void checkGame(const PlannedTeam& team, const PlannedGame& g) {
    const std::string what = team.name + " against " + g.item.opponent + ": ";
    auto fail = [&](const std::string& why) { throw std::logic_error(what + why); };
    int teamPeriods = 0, opntPeriods = 0;
    for (int i = 0; i < scTeamFinal; i += 2) {
        if (g.scores[i] > 99 || g.scores[i + 1] > 99) fail("a period above 99");
        teamPeriods += g.scores[i];
        opntPeriods += g.scores[i + 1];
    }
    if (teamPeriods != g.scores[scTeamFinal] || opntPeriods != g.scores[scOpntFinal])
        fail("the periods do not add up to the finals");
    if (!g.played) {
        if (!g.box.empty() || opntRecord{g.opnt}.dataEntered()) fail("figures for a game not played");
        return;
    }
    if (g.scores[scTeamFinal] == g.scores[scOpntFinal]) fail("a tie");
    if (g.box.size() != team.roster->size()) fail("not one line per player");
    int points = 0, against = 0;
    for (const statVector& s : g.box) {
        if (s[plQuarters] > 4) fail("more than four quarters");
        if (s[plFouls] > 5) fail("more than five fouls");
        for (std::uint16_t v : s)
            if (v > 99) fail("a value above 99");
        if (s[pl3ptMade] > s[pl3ptAtt] || s[pl2ptMade] > s[pl2ptAtt] || s[plFtMade] > s[plFtAtt])
            fail("more made than attempted");
        if (s[plQuarters] == 0 && s != statVector{}) fail("figures for a player who did not play");
        points += playerPoints(s);
        against += s[plPtsAgainst];
    }
    if (points != g.scores[scTeamFinal]) fail("the players' points do not add up to the final");
    if (against != g.scores[scOpntFinal]) fail("the points against do not add up to the opponent's final");
    for (std::uint16_t v : g.opnt)
        if (v > 99) fail("an opponent value above 99");
    const opntVector& o = g.opnt;
    if (o[op3ptMade] > o[op3ptAtt] || o[op2ptMade] > o[op2ptAtt] || o[opFtMade] > o[opFtAtt])
        fail("the opponent made more than attempted");
    if (opntRecord{o}.getTotalPts() != g.scores[scOpntFinal])
        fail("the opponent's baskets do not add up to its final");
}

}  // namespace sampleSeason

int makeSampleSeason() {
    using namespace sampleSeason;
    const std::filesystem::path here = std::filesystem::current_path();
    if (!findFiles(here, teamFileMgr::teamFilePattern).empty() || !findFiles(here, "T###G###.HTG").empty()) {
        messageBox(notEmptyMessage, mfError | mfOKButton);
        return storageFailed;
    }
    const std::vector<PlannedTeam> season = planSeason();
    for (const PlannedTeam& team : season)
        for (const PlannedGame& game : team.games) checkGame(team, game);

    // A season object of its own on the current directory.
    ::season target(here);
    for (const PlannedTeam& team : season) {
        const opResult written = writeTeam(target, team);
        if (!written.ok()) {
            for (const notice& n : written.notices()) messageBox(n.text, n.box | mfOKButton);
            return storageFailed;
        }
    }
    return storageDone;
}
