// Key codes of keyboard events.
//
// A printable key arrives as keyCode kbCharKey with the character in
// charCode; every other key has its own code below and charCode 0. Ctrl+I,
// Ctrl+M and Ctrl+H arrive as kbTab, kbEnter and kbBack, as terminals send
// them.
#pragma once

#include <cstdint>

enum : unsigned short {
    kbNoKey = 0,
    kbCharKey = 0x0001,

    kbEnter = 0x0010,
    kbEsc,
    kbTab,
    kbShiftTab,
    kbBack,
    kbDel,
    kbIns,
    kbHome,
    kbEnd,
    kbUp,
    kbDown,
    kbLeft,
    kbRight,
    kbPgUp,
    kbPgDn,
    kbCtrlPgUp,
    kbCtrlPgDn,
    kbCtrlLeft,
    kbCtrlRight,
    kbCtrlUp,
    kbCtrlDown,
    kbCtrlHome,
    kbCtrlEnd,
    kbCtrlBack,
    kbCtrlDel,
    kbCtrlIns,
    kbShiftIns,
    kbShiftDel,
    kbShiftUp,
    kbShiftDown,
    kbShiftLeft,
    kbShiftRight,
    kbShiftHome,
    kbShiftEnd,
    kbShiftPgUp,
    kbShiftPgDn,
    kbCtrlEnter,
    kbAltSpace,
    kbAltBack,

    kbF1 = 0x0100,
    kbF2,
    kbF3,
    kbF4,
    kbF5,
    kbF6,
    kbF7,
    kbF8,
    kbF9,
    kbF10,
    kbF11,
    kbF12,
    kbShiftF1 = 0x0110,
    kbShiftF2,
    kbShiftF3,
    kbShiftF4,
    kbShiftF5,
    kbShiftF6,
    kbShiftF7,
    kbShiftF8,
    kbShiftF9,
    kbShiftF10,
    kbShiftF11,
    kbShiftF12,
    kbCtrlF1 = 0x0120,
    kbCtrlF2,
    kbCtrlF3,
    kbCtrlF4,
    kbCtrlF5,
    kbCtrlF6,
    kbCtrlF7,
    kbCtrlF8,
    kbCtrlF9,
    kbCtrlF10,
    kbCtrlF11,
    kbCtrlF12,
    kbAltF1 = 0x0130,
    kbAltF2,
    kbAltF3,
    kbAltF4,
    kbAltF5,
    kbAltF6,
    kbAltF7,
    kbAltF8,
    kbAltF9,
    kbAltF10,
    kbAltF11,
    kbAltF12,

    kbAltA = 0x0200,
    kbAltB,
    kbAltC,
    kbAltD,
    kbAltE,
    kbAltF,
    kbAltG,
    kbAltH,
    kbAltI,
    kbAltJ,
    kbAltK,
    kbAltL,
    kbAltM,
    kbAltN,
    kbAltO,
    kbAltP,
    kbAltQ,
    kbAltR,
    kbAltS,
    kbAltT,
    kbAltU,
    kbAltV,
    kbAltW,
    kbAltX,
    kbAltY,
    kbAltZ,
    kbAlt0 = 0x0220,
    kbAlt1,
    kbAlt2,
    kbAlt3,
    kbAlt4,
    kbAlt5,
    kbAlt6,
    kbAlt7,
    kbAlt8,
    kbAlt9,

    kbCtrlA = 0x0300,
    kbCtrlB,
    kbCtrlC,
    kbCtrlD,
    kbCtrlE,
    kbCtrlF,
    kbCtrlG,
    kbCtrlH,
    kbCtrlI,
    kbCtrlJ,
    kbCtrlK,
    kbCtrlL,
    kbCtrlM,
    kbCtrlN,
    kbCtrlO,
    kbCtrlP,
    kbCtrlQ,
    kbCtrlR,
    kbCtrlS,
    kbCtrlT,
    kbCtrlU,
    kbCtrlV,
    kbCtrlW,
    kbCtrlX,
    kbCtrlY,
    kbCtrlZ,
};

// Shift states reported with a key (controlKeyState).
enum : unsigned char {
    kbShift = 0x03,
    kbCtrlShift = 0x04,
    kbAltShift = 0x08,
};

// The letter or digit (upper case) of an Alt key code, 0 for any other code.
inline char getAltChar(unsigned short keyCode) {
    if (keyCode >= kbAltA && keyCode <= kbAltZ) return static_cast<char>('A' + (keyCode - kbAltA));
    if (keyCode >= kbAlt0 && keyCode <= kbAlt9) return static_cast<char>('0' + (keyCode - kbAlt0));
    return 0;
}

// The Alt key code of a letter (either case) or digit, kbNoKey for others.
inline unsigned short getAltCode(char32_t c) {
    if (c >= U'a' && c <= U'z') return static_cast<unsigned short>(kbAltA + (c - U'a'));
    if (c >= U'A' && c <= U'Z') return static_cast<unsigned short>(kbAltA + (c - U'A'));
    if (c >= U'0' && c <= U'9') return static_cast<unsigned short>(kbAlt0 + (c - U'0'));
    return kbNoKey;
}

// The Ctrl key code of a letter (either case), kbNoKey for others.
inline unsigned short getCtrlCode(char32_t c) {
    if (c >= U'a' && c <= U'z') return static_cast<unsigned short>(kbCtrlA + (c - U'a'));
    if (c >= U'A' && c <= U'Z') return static_cast<unsigned short>(kbCtrlA + (c - U'A'));
    return kbNoKey;
}
