// Events: what the screen backends deliver and what views pass around.
#pragma once

#include "tui/geometry.h"
#include "tui/keys.h"

enum : unsigned short {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evMouseWheel = 0x0020,
    // The input has ended: the terminal hung up, or a test's script ran
    // out. A screen delivers it again at every later read, so every loop
    // that waits for input ends in turn: a modal view with cmCancel, a menu
    // closed, a drag undone.
    evInputEnd = 0x0040,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
    evKeyboard = evKeyDown,
    evMessage = 0xFF00,
};

// Mouse buttons. mouse.buttons holds the buttons held down: for evMouseDown
// including the one just pressed; for evMouseUp the button released.
enum : unsigned char {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
    mbMiddleButton = 0x04,
};

// Wheel directions of evMouseWheel (mouse.wheel).
enum : unsigned char {
    mwUp = 0x01,
    mwDown = 0x02,
};

struct MouseEventType {
    TPoint where;  // screen coordinates
    unsigned char buttons = 0;
    bool doubleClick = false;
    unsigned char wheel = 0;
    unsigned char controlKeyState = 0;
};

struct KeyDownEvent {
    unsigned short keyCode = kbNoKey;
    char32_t charCode = 0;  // the character of a kbCharKey key
    unsigned char controlKeyState = 0;
};

struct MessageEvent {
    unsigned short command = 0;
    void* infoPtr = nullptr;
};

// Only the member that `what` names is meaningful; the others keep their
// defaults. Plain members instead of a union so that every field can be read
// safely.
struct TEvent {
    unsigned short what = evNothing;
    MouseEventType mouse;
    KeyDownEvent keyDown;
    MessageEvent message;

    static TEvent key(unsigned short keyCode, unsigned char shift = 0) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = keyCode;
        e.keyDown.controlKeyState = shift;
        return e;
    }
    static TEvent character(char32_t c) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = kbCharKey;
        e.keyDown.charCode = c;
        return e;
    }
    static TEvent command(unsigned short cmd, void* info = nullptr) {
        TEvent e;
        e.what = evCommand;
        e.message.command = cmd;
        e.message.infoPtr = info;
        return e;
    }
    static TEvent mouseEvent(unsigned short what, TPoint where, unsigned char buttons,
                             bool doubleClick = false) {
        TEvent e;
        e.what = what;
        e.mouse.where = where;
        e.mouse.buttons = buttons;
        e.mouse.doubleClick = doubleClick;
        return e;
    }
};
