// The rules a team's and a player's name follow wherever a name is given:
// the dialogs of the terminal program, the data tool's imports and its check
// of a data directory. Each check answers with the text the user is shown,
// empty when the name passes.
//
// A dialog's input line cannot take a longer name or a control character, so
// there only the rules with a box of their own ever speak; a file can hold
// anything, so the tools need the others too.
#pragma once

#include <string>
#include <string_view>

#include "base/collections.h"

// A directory takes no more than this many team names.
inline constexpr int maxTeams = 20;

inline constexpr const char* tooManyTeamsMessage =
    "A team cannot be added.  This directory contains the maximum number of teams.";
inline constexpr const char* enterTeamNameMessage = "Enter a team name or Cancel.";
inline constexpr const char* noLastNameMessage = "A player cannot be added without a last name.";
inline constexpr const char* onRosterMessage = "This player is already a member of the roster.";
inline constexpr const char* rosterFullMessage =
    "A player cannot be added.  This team already has the maximum number of players.";

// "The team name "NAME" already exists.  Use a different team name."
std::string teamExistsMessage(std::string_view name);
// "Stats were entered for "NAME."  This player cannot be removed."
std::string statsEnteredMessage(std::string_view displayName);

// The Add and Edit Name dialogs' rules for a team name: not empty, not one of
// `names` (exact bytes).
std::string teamNameRefusal(std::string_view name, const TStringCollection& names);
// What a name from a file must pass besides: at most 30 characters, no
// control character.
std::string teamNameTextRefusal(std::string_view name);

// The player name dialog's rule: a last name. (Whether the name is on the
// roster already is the roster's to say: onRosterMessage.)
std::string playerNameRefusal(std::string_view last);
// What names from a file must pass besides: a last name of at most 20
// characters, a first name of at most 10, no control character in either.
std::string playerNameTextRefusal(std::string_view last, std::string_view first);

// The refusal of a text field of at most `limit` characters named `what`
// ("The team name"): too long, or holding a control character; empty when it
// passes. Not valid UTF-8 counts as holding one.
std::string textFieldRefusal(std::string_view what, std::string_view text, std::size_t limit);
