// The steps every report command shares around its own checks and data
// selection: the file name question and the notice shown while the report
// is made.
#pragma once

#include <functional>

#include <span>
#include <string>
#include "base/opResult.h"
#include "core/delivery/reportDelivery.h"

class TDeskTop;
class TDialog;
class TView;

// The message of an options dialog closed without any destination.
inline constexpr const char* noDestinationMessage = "One or more report destinations must be selected.";

// Runs a report options dialog whose data record starts with the
// destination bits (unsigned 16 bits: Screen, Printer, File) until it is
// cancelled or closed with at least one destination: a record without one
// shows noDestinationMessage and runs the dialog again, as the user left it,
// with `destinations` (the destination check boxes) focused. Returns
// cmCancel, or the closing command with `record` read back from the dialog.
unsigned short runReportOptions(TDeskTop* owner, TDialog& dialog, TView* destinations, void* record);

// Empties `fileName`; when the destination File of `options` (a report
// option vector) is 1, asks for the name with getFileName. cmCancel means
// the command is to end; anything else goes on (an empty name writes no
// file).
unsigned short askReportFileName(TDeskTop* owner, std::span<const unsigned short> options,
                                 std::string& fileName);

// Puts the "One moment please" notice on the desktop, runs `make` (a report
// maker) and takes the notice away again, all without returning to the
// event loop. `make` gets the presenter that shows each of its notices as it
// arises. Meanwhile a printing that keeps the report waiting stops on Esc or
// a click on the close icon of the window in front (the printer message
// follows); other input waits for the event loop. Returns the status of
// what `make` returned.
int makeWithNotice(TDeskTop* owner, const std::function<opResult(const noticePresenter&)>& make);
