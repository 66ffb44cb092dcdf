// The team season players report command: its options dialog, and the run
// that chooses the games and the players and makes the report.
#pragma once

class TDeskTop;

// Help context of the options dialog.
inline constexpr unsigned short hcTeamSeasonReport = 49;

// Runs "Team Season Players Report Options" on deskTop with the options held
// in rptMgr. OK with at least one destination stores the options in rptMgr,
// which rewrites the settings file. Returns the command that ended the
// dialog (cmCancel: nothing was stored), or cmError when the dialog could
// not be made.
unsigned short getTSRptSpec(TDeskTop* deskTop);

// Report > Team Season Players...
void teamSeasonReport(TDeskTop* owner);
