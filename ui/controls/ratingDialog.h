// The "Enter Rating Values" dialog, in which the user adjusts the 17 rating
// weights before a report with a rating column is written.
#pragma once

class TDeskTop;

// Help context of the dialog.
inline constexpr unsigned short hcRatingDialog = 54;

// Runs the dialog on deskTop with the weights held in rptMgr. On anything but
// cancel the weights typed are stored in rptMgr, which rewrites the settings
// file. Returns the command that ended the dialog: cmCancel means the caller
// abandons its report; cmOK also when the dialog could not be made, so the
// report goes on with the stored weights.
unsigned short getRating(TDeskTop* deskTop);
