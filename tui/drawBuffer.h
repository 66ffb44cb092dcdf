// One row of screen cells that a view fills before writing it out.
//
// A cell holds one display column: a character (a Unicode code point) and an
// attribute byte (low nibble foreground, high nibble background, in the
// classic PC colour numbering: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light gray, 8-15 their bright forms).
#pragma once

#include "base/text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TCell {
    char32_t ch = U' ';
    unsigned char attr = 0x07;
    friend bool operator==(const TCell&, const TCell&) = default;
};

class TDrawBuffer {
public:
    // Wide enough for any screen; writes past the end are dropped.
    static constexpr int maxViewWidth = 1024;

    TDrawBuffer();

    // count copies of c from indent; attr 0 keeps each cell's attribute.
    void moveChar(int indent, char32_t c, unsigned char attr, int count);
    // The UTF-8 text from indent; attr 0 keeps the attributes. Returns the
    // number of cells written.
    int moveStr(int indent, std::string_view utf8, unsigned char attr);
    // As moveStr, at most maxWidth cells, starting after the first `skip`
    // characters of the text.
    int moveStr(int indent, std::string_view utf8, unsigned char attr, int maxWidth, int skip = 0);
    // A text with ~hot~ marks: the parts between tildes get the high byte of
    // attrs, the rest its low byte. Returns the cells written.
    int moveCStr(int indent, std::string_view utf8, unsigned short attrs);
    // count cells copied from source.
    void moveBuf(int indent, const TCell* source, int count);
    void putChar(int indent, char32_t c);
    void putAttribute(int indent, unsigned char attr);

    const TCell* data() const { return cells_.data(); }
    const TCell& operator[](int i) const { return cells_[static_cast<std::size_t>(i)]; }
    TCell& operator[](int i) { return cells_[static_cast<std::size_t>(i)]; }

private:
    std::vector<TCell> cells_;
};

// UTF-8 helpers of the framework layer. Invalid bytes decode as U+FFFD, one
// per byte, so damaged text never throws or loops.
std::u32string utf8ToU32(std::string_view utf8);
std::string u32ToUtf8(std::u32string_view text);
// Number of code points (= display columns) of a UTF-8 text.
int utf8Length(std::string_view utf8);
// Display length of a text with ~hot~ marks (the tildes do not count).
int cstrLen(std::string_view utf8);
// The hot character of a ~hot~ text in upper case (ASCII letters folded),
// 0 when the text has none.
char32_t hotKey(std::string_view utf8);
// The glyph that code page 437 shows for byte b on screen, its control-range
// symbols and drawing characters included (text conversion, where the low
// bytes stay control characters, is base/text.h's cp437ToUnicode).
char32_t cp437Glyph(unsigned char b);
