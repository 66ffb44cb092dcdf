/*
 * Splits a text at its line feeds, wraps each paragraph to the width and draws the resulting
 * lines. The work is done on UTF-32, counting one character as one cell, so a line can be cut at
 * any index without splitting a character; each line becomes UTF-8 again when it is emitted.
 * draw() wraps afresh from getText() each time, so a new text or width needs no other update than
 * a redraw.
 */
#include "tui/staticText.h"

#include <algorithm>

namespace {

constexpr char32_t centreMark = 3;

// Breaks one paragraph (no line feeds in it) into lines of `width` cells.
void wrapParagraph(std::u32string_view para, int width, std::vector<std::string>& out) {
    bool centred = false;
    // The mark holds for the whole paragraph: each line wrapped from it is centred.
    if (!para.empty() && para.front() == centreMark) {
        centred = true;
        para.remove_prefix(1);
    }
    auto emit = [&](std::u32string_view line) {
        while (!line.empty() && line.back() == U' ') line.remove_suffix(1);
        std::string s;
        // Trailing blanks are gone by now and do not shift the text. A line of 5 in a width of 20
        // gets 15 / 2 = 7 blanks; the odd one falls to the right.
        if (centred) s.assign(static_cast<std::size_t>((width - static_cast<int>(line.size())) / 2), ' ');
        s += u32ToUtf8(line);
        out.push_back(std::move(s));
    };
    // An empty paragraph still takes up a row.
    if (para.empty()) {
        out.emplace_back();
        return;
    }
    std::size_t i = 0;
    const std::size_t w = static_cast<std::size_t>(width);
    while (i < para.size()) {
        if (para.size() - i <= w) {
            emit(para.substr(i));
            return;
        }
        // The last blank that lets the line end within the width; a blank
        // right after the width also ends a fitting line.
        std::size_t cut = std::u32string_view::npos;
        // More than w characters remain here, so para[i + w] exists. With width 5, "hello world"
        // has its blank at index 5 and yields "hello" in full.
        for (std::size_t j = i + w; j > i; --j) {
            if (para[j] == U' ') {
                cut = j;
                break;
            }
        }
        if (cut == std::u32string_view::npos || cut == i) {
            // With no blank to break at, the word is split: "abcdefgh" in width 5 becomes "abcde"
            // and "fgh".
            emit(para.substr(i, w));
            i += w;
        } else {
            emit(para.substr(i, cut - i));
            i = cut;
        }
        while (i < para.size() && para[i] == U' ') ++i;
    }
}

}  // namespace

std::vector<std::string> wrapStaticText(std::string_view text, int width) {
    std::vector<std::string> lines;
    // A width of 0 would keep wrapParagraph() from ever advancing.
    if (width <= 0) return lines;
    const std::u32string all = utf8ToU32(text);
    std::u32string_view rest(all);
    for (;;) {
        const std::size_t nl = rest.find(U'\n');
        std::u32string_view para = rest.substr(0, nl);
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        wrapParagraph(para, width, lines);
        if (nl == std::u32string_view::npos) break;
        rest.remove_prefix(nl + 1);
        // A line feed at the very end adds no row: "a\n" gives one line, "a\n\n" two.
        if (rest.empty()) break;
    }
    return lines;
}

TStaticText::TStaticText(const TRect& bounds, std::string_view aText) : TView(bounds), text(aText) {}

const TPalette& TStaticText::getPalette() const {
    static const TPalette p{6};
    return p;
}

std::string TStaticText::getText() const { return text; }

void TStaticText::draw() {
    const unsigned char color = mapColor(1);
    const std::vector<std::string> lines = wrapStaticText(getText(), size.x);
    // Rows past the text are written as blanks to cover what was there; lines past the height are
    // not shown.
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, U' ', color, size.x);
        if (static_cast<std::size_t>(y) < lines.size())
            b.moveStr(0, lines[static_cast<std::size_t>(y)], color, size.x);
        writeLine(0, y, size.x, 1, b);
    }
}
