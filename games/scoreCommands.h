// Enter > Game Score and Enter > Opponent Stats: the selected game's score
// and its opponent's team statistics, checked and stored in the game file at
// once. The commands are StatApp members defined in scoreCommands.cpp.
#pragma once

// Help contexts of the two dialogs.
inline constexpr unsigned short hcEnterGameScore = 37;
inline constexpr unsigned short hcEnterOpntStats = 39;
