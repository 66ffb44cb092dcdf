// Enter > By Player and Enter > By Team: the players' statistics of the
// selected game, checked, stored in the game file at once, and marked in the
// team file: the two commands and their per-player dialogs.
#pragma once

class TDeskTop;
class playerName;

// Help contexts of the two player dialogs.
inline constexpr unsigned short hcStatsByPlayer = 41;
inline constexpr unsigned short hcStatsByTeam = 43;

// Edits `player`'s 16 values in the selected game ("Enter Stats by Player").
// Returns 0 when they were stored, cmError when the game has no record of
// the player or the game file could not be written (the file's failure
// result, 2), cmCancel when the user cancelled, and cmOK when the dialog
// could not be made.
unsigned short getPlayerStats(TDeskTop* owner, const playerName& player);

// The same in "Enter Stats by Team", with a Skip button: additionally
// returns cmNo when the user skipped the player. A player without a record
// in the game gives cmError at once, without any dialog.
unsigned short getPlayerStatsOrSkip(TDeskTop* owner, const playerName& player);

// Enter > By Player... and Enter > By Team... for the selected game.
void enterPlayerStats(TDeskTop* owner);
void enterTeamStats(TDeskTop* owner);
