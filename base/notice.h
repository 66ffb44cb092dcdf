// The seam through which storage and report code reach the user.
//
// Storage code calls messageBox(); the application installs the framework's
// message box at start, tests install a recorder, and the report tool writes
// the text to standard error.
#pragma once

#include <functional>
#include <string>

// Kinds of box (low bits) and the buttons it offers.
enum : unsigned short {
    mfWarning = 0x0000,
    mfError = 0x0001,
    mfInformation = 0x0002,
    mfConfirmation = 0x0003,
    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,
    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

// The commands a box answers with; the same values as the framework's.
enum : unsigned short {
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
};

using MessageBoxHandler = std::function<unsigned short(const std::string& text, unsigned short flags)>;

// Shows `text` in a box of the kind and with the buttons `flags` names and
// returns the command of the button the user chose (cmCancel for Esc).
unsigned short messageBox(const std::string& text, unsigned short flags);

// Installs the handler that messageBox() calls and returns the previous one.
// With none installed the text goes to standard error and the answer is
// cmCancel when the box offers Cancel (the safe choice for a question),
// cmOK otherwise.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);
