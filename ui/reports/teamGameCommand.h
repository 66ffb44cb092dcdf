// The team game report command: its options dialog, and the run that
// chooses the players and makes the report of the selected game.
#pragma once

class TDeskTop;

// Help context of the options dialog.
inline constexpr unsigned short hcGameReportOptions = 45;

// Runs "Game Report Options" on deskTop with the options held in rptMgr.
// OK with at least one destination stores the options in rptMgr, which
// rewrites the settings file (a failed rewrite is reported there; the new
// options still hold). Returns cmCancel (nothing stored) or cmOK.
unsigned short getReportSpec(TDeskTop* deskTop);

// Report > Team Game...
void teamGameReport(TDeskTop* owner);
