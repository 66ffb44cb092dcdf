// The audit: every inconsistency in a team's stored season, one finding
// per problem, so that a season can be checked before its reports are
// trusted (and a script can stop on a damaged one).
#pragma once

#include <string>
#include <vector>

#include "core/analytics/analyticsTable.h"
#include "core/analytics/seasonGames.h"

struct auditFinding {
    std::string game;  // the game's compact date-opponent text
    std::string text;
};

// Games in the order given (date order), per game: a game file that does
// not begin with a whole game identity (named, since its game text is only
// what could be read), the quarters of each
// side against its final, the players' points against the team's final,
// the opponent's shots against its final, the score and the statistics
// against each other, then each player record (made against attempts,
// statistics without quarters, more than four quarters), the opponent's
// made against attempts, and fewer than five players with quarters. Sums
// are exact, not cut to 16 bits, so a damaged file shows its real figures.
std::vector<auditFinding> auditSeason(const std::vector<seasonGame>& games);

inline constexpr const char* noProblemsFound = "No problems found.";

// The finding of a game file that does not begin with a whole game
// identity: "game file T001G002.HTG has no valid date, opponent, and
// location".
std::string damagedGameFinding(const std::string& fileName);

// Text: "GAME: TEXT" per finding, or "No problems found." (which the html
// page shows as a note); a line wider than 80 columns goes on on the next
// line, indented by four blanks, after the game's or the player's colon
// where that fits, else at a blank.
// Table: Row (the finding's number), Game, Finding.
analyticsTable auditTable(const std::string& team, std::vector<auditFinding> findings);
// The same without the table's rows: all the text writes (a season's
// findings make many rows that only the other formats write).
analyticsTable auditText(const std::string& team, const std::vector<auditFinding>& findings);
