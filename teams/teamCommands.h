// The team-choice dialog of the Team menu. The Team commands themselves
// (Select, Edit Name, Add, Remove) are StatApp members defined beside it.
#pragma once

#include <string>
#include <string_view>

class TDeskTop;

// Help contexts of the team dialogs.
inline constexpr unsigned short hcSelectTeam = 12;
inline constexpr unsigned short hcEditTeamName = 14;
inline constexpr unsigned short hcAddTeam = 16;
inline constexpr unsigned short hcRemoveTeam = 18;

// Lets the user choose one of the team directory manager's sorted team
// names. Returns the command that ended the dialog (cmOK or cmCancel), or 2
// when the dialog could not be made. On anything but cancel `result` is the
// focused name (an empty list gives cmCancel: there is nothing to choose).
unsigned short getTeam(TDeskTop* owner, std::string_view title, unsigned short helpContext,
                       std::string& result);
