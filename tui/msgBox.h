// Message boxes: a modal dialog with a text and one to four buttons, centred
// on the desktop.
//
// The kind (mfError, mfWarning, mfInformation, mfConfirmation of
// base/notice.h) gives the title ("Error", "Warning", "Information",
// "Confirm"); the button flags give the buttons, in the order Yes, No, OK,
// Cancel, the first of them the default button (a box asking for no button
// gets OK). Esc answers cmCancel. The box grows downwards when the text
// needs more than the usual four lines.
#pragma once

#include <memory>
#include <string>

#include "base/notice.h"
#include "tui/geometry.h"

class TDialog;

// Builds the box (not yet run) with its top-left corner at the origin.
std::unique_ptr<TDialog> makeMessageBox(const std::string& text, unsigned short options);

// Shows the box on the desktop and returns the command of the chosen
// button; cmCancel when there is no desktop to show it on.
unsigned short showMessageBox(const std::string& text, unsigned short options);

// The same in the given rectangle of the desktop.
unsigned short showMessageBoxRect(const TRect& r, const std::string& text, unsigned short options);

// Makes messageBox() of base/notice.h show these boxes.
void installMessageBox();
