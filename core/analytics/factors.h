// Possessions, pace, offensive, defensive and net rating and the four
// factors for the team and its opponents, per game and for the season.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analyticsTable.h"
#include "core/analytics/figures.h"
#include "core/analytics/seasonGames.h"

struct factorsLine {
    std::string label;
    std::optional<gameIdentity> game;  // a game's line
    sideCounts team, opponent;
    int games = 1;       // 1 for a game, the number of games for the season
    double paceSum = 0;  // the pace of the game, or the sum over the season's games

    // FGA - OffReb + TO + 0.44 x FTA.
    static double possessions(const sideCounts& side);
    double pace() const { return quotient(paceSum, games); }
    double offensiveRating() const { return 100.0 * quotient(team.points(), paceSum); }
    double defensiveRating() const { return 100.0 * quotient(opponent.points(), paceSum); }
    double netRating() const { return offensiveRating() - defensiveRating(); }
    // The four factors of one side against the other.
    static double effectiveFgPct(const sideCounts& side);
    static double turnoverPct(const sideCounts& side);
    static double offReboundPct(const sideCounts& side, const sideCounts& other);
    // The four factors' free-throw factor, 100 x FTM / FGA (FT/FGA).
    static double freeThrowFactor(const sideCounts& side);
    // The free-throw rate, 100 x FTA / FGA (FTr).
    static double freeThrowRate(const sideCounts& side);
};

// A line per game with statistics and opponent statistics, in the order
// given, then the season line from their sums; empty when no game has both.
// A game with statistics but none of the opponent's is left out (its
// possessions would be taken as 0), its label added to `leftOut`.
std::vector<factorsLine> computeFactors(const std::vector<seasonGame>& games,
                                        std::vector<std::string>* leftOut = nullptr);

inline constexpr const char* noGameWithStatistics = "No game with statistics was chosen.";

analyticsTable factorsTable(const std::string& team, const std::string& title,
                            const std::vector<factorsLine>& lines);
