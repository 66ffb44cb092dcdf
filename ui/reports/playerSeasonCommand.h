// The player season report command: its options dialog, and the run that
// chooses the player and the games and makes the report.
#pragma once

#include <string_view>

class TDeskTop;

// Help context of the options dialog; the player choice of this report uses
// it too.
inline constexpr unsigned short hcPlayerSeasonReport = 51;

// Runs "Player Season Report Options" on deskTop with the options held in
// rptMgr, the player's display form shown above them. OK with at least one
// destination stores the options in rptMgr, which rewrites the settings
// file. Returns the command that ended the dialog (cmCancel: nothing was
// stored), or cmError when the dialog could not be made.
unsigned short getPSRptSpec(TDeskTop* deskTop, std::string_view displayForm);

// Report > Player Season...
void playerSeasonReport(TDeskTop* owner);
