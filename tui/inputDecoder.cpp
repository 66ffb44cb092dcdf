/*
 * Decodes raw terminal input into one event at a time. decodeInput looks at the front of the span
 * and answers with an event, a skip or a request for more, along with how many items were used. It
 * keeps no state between calls, so an incomplete sequence is decoded again from its ESC once more
 * input is there; `final` forces a decision instead. Key codes, plain characters, Alt combinations
 * and bracket sequences each have their own helper, and mouse reports in both the old and the SGR
 * form end in sgrMouse.
 */
#include "tui/inputDecoder.h"

#include <string>
#include <vector>

namespace {

TDecodeResult keyResult(unsigned short keyCode, std::size_t used, unsigned char shift = 0) {
    TDecodeResult r;
    r.status = TDecodeResult::Event;
    r.event = TEvent::key(keyCode, shift);
    r.used = used;
    return r;
}

// Consumes input without producing an event, so that an unknown sequence disappears as a whole
// instead of showing up as typed letters.
TDecodeResult skip(std::size_t used) {
    TDecodeResult r;
    r.status = TDecodeResult::Skip;
    r.used = used;
    return r;
}

// Leaves the items in place, since the next call has to start from the same ESC.
TDecodeResult incomplete() {
    TDecodeResult r;
    r.status = TDecodeResult::Incomplete;
    return r;
}

// Modifier number of xterm sequences (1 + shift 1, alt 2, ctrl 4).
struct Mods {
    bool shift, alt, ctrl;
};
Mods modsOf(int m) {
    // Takes off the offset of 1 before testing the bits: 2 is Shift, 5 is Ctrl, 6 is Shift and
    // Ctrl. A missing or zero number means no modifier.
    int b = m > 1 ? m - 1 : 0;
    return Mods{(b & 1) != 0, (b & 2) != 0, (b & 4) != 0};
}

// A navigation key with modifiers.
unsigned short navKey(unsigned short base, const Mods& m) {
    // Ctrl is tested first and wins when Shift is held too, so modifier 6 on kbLeft gives
    // kbCtrlLeft. Alt does not change the code here.
    if (m.ctrl) {
        switch (base) {
            case kbLeft:
                return kbCtrlLeft;
            case kbRight:
                return kbCtrlRight;
            case kbUp:
                return kbCtrlUp;
            case kbDown:
                return kbCtrlDown;
            case kbHome:
                return kbCtrlHome;
            case kbEnd:
                return kbCtrlEnd;
            case kbPgUp:
                return kbCtrlPgUp;
            case kbPgDn:
                return kbCtrlPgDn;
            case kbDel:
                return kbCtrlDel;
            case kbIns:
                return kbCtrlIns;
            default:
                break;
        }
    }
    if (m.shift) {
        switch (base) {
            case kbLeft:
                return kbShiftLeft;
            case kbRight:
                return kbShiftRight;
            case kbUp:
                return kbShiftUp;
            case kbDown:
                return kbShiftDown;
            case kbHome:
                return kbShiftHome;
            case kbEnd:
                return kbShiftEnd;
            case kbPgUp:
                return kbShiftPgUp;
            case kbPgDn:
                return kbShiftPgDn;
            case kbDel:
                return kbShiftDel;
            case kbIns:
                return kbShiftIns;
            default:
                break;
        }
    }
    return base;
}

// Function key n (1-12) with modifiers.
unsigned short fnKey(int n, const Mods& m) {
    if (n < 1 || n > 12) return kbNoKey;
    // Relies on the 12 codes of each group being consecutive: Shift with n = 5 is kbShiftF1 + 4.
    // With several modifiers, Alt goes before Ctrl and Ctrl before Shift.
    auto k = static_cast<unsigned short>(n - 1);
    if (m.alt) return static_cast<unsigned short>(kbAltF1 + k);
    if (m.ctrl) return static_cast<unsigned short>(kbCtrlF1 + k);
    if (m.shift) return static_cast<unsigned short>(kbShiftF1 + k);
    return static_cast<unsigned short>(kbF1 + k);
}

// The curses key codes of keys with a name of their own.
struct NamedKey {
    int code;
    unsigned short keyCode;
};

// Several raw codes may lead to one key: sr and shiftUp both give kbShiftUp, sf and shiftDown both
// give kbShiftDown.
constexpr NamedKey namedKeys[] = {
    {rawkey::down, kbDown},
    {rawkey::up, kbUp},
    {rawkey::left, kbLeft},
    {rawkey::right, kbRight},
    {rawkey::home, kbHome},
    {rawkey::end, kbEnd},
    {rawkey::backspace, kbBack},
    {rawkey::dc, kbDel},
    {rawkey::ic, kbIns},
    {rawkey::npage, kbPgDn},
    {rawkey::ppage, kbPgUp},
    {rawkey::enter, kbEnter},
    {rawkey::btab, kbShiftTab},
    {rawkey::sf, kbShiftDown},
    {rawkey::sr, kbShiftUp},
    {rawkey::sdc, kbShiftDel},
    {rawkey::send, kbShiftEnd},
    {rawkey::shome, kbShiftHome},
    {rawkey::sic, kbShiftIns},
    {rawkey::sleft, kbShiftLeft},
    {rawkey::sright, kbShiftRight},
    {rawkey::snext, kbShiftPgDn},
    {rawkey::sprevious, kbShiftPgUp},
    {rawkey::ctrlLeft, kbCtrlLeft},
    {rawkey::ctrlRight, kbCtrlRight},
    {rawkey::ctrlUp, kbCtrlUp},
    {rawkey::ctrlDown, kbCtrlDown},
    {rawkey::ctrlHome, kbCtrlHome},
    {rawkey::ctrlEnd, kbCtrlEnd},
    {rawkey::ctrlPgUp, kbCtrlPgUp},
    {rawkey::ctrlPgDn, kbCtrlPgDn},
    {rawkey::ctrlDel, kbCtrlDel},
    {rawkey::shiftUp, kbShiftUp},
    {rawkey::shiftDown, kbShiftDown},
};

// A curses key code.
unsigned short fromKeyCode(int code) {
    using rawkey::f0;
    for (const NamedKey& k : namedKeys)
        if (k.code == code) return k.keyCode;
    // curses numbers shifted function keys on: F13-F24 Shift, F25-F36 Ctrl,
    // F49-F60 Alt.
    if (code > f0 && code <= f0 + 12) return fnKey(code - f0, Mods{false, false, false});
    if (code > f0 + 12 && code <= f0 + 24) return fnKey(code - f0 - 12, Mods{true, false, false});
    // For example f0 + 27 becomes n = 3 with Ctrl, which is kbCtrlF1 + 2.
    if (code > f0 + 24 && code <= f0 + 36) return fnKey(code - f0 - 24, Mods{false, false, true});
    if (code > f0 + 48 && code <= f0 + 60) return fnKey(code - f0 - 48, Mods{false, true, false});
    // F37 to F48 end here as well; the callers turn kbNoKey into a skip.
    return kbNoKey;
}

// A character without ESC before it.
TDecodeResult fromChar(int c, std::size_t used) {
    // These codes lie inside or next to the Ctrl-letter range and must be tested before it.
    // Ctrl-H, Ctrl-I, Ctrl-J and Ctrl-M therefore arrive as Backspace, Tab and Enter.
    switch (c) {
        case 9:
            return keyResult(kbTab, used);
        case 10:
        case 13:
            return keyResult(kbEnter, used);
        case 8:
        case 127:
            return keyResult(kbBack, used);
        default:
            break;
    }
    if (c >= 1 && c <= 26) return keyResult(static_cast<unsigned short>(kbCtrlA + (c - 1)), used);
    // Drops what is no printable code point: the remaining control codes, the range 0x80 to 0x9F,
    // surrogates and values beyond Unicode.
    if (c < 32 || (c >= 0x80 && c < 0xA0) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return skip(used);
    TDecodeResult r;
    r.status = TDecodeResult::Event;
    r.event = TEvent::character(static_cast<char32_t>(c));
    r.used = used;
    return r;
}

// Alt + a key that arrived after ESC.
TDecodeResult altOf(const TRawInput& u) {
    if (u.isKey) {
        unsigned short k = fromKeyCode(u.code);
        // Plain function keys have Alt codes of their own. Other keys keep their code and carry
        // Alt in the shift state, apart from Backspace.
        if (k >= kbF1 && k <= kbF12) return keyResult(static_cast<unsigned short>(kbAltF1 + (k - kbF1)), 2);
        if (k == kbBack) return keyResult(kbAltBack, 2);
        if (k == kbNoKey) return skip(2);
        return keyResult(k, 2, kbAltShift);
    }
    int c = u.code;
    // getAltCode is asked for ASCII only. What has no Alt code falls through to fromChar and is
    // marked with the Alt bit instead.
    unsigned short alt =
        c < 0x80 ? getAltCode(static_cast<char32_t>(c)) : static_cast<unsigned short>(kbNoKey);
    if (alt != kbNoKey) return keyResult(alt, 2);
    if (c == 8 || c == 127) return keyResult(kbAltBack, 2);
    if (c == ' ') return keyResult(kbAltSpace, 2);
    TDecodeResult r = fromChar(c, 2);
    if (r.status == TDecodeResult::Event) r.event.keyDown.controlKeyState |= kbAltShift;
    return r;
}

std::vector<int> params(const std::string& s) {
    std::vector<int> out;
    int v = 0;
    bool any = false;
    for (char ch : s) {
        if (ch >= '0' && ch <= '9') {
            // Stops adding digits from 100000 on, so a long run of digits cannot overflow; the
            // largest result is 999999.
            if (v < 100000) v = v * 10 + (ch - '0');
            any = true;
        } else if (ch == ';') {
            out.push_back(any ? v : 0);
            v = 0;
            any = false;
        }
    }
    // The last parameter has no semicolon after it. An empty string thus gives {0}, and "12;;5"
    // gives {12, 0, 5}, so the result is never empty.
    out.push_back(any ? v : 0);
    return out;
}

TDecodeResult sgrMouse(const std::vector<int>& p, bool press, std::size_t used) {
    if (p.size() < 3) return skip(used);
    int b = p[0];
    // Reports count from 1 and views from 0: "0;10;5" is the left button at (9,4). A reported 0
    // would give -1 and is raised to 0 below.
    TPoint where{p[1] - 1, p[2] - 1};
    if (where.x < 0) where.x = 0;
    if (where.y < 0) where.y = 0;
    TDecodeResult r;
    r.status = TDecodeResult::Event;
    r.used = used;
    r.event.mouse.where = where;
    r.event.mouse.controlKeyState = static_cast<unsigned char>(
        ((b & 4) ? kbShift : 0) | ((b & 8) ? kbAltShift : 0) | ((b & 16) ? kbCtrlShift : 0));
    static constexpr unsigned char buttonOf[3] = {mbLeftButton, mbMiddleButton, mbRightButton};
    // The low two bits are the button, or the direction for a wheel. Bits 4, 8 and 16 are
    // modifiers, 32 marks motion and 64 the wheel.
    int low = b & 3;
    // Tested first, because here the low bits are no button: 64 is up and 65 is down. A wheel step
    // has no release, so one reported that way is skipped.
    if (b & 64) {
        if (!press || (b & 32)) return skip(used);
        r.event.what = evMouseWheel;
        if (low == 0)
            r.event.mouse.wheel = mwUp;
        else if (low == 1)
            r.event.mouse.wheel = mwDown;
        else
            return skip(used);  // sideways wheel
        return r;
    }
    // Must come before the test for low == 3: 35 is a move with no button held, not a release.
    if (b & 32) {
        r.event.what = evMouseMove;
        r.event.mouse.buttons = low < 3 ? buttonOf[low] : 0;
        return r;
    }
    // The old report does not say which button was released, so buttons is not set.
    if (low == 3) {
        r.event.what = evMouseUp;
        return r;
    }
    r.event.what = press ? evMouseDown : evMouseUp;
    r.event.mouse.buttons = buttonOf[low];
    return r;
}

TDecodeResult csiFinal(const std::string& body, char final, std::size_t used) {
    bool priv = !body.empty() && (body[0] == '<' || body[0] == '?' || body[0] == '>' || body[0] == '=');
    if (!body.empty() && body[0] == '<') {
        if (final == 'M' || final == 'm') return sgrMouse(params(body.substr(1)), final == 'M', used);
        return skip(used);
    }
    // Other private sequences, such as a terminal's answers to queries, are no keys and are
    // dropped whole.
    if (priv) return skip(used);
    std::vector<int> p = params(body);
    // The modifier is the second parameter: "1;5" with final A is Ctrl-Up. A bare A has no second
    // one and stays kbUp.
    Mods m = modsOf(p.size() >= 2 ? p[1] : 1);
    switch (final) {
        case 'A':
            return keyResult(navKey(kbUp, m), used, m.alt ? kbAltShift : 0);
        case 'B':
            return keyResult(navKey(kbDown, m), used, m.alt ? kbAltShift : 0);
        case 'C':
            return keyResult(navKey(kbRight, m), used, m.alt ? kbAltShift : 0);
        case 'D':
            return keyResult(navKey(kbLeft, m), used, m.alt ? kbAltShift : 0);
        case 'H':
            return keyResult(navKey(kbHome, m), used, m.alt ? kbAltShift : 0);
        case 'F':
            return keyResult(navKey(kbEnd, m), used, m.alt ? kbAltShift : 0);
        case 'Z':
            return keyResult(kbShiftTab, used);
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            // The letters P to S give function keys 1 to 4.
            return keyResult(fnKey(final - 'P' + 1, m), used);
        // The first parameter names the key and the final byte is the same for all of them: "3;2"
        // is Shift-Del.
        case '~': {
            int n = p.empty() ? 0 : p[0];
            switch (n) {
                case 1:
                case 7:
                    return keyResult(navKey(kbHome, m), used);
                case 2:
                    return keyResult(navKey(kbIns, m), used);
                case 3:
                    return keyResult(navKey(kbDel, m), used);
                case 4:
                case 8:
                    return keyResult(navKey(kbEnd, m), used);
                case 5:
                    return keyResult(navKey(kbPgUp, m), used);
                case 6:
                    return keyResult(navKey(kbPgDn, m), used);
                case 11:
                case 12:
                case 13:
                case 14:
                case 15:
                    // The numbering leaves out 16 and 22, so the amount to subtract grows by one
                    // per block: 15 is F5, 17 is F6, 21 is F10 and 23 is F11.
                    return keyResult(fnKey(n - 10, m), used);
                case 17:
                case 18:
                case 19:
                case 20:
                case 21:
                    return keyResult(fnKey(n - 11, m), used);
                case 23:
                case 24:
                    return keyResult(fnKey(n - 12, m), used);
                default:
                    return skip(used);
            }
        }
        default:
            return skip(used);
    }
}

}  // namespace

TDecodeResult decodeInput(std::span<const TRawInput> in, bool final) {
    if (in.empty()) return incomplete();
    const TRawInput& first = in[0];
    if (first.isKey) {
        // These codes announce something other than a key press, so they yield no event here.
        if (first.code == rawkey::resize || first.code == rawkey::mouse) return skip(1);
        unsigned short k = fromKeyCode(first.code);
        return k == kbNoKey ? skip(1) : keyResult(k, 1);
    }
    if (first.code != 27) return fromChar(first.code, 1);

    // ESC: the key itself, Alt with the next key, or a sequence.
    if (in.size() < 2) return final ? keyResult(kbEsc, 1) : incomplete();
    const TRawInput& second = in[1];
    // Uses up just the first ESC, since the second may begin a sequence of its own.
    if (!second.isKey && second.code == 27) return keyResult(kbEsc, 1);
    if (!second.isKey && second.code == '[') {
        // CSI: parameter bytes, then one final byte.
        if (in.size() >= 3 && !in[2].isKey && in[2].code == 'M') {
            // The old mouse report: three bytes after ESC [ M.
            if (in.size() < 6) return final ? skip(in.size()) : incomplete();
            // Each byte is sent with 32 added. The bytes 32, 33, 33 become 0, 1, 1, a left press
            // at (0,0), and low bits of 3 mean release.
            int b = in[3].code - 32;
            std::vector<int> p{b, in[4].code - 32, in[5].code - 32};
            return sgrMouse(p, (b & 3) != 3, 6);
        }
        std::string body;
        for (std::size_t i = 2; i < in.size(); ++i) {
            const TRawInput& u = in[i];
            if (u.isKey) return skip(i);  // cut by a key: drop what came so far
            int c = u.code;
            // The count includes the final byte: ESC [ 1 ; 5 A ends at index 5 and uses 6 items.
            if (c >= 0x40 && c <= 0x7E) return csiFinal(body, static_cast<char>(c), i + 1);
            // A byte that cannot belong to the sequence, or an overlong body, ends it. Item i is
            // not counted, so the next call decodes it by itself.
            if (c < 0x20 || c > 0x3F || body.size() > 32) return skip(i);
            body.push_back(static_cast<char>(c));
        }
        if (!final) return incomplete();
        // When nothing followed the bracket, it was Alt-[ typed by hand; a sequence cut short is
        // dropped.
        return in.size() == 2 ? keyResult(getAltCode(U'['), 2) : skip(in.size());
    }
    if (!second.isKey && second.code == 'O') {
        // ESC O is both Alt-O and the start of a three-item key sequence, so the third item
        // decides.
        if (in.size() < 3) return final ? keyResult(kbAltO, 2) : incomplete();
        const TRawInput& third = in[2];
        if (third.isKey) return keyResult(kbAltO, 2);
        switch (third.code) {
            case 'A':
                return keyResult(kbUp, 3);
            case 'B':
                return keyResult(kbDown, 3);
            case 'C':
                return keyResult(kbRight, 3);
            case 'D':
                return keyResult(kbLeft, 3);
            case 'H':
                return keyResult(kbHome, 3);
            case 'F':
                return keyResult(kbEnd, 3);
            case 'M':
                return keyResult(kbEnter, 3);
            case 'P':
            case 'Q':
            case 'R':
            case 'S':
                return keyResult(fnKey(third.code - 'P' + 1, Mods{false, false, false}), 3);
            default:
                // The third item is not part of a sequence. Two items are used, and it is decoded
                // on the next call.
                return keyResult(kbAltO, 2);
        }
    }
    return altOf(second);
}
