/*
 * Fills a row of cells from text, glyphs or other cells, and converts between UTF-8 and code
 * points. The text writers decode the whole string first and then place one code point per cell,
 * so indents, widths and skips count characters, not bytes. Each writer drops columns outside 0 to
 * maxViewWidth - 1. The length helpers use the same decoder, so their results match what the
 * writers place.
 */
#include "tui/drawBuffer.h"

#include <array>

TDrawBuffer::TDrawBuffer() : cells_(maxViewWidth) {}

void TDrawBuffer::moveChar(int indent, char32_t c, unsigned char attr, int count) {
    for (int i = indent; i < indent + count && i < maxViewWidth; ++i) {
        // A negative indent clips on the left: indent -2 with count 5 fills columns 0 to 2.
        if (i < 0) continue;
        TCell& cell = cells_[static_cast<std::size_t>(i)];
        // A zero character keeps the glyph, so a call with c 0 only recolours the cells.
        if (c != 0) cell.ch = c;
        if (attr != 0) cell.attr = attr;
    }
}

int TDrawBuffer::moveStr(int indent, std::string_view utf8, unsigned char attr) {
    return moveStr(indent, utf8, attr, maxViewWidth, 0);
}

int TDrawBuffer::moveStr(int indent, std::string_view utf8, unsigned char attr, int maxWidth, int skip) {
    std::u32string text = utf8ToU32(utf8);
    int written = 0;
    // With skip 2 and maxWidth 3 the text "abcdef" gives "cde"; a skip past the end writes nothing
    // and returns 0.
    for (std::size_t k = skip > 0 ? static_cast<std::size_t>(skip) : 0; k < text.size() && written < maxWidth;
         ++k) {
        int i = indent + written;
        if (i >= maxViewWidth) break;
        if (i >= 0) {
            TCell& cell = cells_[static_cast<std::size_t>(i)];
            cell.ch = text[k];
            if (attr != 0) cell.attr = attr;
        }
        // Columns left of 0 are counted too: "abcd" at indent -2 shows "cd" from column 0, yet the
        // result is 4.
        ++written;
    }
    return written;
}

int TDrawBuffer::moveCStr(int indent, std::string_view utf8, unsigned short attrs) {
    std::u32string text = utf8ToU32(utf8);
    bool hot = false;
    int written = 0;
    for (char32_t c : text) {
        // A tilde switches the colour and takes no cell: "~O~K" with attrs 0x2F1E puts O in 0x2F
        // and K in 0x1E and returns 2.
        if (c == U'~') {
            hot = !hot;
            continue;
        }
        int i = indent + written;
        if (i >= maxViewWidth) break;
        if (i >= 0) {
            TCell& cell = cells_[static_cast<std::size_t>(i)];
            cell.ch = c;
            // Unlike in moveStr, an attribute of 0 is stored here, not taken as "keep".
            cell.attr = static_cast<unsigned char>(hot ? attrs >> 8 : attrs & 0xFF);
        }
        ++written;
    }
    return written;
}

void TDrawBuffer::moveBuf(int indent, const TCell* source, int count) {
    for (int k = 0; k < count; ++k) {
        int i = indent + k;
        // The source index also moves on over clipped columns, so with indent -1 column 0 receives
        // source[1].
        if (i >= 0 && i < maxViewWidth) cells_[static_cast<std::size_t>(i)] = source[k];
    }
}

void TDrawBuffer::putChar(int indent, char32_t c) {
    if (indent >= 0 && indent < maxViewWidth) cells_[static_cast<std::size_t>(indent)].ch = c;
}

void TDrawBuffer::putAttribute(int indent, unsigned char attr) {
    if (indent >= 0 && indent < maxViewWidth) cells_[static_cast<std::size_t>(indent)].attr = attr;
}

std::u32string utf8ToU32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t c = 0;
        // The lead byte gives the length and the top bits of the value. A stray continuation byte,
        // or 0xF8 and above, matches no branch and leaves len 0, which counts as invalid below.
        if (b < 0x80) {
            len = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: for C3 A9, c starts as 3 and becomes 3 * 64 +
            // 0x29 = 0xE9.
            c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid.
        if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) ||
                   (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        if (ok) {
            out.push_back(c);
            i += static_cast<std::size_t>(len);
        } else {
            out.push_back(U'\uFFFD');
            // Stepping a single byte lets decoding resume at a valid character right after the
            // damage.
            ++i;
        }
    }
    return out;
}

std::string u32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

int utf8Length(std::string_view utf8) { return static_cast<int>(utf8ToU32(utf8).size()); }

int cstrLen(std::string_view utf8) {
    int n = 0;
    for (char32_t c : utf8ToU32(utf8))
        if (c != U'~') ++n;
    return n;
}

char32_t hotKey(std::string_view utf8) {
    std::u32string text = utf8ToU32(utf8);
    // The bound keeps text[i + 1] in range, so a lone tilde at the end gives 0. The first tilde
    // decides: "E~x~it" gives X, "a~~b" gives 0.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == U'~') {
            char32_t c = text[i + 1];
            if (c == U'~') return 0;
            if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
            return c;
        }
    }
    return 0;
}

char32_t cp437Glyph(unsigned char b) {
    static constexpr std::array<char16_t, 128> high = {
        u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç', u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä', u'Å',
        u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù', u'ÿ', u'Ö', u'Ü', u'¢', u'£', u'¥', u'₧', u'ƒ',
        u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º', u'¿', u'⌐', u'¬', u'½', u'¼', u'¡', u'«', u'»',
        u'░', u'▒', u'▓', u'│', u'┤', u'╡', u'╢', u'╖', u'╕', u'╣', u'║', u'╗', u'╝', u'╜', u'╛', u'┐',
        u'└', u'┴', u'┬', u'├', u'─', u'┼', u'╞', u'╟', u'╚', u'╔', u'╩', u'╦', u'╠', u'═', u'╬', u'╧',
        u'╨', u'╤', u'╥', u'╙', u'╘', u'╒', u'╓', u'╫', u'╪', u'┘', u'┌', u'█', u'▄', u'▌', u'▐', u'▀',
        u'α', u'ß', u'Γ', u'π', u'Σ', u'σ', u'µ', u'τ', u'Φ', u'Θ', u'Ω', u'δ', u'∞', u'φ', u'ε', u'∩',
        u'≡', u'±', u'≥', u'≤', u'⌠', u'⌡', u'÷', u'≈', u'°', u'∙', u'·', u'√', u'ⁿ', u'²', u'■', u'\u00A0',
    };
    static constexpr std::array<char16_t, 32> low = {
        u' ', u'☺', u'☻', u'♥', u'♦', u'♣', u'♠', u'•', u'◘', u'○', u'◙', u'♂', u'♀', u'♪', u'♫', u'☼',
        u'►', u'◄', u'↕', u'‼', u'¶', u'§', u'▬', u'↨', u'↑', u'↓', u'→', u'←', u'∟', u'↔', u'▲', u'▼',
    };
    // The tables cover the two ends of the range: 0xC4 reads high[0x44], the glyph '─'. Bytes 0x20
    // to 0x7E fall through and are their own code points.
    if (b >= 0x80) return high[b - 0x80];
    if (b < 0x20) return low[b];
    if (b == 0x7F) return U'⌂';
    return b;
}
