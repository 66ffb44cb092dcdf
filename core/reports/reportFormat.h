// Number and text formatting shared by every report writer.
//
// Reports are read on an 80-column screen and printer, so every value is
// right-aligned in a fixed column width and every real shows exactly one
// decimal. The stream's own formatting is never used for reals: its rounding
// (half to even on the binary value) and the locale's decimal point would
// both change the text the user has learned to read.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace reportFormat {

// The single-precision value rounded to the nearest tenth, an exact half away
// from zero, with one digit after the point ("16.3", "0.0"). A negative value
// that rounds to zero keeps its sign ("-0.0"). Never depends on the locale.
std::string formatTenths(float value);

// Right-aligned in `width` display columns; a wider text is written whole.
void writeRight(std::ostream& os, std::string_view text, int width);
void writeReal(std::ostream& os, float value, int width);
void writeUnsigned(std::ostream& os, unsigned value, int width);
void writeSigned(std::ostream& os, int value, int width);
// `count` copies of `c`; nothing for a count of 0 or less.
void writeRun(std::ostream& os, int count, char c);
void writeBlanks(std::ostream& os, int count);

// The same, appended to a text being built: a table is made in one string
// and written at once, not a piece at a time.
void appendRun(std::string& out, int count, char c);
void appendBlanks(std::string& out, int count);

// Display columns of UTF-8 text: combining marks take none, wide East Asian
// characters two, every other code point (and every stray byte) one.
int displayWidth(std::string_view text);
// The longest leading part of `text` that fits in `columns` display columns,
// never splitting a character.
std::string_view cutToWidth(std::string_view text, int columns);
// `text` cut to `columns` and padded with blanks to exactly `columns`.
void writeLabel(std::ostream& os, std::string_view text, int columns);
// The blanks that centre `text` on a line of `lineWidth` columns: half the
// room left, rounded down; none when the text is wider than the line.
int centringBlanks(std::string_view text, int lineWidth);

// made ÷ attempts × 100 computed in double precision and then rounded to
// single precision; 0 when there are no attempts.
float percentRoundedToSingle(unsigned made, unsigned attempts);
// made ÷ attempts computed in single precision, then × 100 in single
// precision; 0 when there are no attempts. The two forms differ at some
// exact halves (21 of 80 is 26.25 in the first, 26.2499981 in the second).
float percentInSingle(unsigned made, unsigned attempts);
// a ÷ b in single precision; 0 when b is 0.
float ratio(float a, float b);

}  // namespace reportFormat

namespace reportFormat {

// One table cell: blank, an unsigned count, a signed count (ratings) or a
// real with one decimal.
struct cell {
    enum kind_t { blank, count, signedCount, real } kind = blank;
    unsigned u = 0;
    int i = 0;
    float f = 0.0f;

    static cell none() { return {}; }
    static cell of(unsigned short value) { return {count, value, 0, 0.0f}; }
    static cell ofSigned(short value) { return {signedCount, 0, value, 0.0f}; }
    static cell ofReal(float value) { return {real, 0, 0, value}; }
};

void writeCell(std::ostream& os, const cell& c, int width);

}  // namespace reportFormat
