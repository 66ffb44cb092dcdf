// TNumInputLine: an input line for one whole number within a range.
//
// In a dialog's data record it stands for one signed 16-bit integer, not for
// its text. It refuses to let the dialog close (any command but cancel and
// the validity probe) while its text is not a number within the range: it
// takes the focus, says why in an error box and selects its whole text, so
// the dialog stays open with what was typed and typing replaces it.
#pragma once

#include <cstddef>

#include "tui/inputLine.h"

// 1 for the characters a number field may hold (the digits and "-"), else 0.
int isnum(char c);

class TNumInputLine : public TInputLine {
public:
    // Room for maxLen - 1 typed characters; accepts minValue to maxValue.
    TNumInputLine(const TRect& bounds, int maxLen, int minValue, int maxValue);

    // One signed 16-bit integer.
    std::size_t dataSize() override;
    // Stores the text's value (see value()) as a 16-bit integer at rec.
    void getData(void* rec) override;
    // Shows the decimal form of the 16-bit integer at rec, all selected.
    void setData(const void* rec) override;
    bool valid(unsigned short command) override;

    // The text read as a decimal number: leading blanks and one sign
    // allowed, reading stops at the first character that is not a digit,
    // the result keeps its low 16 bits ("1-2" is 1, "-" and "" are 0).
    short value() const;

    short minValue;
    short maxValue;
};
