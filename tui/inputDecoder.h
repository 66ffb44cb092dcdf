// Turns what the terminal delivers into events: curses key codes and
// characters, and the escape sequences curses leaves undecoded (xterm mouse
// reports in SGR form, keys with modifiers, Alt as ESC + key). A pure
// function, so the whole table of cases is tested without a terminal.
#pragma once

#include <cstddef>
#include <span>

#include "tui/event.h"

// The curses key codes the decoder knows; terminal.cpp checks at compile
// time that they are the header's values.
namespace rawkey {
inline constexpr int down = 0402;
inline constexpr int up = 0403;
inline constexpr int left = 0404;
inline constexpr int right = 0405;
inline constexpr int home = 0406;
inline constexpr int backspace = 0407;
inline constexpr int f0 = 0410;  // F(n) = f0 + n
inline constexpr int dc = 0512;
inline constexpr int ic = 0513;
inline constexpr int sf = 0520;  // shifted down
inline constexpr int sr = 0521;  // shifted up
inline constexpr int npage = 0522;
inline constexpr int ppage = 0523;
inline constexpr int enter = 0527;
inline constexpr int btab = 0541;
inline constexpr int end = 0550;
inline constexpr int sdc = 0577;
inline constexpr int send = 0602;
inline constexpr int shome = 0607;
inline constexpr int sic = 0610;
inline constexpr int sleft = 0611;
inline constexpr int snext = 0614;
inline constexpr int sprevious = 0616;
inline constexpr int sright = 0622;
inline constexpr int mouse = 0631;
inline constexpr int resize = 0632;
// Keys that terminfo names only by extended capabilities (kLFT5 and so on);
// the backend maps the codes curses gives them onto these.
inline constexpr int ctrlLeft = 0x10000;
inline constexpr int ctrlRight = 0x10001;
inline constexpr int ctrlUp = 0x10002;
inline constexpr int ctrlDown = 0x10003;
inline constexpr int ctrlHome = 0x10004;
inline constexpr int ctrlEnd = 0x10005;
inline constexpr int ctrlPgUp = 0x10006;
inline constexpr int ctrlPgDn = 0x10007;
inline constexpr int ctrlDel = 0x10008;
inline constexpr int shiftUp = 0x10009;
inline constexpr int shiftDown = 0x1000A;
}  // namespace rawkey

// One unit of input: a curses key code (isKey) or a character.
struct TRawInput {
    bool isKey = false;
    int code = 0;
};

struct TDecodeResult {
    enum Status {
        Event,       // `event` was decoded from the first `used` units
        Incomplete,  // the units begin a sequence that needs more input
        Skip,        // the first `used` units mean nothing to the program
    } status = Skip;
    TEvent event;
    std::size_t used = 0;
};

// Decodes the first event of `in`. With `final` set no more input is coming
// soon (the escape delay has passed), so a lone ESC is the Esc key and a cut
// sequence is dropped instead of waited for. Mouse positions are 0-based.
// Mouse buttons: for a press the button pressed; for a release the button
// released (0 when the report does not say); for a move the button held.
TDecodeResult decodeInput(std::span<const TRawInput> in, bool final);
