// TFileInputLine: an input line for a file name. Besides typing, it takes
// the name that a file list announces with the cmFileFocused broadcast
// (infoPtr: a const std::string* holding the name) while the line itself
// does not have the focus.
#pragma once

#include "tui/inputLine.h"

// Broadcast of a file list whose focused entry changed.
enum : unsigned short { cmFileFocused = 51000 };

class TFileInputLine : public TInputLine {
public:
    TFileInputLine(const TRect& bounds, int aMaxLen);

    void handleEvent(TEvent& event) override;
};
