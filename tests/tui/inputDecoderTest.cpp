/*
 * Feeds hand-built raw input to decodeInput and checks what comes out: a key or mouse event, a
 * request to wait, or input to be dropped. The input is a vector of items that are plain
 * characters or, with the flag set, rawkey codes. The second argument says whether the wait for
 * further input is over. The key and mouse tables also check `used`, the number of items a caller
 * steps over before it decodes again.
 */
#include "tui/inputDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The unsigned loop variable keeps bytes from 0x80 up positive; a plain char may be signed and
// would widen to a negative code.
std::vector<TRawInput> bytes(const std::string& s) {
    std::vector<TRawInput> out;
    for (unsigned char c : s) out.push_back(TRawInput{false, c});
    return out;
}

// One row: the input, the event expected from it and how many items that event takes up. charCode
// is 0 unless keyCode is kbCharKey.
struct KeyCase {
    const char* name;
    std::vector<TRawInput> in;
    unsigned short keyCode;
    char32_t charCode;
    std::size_t used;
};

TEST(InputDecoderTest, KeysFromCodesCharactersAndSequences) {
    // Curses numbers function keys with a modifier in steps of 12: F17 is 12 + 5, shift F5; F29 is
    // 24 + 5, ctrl F5; F51 is 48 + 3, alt F3. "alt 3" is written as two literals because a hex
    // escape takes in the hex digits that follow it, so \x1b3 would be a single character. ESC ESC
    // uses one item, which leaves the second ESC for the next call.
    const KeyCase cases[] = {
        {"letter", bytes("a"), kbCharKey, U'a', 1},
        {"wide character", {{false, 0xE9}}, kbCharKey, U'é', 1},
        {"space", bytes(" "), kbCharKey, U' ', 1},
        {"enter as CR", bytes("\r"), kbEnter, 0, 1},
        {"enter as LF", bytes("\n"), kbEnter, 0, 1},
        {"tab", bytes("\t"), kbTab, 0, 1},
        {"backspace DEL", bytes("\x7f"), kbBack, 0, 1},
        {"ctrl-a", bytes("\x01"), kbCtrlA, 0, 1},
        {"ctrl-z", bytes("\x1a"), kbCtrlZ, 0, 1},
        {"curses up", {{true, rawkey::up}}, kbUp, 0, 1},
        {"curses page down", {{true, rawkey::npage}}, kbPgDn, 0, 1},
        {"curses back tab", {{true, rawkey::btab}}, kbShiftTab, 0, 1},
        {"curses F1", {{true, rawkey::f0 + 1}}, kbF1, 0, 1},
        {"curses F10", {{true, rawkey::f0 + 10}}, kbF10, 0, 1},
        {"curses F17 is shift F5", {{true, rawkey::f0 + 17}}, kbShiftF5, 0, 1},
        {"curses F29 is ctrl F5", {{true, rawkey::f0 + 29}}, kbCtrlF5, 0, 1},
        {"curses F51 is alt F3", {{true, rawkey::f0 + 51}}, kbAltF3, 0, 1},
        {"curses shifted left", {{true, rawkey::sleft}}, kbShiftLeft, 0, 1},
        {"extended ctrl right", {{true, rawkey::ctrlRight}}, kbCtrlRight, 0, 1},
        {"extended ctrl page up", {{true, rawkey::ctrlPgUp}}, kbCtrlPgUp, 0, 1},
        {"alt x as ESC x", bytes("\x1bx"), kbAltX, 0, 2},
        {"alt X upper case", bytes("\x1bX"), kbAltX, 0, 2},
        {"alt 3",
         bytes("\x1b"
               "3"),
         kbAlt3, 0, 2},
        {"alt F3 as ESC F3", {{false, 27}, {true, rawkey::f0 + 3}}, kbAltF3, 0, 2},
        {"ESC ESC is one Esc", bytes("\x1b\x1b"), kbEsc, 0, 1},
        {"CSI arrow", bytes("\x1b[A"), kbUp, 0, 3},
        {"SS3 arrow", bytes("\x1bOD"), kbLeft, 0, 3},
        {"SS3 F1", bytes("\x1bOP"), kbF1, 0, 3},
        {"ctrl left", bytes("\x1b[1;5D"), kbCtrlLeft, 0, 6},
        {"shift up", bytes("\x1b[1;2A"), kbShiftUp, 0, 6},
        {"ctrl home", bytes("\x1b[1;5H"), kbCtrlHome, 0, 6},
        {"delete", bytes("\x1b[3~"), kbDel, 0, 4},
        {"ctrl page down", bytes("\x1b[6;5~"), kbCtrlPgDn, 0, 6},
        {"F5", bytes("\x1b[15~"), kbF5, 0, 5},
        {"ctrl F5", bytes("\x1b[15;5~"), kbCtrlF5, 0, 7},
        {"alt F3 with modifier", bytes("\x1b[13;3~"), kbAltF3, 0, 7},
        {"F10", bytes("\x1b[21~"), kbF10, 0, 5},
        {"shift F1", bytes("\x1b[1;2P"), kbShiftF1, 0, 6},
        {"back tab", bytes("\x1b[Z"), kbShiftTab, 0, 3},
        {"only the first key is taken", bytes("ab"), kbCharKey, U'a', 1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing false means more input may still come, so a complete sequence has to decode
        // without the wait running out.
        TDecodeResult r = decodeInput(c.in, false);
        ASSERT_EQ(r.status, TDecodeResult::Event);
        EXPECT_EQ(r.event.what, evKeyDown);
        EXPECT_EQ(r.event.keyDown.keyCode, c.keyCode);
        EXPECT_EQ(r.event.keyDown.charCode, c.charCode);
        EXPECT_EQ(r.used, c.used);
    }
}

// ESC alone may be the start of a longer sequence, so it stays Incomplete until the wait is over
// and then becomes kbEsc.
TEST(InputDecoderTest, LoneEscapeWaitsForTheDelay) {
    const std::vector<TRawInput> esc = bytes("\x1b");
    EXPECT_EQ(decodeInput(esc, false).status, TDecodeResult::Incomplete);
    TDecodeResult r = decodeInput(esc, true);
    ASSERT_EQ(r.status, TDecodeResult::Event);
    EXPECT_EQ(r.event.keyDown.keyCode, kbEsc);

    // A sequence cut short waits, then is dropped whole.
    const std::vector<TRawInput> cut = bytes("\x1b[1;5");
    EXPECT_EQ(decodeInput(cut, false).status, TDecodeResult::Incomplete);
    TDecodeResult dropped = decodeInput(cut, true);
    EXPECT_EQ(dropped.status, TDecodeResult::Skip);
    EXPECT_EQ(dropped.used, cut.size());
}

// Input without a meaning must still be consumed whole. If ESC [ ? 1 ; 2 c used fewer than its 7
// items, the rest would be decoded next as typed characters.
TEST(InputDecoderTest, NothingUsefulIsSkippedNotTurnedIntoKeys) {
    const std::vector<std::vector<TRawInput>> cases = {
        {{true, rawkey::resize}}, {{true, rawkey::mouse}}, bytes("\x1b[?1;2c"),
        bytes("\x1b[99~"),        bytes("\x1c"),           {{true, 07777}},
    };
    for (const auto& in : cases) {
        TDecodeResult r = decodeInput(in, true);
        EXPECT_EQ(r.status, TDecodeResult::Skip);
        EXPECT_EQ(r.used, in.size());
    }
}

// wheel is 0 in the button and move rows, and buttons is 0 in the wheel rows.
struct MouseCase {
    const char* name;
    std::string in;
    unsigned short what;
    TPoint where;
    unsigned char buttons;
    unsigned char wheel;
};

TEST(InputDecoderTest, XtermMouseReports) {
    // Reports count cells from 1 and events from 0, so 10;5 becomes {9, 4}. A final M is a press
    // and m a release; 32 added to the button number marks a drag, and 64 and 65 are the wheel.
    // The old form sends three single bytes, each raised by 32: column byte 33 + 4 gives 4. Its
    // release code 3 does not name the button, hence buttons 0 there.
    const MouseCase cases[] = {
        {"left press", "\x1b[<0;1;1M", evMouseDown, {0, 0}, mbLeftButton, 0},
        {"left release", "\x1b[<0;10;5m", evMouseUp, {9, 4}, mbLeftButton, 0},
        {"middle press", "\x1b[<1;3;4M", evMouseDown, {2, 3}, mbMiddleButton, 0},
        {"right press", "\x1b[<2;80;25M", evMouseDown, {79, 24}, mbRightButton, 0},
        {"drag with left", "\x1b[<32;12;7M", evMouseMove, {11, 6}, mbLeftButton, 0},
        {"wheel up", "\x1b[<64;5;5M", evMouseWheel, {4, 4}, 0, mwUp},
        {"wheel down", "\x1b[<65;5;5M", evMouseWheel, {4, 4}, 0, mwDown},
        {"old form press",
         std::string("\x1b[M") + char(32) + char(33 + 4) + char(33 + 2),
         evMouseDown,
         {4, 2},
         mbLeftButton,
         0},
        {"old form release",
         std::string("\x1b[M") + char(32 + 3) + char(33) + char(33),
         evMouseUp,
         {0, 0},
         0,
         0},
        {"large coordinates", "\x1b[<0;200;60M", evMouseDown, {199, 59}, mbLeftButton, 0},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TRawInput> in = bytes(c.in);
        TDecodeResult r = decodeInput(in, false);
        ASSERT_EQ(r.status, TDecodeResult::Event);
        EXPECT_EQ(r.used, in.size());
        EXPECT_EQ(r.event.what, c.what);
        EXPECT_EQ(r.event.mouse.where, c.where);
        EXPECT_EQ(r.event.mouse.buttons, c.buttons);
        EXPECT_EQ(r.event.mouse.wheel, c.wheel);
    }
}

TEST(InputDecoderTest, MouseReportFollowedByAKeyLeavesTheKey) {
    std::vector<TRawInput> in = bytes("\x1b[<0;2;3Mz");
    TDecodeResult first = decodeInput(in, false);
    ASSERT_EQ(first.status, TDecodeResult::Event);
    // ESC [ < 0 ; 2 ; 3 M is 9 items, so the z stands at index 9, where the second call starts.
    EXPECT_EQ(first.used, 9u);
    TDecodeResult second = decodeInput(std::span(in).subspan(first.used), false);
    ASSERT_EQ(second.status, TDecodeResult::Event);
    EXPECT_EQ(second.event.keyDown.charCode, U'z');
}

}  // namespace
