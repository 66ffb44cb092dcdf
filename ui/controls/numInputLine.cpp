/*
 * Carries a number between the typed text and a two-byte dialog record, and checks the text before
 * the dialog may close.
 */
#include "ui/controls/numInputLine.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "base/notice.h"
#include "core/games/entryRules.h"

int isnum(char c) { return (c >= '0' && c <= '9') || c == '-' ? 1 : 0; }

TNumInputLine::TNumInputLine(const TRect& bounds, int maxLen, int aMinValue, int aMaxValue)
    : TInputLine(bounds, maxLen),
      minValue(static_cast<short>(aMinValue)),
      maxValue(static_cast<short>(aMaxValue)) {}

short TNumInputLine::value() const { return numberFieldValue(data); }

std::size_t TNumInputLine::dataSize() { return sizeof(short); }

void TNumInputLine::getData(void* rec) {
    // Dialog records lie end to end, so rec may be at an odd address; memcpy needs no alignment.
    const short v = value();
    std::memcpy(rec, &v, sizeof v);
}

void TNumInputLine::setData(const void* rec) {
    short v;
    std::memcpy(&v, rec, sizeof v);
    setText(std::to_string(v));
    selectAll(true);
}

bool TNumInputLine::valid(unsigned short command) {
    if (command == cmCancel || command == cmValid) return TInputLine::valid(command);
    // An emptied field becomes a visible 0, which still goes through the range check below.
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
    // Checks the text, not value(), which keeps only 16 bits: 65537 would read as 1 and fit 0 to
    // 9.
    if (const std::string refusal = numberFieldRefusal(data, minValue, maxValue); !refusal.empty())
        return refuse(refusal);
    return TInputLine::valid(command);
}
