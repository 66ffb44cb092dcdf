// The checks of what is typed into a game's dialogs — the number fields, the
// date, the opponent, the score, the opponent's and a player's statistics —
// as pure functions, so that the dialogs and the data tool's imports refuse
// and warn with the same texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/games/statRecords.h"

// A refused entry: the element of the vector whose field takes the focus
// (-1: none), and the text the user is shown.
struct entryRefusal {
    int field = -1;
    std::string message;
    bool operator==(const entryRefusal&) const = default;
};

// --- number fields ---------------------------------------------------------

// The value of a number field's text: leading blanks and a sign allowed, the
// digits up to the first other character, kept in 16 bits.
short numberFieldValue(std::string_view text);
// A number field's text refused: a character that is neither a digit nor
// "-", or a value outside [minValue, maxValue]; empty when it passes. An
// empty text counts as "0".
std::string numberFieldRefusal(std::string_view text, int minValue, int maxValue);

// The largest value each field of the dialogs takes (the smallest is 0).
int playerFieldMax(int element);            // the player statistics: 9 or 99
inline constexpr int opntFieldMax = 99;     // every opponent statistic
inline constexpr int quarterFieldMax = 99;  // a quarter or the overtime
inline constexpr int finalFieldMax = 300;   // a final score

// --- the game --------------------------------------------------------------

inline constexpr const char* invalidDateMessage = "Invalid date.  Please reenter.";
inline constexpr const char* noOpponentMessage = "A game cannot be added without an opponent name.";
inline constexpr const char* gameExistsMessage =
    "A game with this opponent, date, and location already exists--another cannot be added.";
inline constexpr const char* tooManyGamesMessage =
    "A game cannot be added.  This team already has the maximum number of games.";
inline constexpr const char* editedGameExistsMessage =
    "A game with this opponent and date already exists--another cannot be added.";

// The game dialogs' rule for the opponent: a name (blanks count as one).
std::string opponentRefusal(std::string_view opponent);
// What an opponent from a file must pass besides: at most 30 characters, no
// control character.
std::string opponentTextRefusal(std::string_view opponent);

// --- the score ---------------------------------------------------------------

inline constexpr const char* zeroToZeroMessage = "A zero to zero game score cannot be entered.";
inline constexpr const char* teamQuartersWarning =
    "The team quarter scores entered do not add up to the final score.";
inline constexpr const char* opntQuartersWarning =
    "The opponent quarter scores entered do not add up to the final score.";

// The score refused (0 to 0, on the team's final), or empty.
std::vector<entryRefusal> scoreRefusals(const scoreVector& values);
// The one warning a stored score brings: the team's quarters and overtime
// against its final first, else the opponent's; null when both add up.
const char* scoreWarning(const scoreVector& values);

// --- statistics ----------------------------------------------------------------

inline constexpr const char* threesMadeMessage =
    "The number of three point baskets made cannot be larger than the number of shots taken.";
inline constexpr const char* twosMadeMessage =
    "The number of two point baskets made cannot be larger than the number of shots taken.";
inline constexpr const char* freeThrowsMadeMessage =
    "The number of free throws made cannot be larger than the number taken.";
inline constexpr const char* quartersMessage = "The maximum number of quarters is 4.";
inline constexpr const char* foulsMessage = "The maximum number of fouls is 5.";
inline constexpr const char* opntPointsWarning =
    "The number of points entered is not the same as the total team score.";
inline constexpr const char* exceedsScoreWarning =
    "The number of points entered for players exceeds the team score.";
inline constexpr const char* belowScoreWarning =
    "The number of points entered for players is less than the team score.";

// Every check a player's values fail, in the order the dialog makes them
// (the dialog shows the first): quarters, threes, twos, free throws, fouls.
std::vector<entryRefusal> playerStatRefusals(const statVector& values);
// The same for the opponent's values: threes, twos, free throws.
std::vector<entryRefusal> opntStatRefusals(const opntVector& values);
