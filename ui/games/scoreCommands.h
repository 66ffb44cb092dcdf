// Enter > Game Score and Enter > Opponent Stats: the selected game's score
// and its opponent's team statistics, checked and stored in the game file at
// once.
#pragma once

class TDeskTop;

// Help contexts of the two dialogs.
inline constexpr unsigned short hcEnterGameScore = 37;
inline constexpr unsigned short hcEnterOpntStats = 39;

// Enter > Game Score... and Enter > Opponent Stats... for the selected game.
void enterGameScore(TDeskTop* owner);
void enterOpntStats(TDeskTop* owner);
