/*
 * Routes each message through one program-wide handler slot, which both public functions reach by
 * reference.
 */
#include "base/notice.h"

#include <iostream>
#include <utility>

namespace {
MessageBoxHandler& handlerSlot() {
    // Made on first use, so initialisers of other statics can use it.
    static MessageBoxHandler handler;
    return handler;
}
}  // namespace

unsigned short messageBox(const std::string& text, unsigned short flags) {
    if (const MessageBoxHandler& handler = handlerSlot()) return handler(text, flags);
    std::cerr << text << '\n';
    return (flags & mfCancelButton) ? cmCancel : cmOK;
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(handlerSlot(), std::move(handler));
}
