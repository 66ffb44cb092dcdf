// The Player commands (Add, Remove, Edit Name) and the player-choice dialogs
// they share with the statistics entry and the reports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/collections.h"

class TDeskTop;
class playerRecord;

// Help contexts of the player dialogs.
inline constexpr unsigned short hcAddPlayer = 31;
inline constexpr unsigned short hcRemovePlayer = 33;
inline constexpr unsigned short hcEditPlayerName = 35;
inline constexpr unsigned short hcSelectPlayers = 56;

// Lets the user choose one name of `names` (display forms "Last, First",
// which the caller fills and keeps owning). Returns the command that ended
// the dialog (cmOK or cmCancel), or cmError when the dialog could not be
// made. On anything but cancel `result` is the focused name (an empty list
// gives cmCancel).
unsigned short getPlayer(TDeskTop* owner, TStringCollection* names, std::string_view title,
                         unsigned short helpContext, std::string& result);

// Lets the user mark players of the selected team's roster. `names` is an
// empty collection the caller owns; after anything but cancel it holds
// exactly the marked display forms. With an empty roster: the no-players
// notice, and cmOK with `names` empty. Returns the command that ended the
// dialog, or cmError when it could not be made.
unsigned short getPlNames(TDeskTop* owner, TStringCollection* names);

// Lets the user mark roster players for a report of the selected game.
// After anything but cancel `list` holds the selected game's records of the
// marked players, in the order of their display forms (a marked player
// without a record in the game is left out); the records stay owned by
// currentGameFile. Returns the command that ended the dialog, or cmError
// when it could not be made.
unsigned short getPlayers(TDeskTop* owner, std::vector<playerRecord*>& list);

// Player > Add..., Remove... and Edit Name... on the selected team's roster.
void addPlayer(TDeskTop* owner);
void removePlayer(TDeskTop* owner);
void editPlayerName(TDeskTop* owner);
