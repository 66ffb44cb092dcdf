/*
 * Adds broadcasts to the event mask, then takes an announced name unless sfSelected is set, a bit
 * that can stay on while the owning group lacks the focus.
 */
#include "tui/fileInputLine.h"

#include <string>

TFileInputLine::TFileInputLine(const TRect& bounds, int aMaxLen) : TInputLine(bounds, aMaxLen) {
    eventMask |= evBroadcast;
}

void TFileInputLine::handleEvent(TEvent& event) {
    TInputLine::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmFileFocused && !(state & sfSelected) &&
        event.message.infoPtr != nullptr) {
        setText(*static_cast<const std::string*>(event.message.infoPtr));
    }
}
