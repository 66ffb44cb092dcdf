/*
 * Converts typed text to a signed 16-bit number and back, and keeps a dialog open while the text
 * is not acceptable. value() does the parsing for both valid() and getData(), so the number that
 * passed the range check is the number stored. setData() goes the other way, through the decimal
 * text.
 */
#include "ui/controls/numInputLine.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "base/notice.h"

int isnum(char c) { return (c >= '0' && c <= '9') || c == '-' ? 1 : 0; }

TNumInputLine::TNumInputLine(const TRect& bounds, int maxLen, int aMinValue, int aMaxValue)
    : TInputLine(bounds, maxLen),
      minValue(static_cast<short>(aMinValue)),
      maxValue(static_cast<short>(aMaxValue)) {}

short TNumInputLine::value() const {
    std::size_t i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t')) ++i;
    bool negative = false;
    if (i < data.size() && (data[i] == '-' || data[i] == '+')) {
        negative = data[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps, which is what keeping the low 16 bits of a
    // long digit string asks for.
    std::uint16_t v = 0;
    for (; i < data.size() && data[i] >= '0' && data[i] <= '9'; ++i)
        v = static_cast<std::uint16_t>(v * 10u + static_cast<unsigned>(data[i] - '0'));
    // Negation without signed overflow: "-5" gives v = 5, then 65531, which the cast returns as
    // -5.
    if (negative) v = static_cast<std::uint16_t>(0u - v);
    return static_cast<short>(v);
}

std::size_t TNumInputLine::dataSize() { return sizeof(short); }

void TNumInputLine::getData(void* rec) {
    const short v = value();
    // Copying bytes works at any address, so rec need not be aligned for a short.
    std::memcpy(rec, &v, sizeof v);
}

void TNumInputLine::setData(const void* rec) {
    short v;
    std::memcpy(&v, rec, sizeof v);
    setText(std::to_string(v));
    selectAll(true);
}

bool TNumInputLine::valid(unsigned short command) {
    // Cancel and the validity probe skip the checks, so bad text cannot keep the user from
    // cancelling.
    if (command == cmCancel || command == cmValid) return TInputLine::valid(command);
    // Empty text becomes a visible 0 and is then range-checked like typed text.
    if (data.empty()) {
        setText("0");
        drawView();
    }
    // Refuses: this line takes the focus, the box says why and the whole
    // text is selected so that typing replaces it.
    auto refuse = [this](const std::string& text) {
        focus();
        messageBox(text, mfError | mfOKButton);
        selectAll(true);
        return false;
    };
    for (char c : data)
        if (!isnum(c)) return refuse("Number must contain numeric characters only.");
    const short v = value();
    if (v < minValue || v > maxValue)
        return refuse("Number must be from " + std::to_string(minValue) + " to " + std::to_string(maxValue) +
                      ".");
    return TInputLine::valid(command);
}
