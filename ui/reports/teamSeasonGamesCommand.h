// The team season games report command: its options dialog, and the run
// that chooses the games and makes the report of the selected team.
#pragma once

class TDeskTop;

// Help context of the options dialog.
inline constexpr unsigned short hcTeamSeasonGamesOptions = 47;

// Runs "Team Season Games Report Options" on deskTop with the options held
// in rptMgr. OK with at least one destination stores the options in rptMgr,
// which rewrites the settings file (a failed rewrite is reported there; the
// new options still hold). Returns cmCancel (nothing stored) or cmOK.
unsigned short getTSGRptSpec(TDeskTop* deskTop);

// Report > Team Season Games...
void teamSeasonGmRpt(TDeskTop* owner);
