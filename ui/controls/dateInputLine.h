// TDateInputLine: an input line for a date such as 1/5/94.
//
// Its data record is the text, as for a plain input line. It refuses to let
// the dialog close (any command but cancel and the validity probe) while
// the text is not a valid date: it takes the focus, says so in an error box
// and selects its whole text.
#pragma once

#include "tui/inputLine.h"

class TDateInputLine : public TInputLine {
public:
    TDateInputLine(const TRect& bounds, int maxLen);

    bool valid(unsigned short command) override;
};
