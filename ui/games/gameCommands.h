// The game-choice dialogs and the Game commands (Add, Edit, Select, Remove);
// every change of the selected game is shown on the game indicator.
#pragma once

#include <string>
#include <string_view>

class TDeskTop;
class appServices;
class schedList;

// Help contexts of the game dialogs.
inline constexpr unsigned short hcSelectGame = 23;
inline constexpr unsigned short hcEditGame = 25;
inline constexpr unsigned short hcAddGame = 27;
inline constexpr unsigned short hcRemoveGame = 29;
inline constexpr unsigned short hcSelectGamesForReport = 55;

// Lets the user choose one game of the selected team, listed by date-opponent
// string in date order. Returns the command that ended the dialog (cmOK or
// cmCancel), or cmError when the dialog could not be made. On cmOK `chosen`
// is the chosen date-opponent string (an empty list gives cmCancel).
unsigned short getGame(TDeskTop* owner, std::string_view title, unsigned short helpContext,
                       std::string& chosen);

// Lets the user mark games of `games` (date-opponent strings the caller owns)
// and insists on at least one. After anything but cancel `games` holds only
// the marked strings, in their order. Returns the command that ended the
// dialog, or cmError when the dialog could not be made.
unsigned short getGames(TDeskTop* owner, schedList* games);

// Game > Select..., Edit..., Add... and Remove... for the selected team.
void selectGame(TDeskTop* owner, appServices& app);
void editGame(TDeskTop* owner, appServices& app);
void addGame(TDeskTop* owner, appServices& app);
void removeGame(TDeskTop* owner, appServices& app);
