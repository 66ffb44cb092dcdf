// The Team commands (Select, Edit Name, Add, Remove) and their team-choice
// dialog.
#pragma once

#include <string>
#include <string_view>

class TDeskTop;
class appServices;

// Help contexts of the team dialogs.
inline constexpr unsigned short hcSelectTeam = 12;
inline constexpr unsigned short hcEditTeamName = 14;
inline constexpr unsigned short hcAddTeam = 16;
inline constexpr unsigned short hcRemoveTeam = 18;

// Lets the user choose one of the team directory manager's sorted team
// names. Returns the command that ended the dialog (cmOK or cmCancel), or
// cmError when the dialog could not be made. On anything but cancel `result` is the
// focused name (an empty list gives cmCancel: there is nothing to choose).
unsigned short getTeam(TDeskTop* owner, std::string_view title, unsigned short helpContext,
                       std::string& result);

// Team > Select..., Edit Name..., Add... and Remove...: each shows the team
// it leaves selected (and "NONE" for a game it releases) through `app`.
void selectTeam(TDeskTop* owner, appServices& app);
void editTeamName(TDeskTop* owner, appServices& app);
void addTeam(TDeskTop* owner, appServices& app);
void removeTeam(TDeskTop* owner, appServices& app);
