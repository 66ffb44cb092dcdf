/*
 * Formats numbers and text for fixed-width columns and computes the percentages and ratios shown
 * in them. Numbers are first made into text and then right-aligned by writeRight; labels are cut
 * and padded by writeLabel. Both measure text in screen columns, not bytes, by decoding UTF-8, so
 * accented and wide characters keep the table straight. Divisions by zero are answered with 0, so
 * an empty stat prints as 0.0.
 */
#include "core/reports/reportFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/decimal.h"

namespace reportFormat {

std::string formatTenths(float value) {
    char buffer[64];
    // Must come first, since converting an infinity or a NaN to an integer below is undefined.
    if (!std::isfinite(value)) return fixedText(value, 1);  // "inf", "-nan"
    // The sign is taken from the value before rounding, so -0.04 prints as -0.0.
    const bool negative = std::signbit(value);
    // A float carries 24 significant bits; times ten needs at most 28, so the
    // product is exact in double and the rounding sees the true value: an
    // exact half goes away from zero and nothing is rounded twice.
    const double tenths = roundHalfAway(std::fabs(static_cast<double>(value)) * 10.0);
    // Below this bound the tenths fit a 64-bit integer. For 26.25 the product is 262.5, rounded to
    // 263, which is split into 26 and 3 and printed as 26.3.
    if (tenths < 1e18) {
        // Made in the buffer and taken out whole: a season report has
        // hundreds of these.
        const auto t = static_cast<std::uint64_t>(tenths);
        char* p = buffer;
        if (negative) *p++ = '-';
        // The end is set two characters short to keep room for the point and the last digit.
        p = std::to_chars(p, buffer + sizeof buffer - 2, t / 10).ptr;
        *p++ = '.';
        *p++ = static_cast<char>('0' + t % 10);
        return std::string(buffer, p);
    }
    // From 2^24 on every float is a whole number, so plain fixed notation is exact.
    const std::string sign = negative ? "-" : "";
    return sign + fixedText(std::fabs(static_cast<double>(value)), 1);
}

void writeRun(std::ostream& os, int count, char c) {
    // Callers pass the column width minus the text width, which is negative when the text is too
    // wide; nothing is written then.
    if (count <= 0) return;
    // A run goes out a buffer at a time, not a character at a time.
    char piece[128];
    // Fills no more of the piece than the first write needs; later writes are never longer. A run
    // of 300 goes out as 128, 128 and 44.
    std::fill_n(piece, std::min(count, static_cast<int>(sizeof piece)), c);
    while (count > 0) {
        const int n = std::min(count, static_cast<int>(sizeof piece));
        os.write(piece, n);
        count -= n;
    }
}

void writeBlanks(std::ostream& os, int count) { writeRun(os, count, ' '); }

// Text wider than the column is written whole, pushing the rest of the line to the right, so no
// digit of a number is lost.
void writeRight(std::ostream& os, std::string_view text, int width) {
    writeBlanks(os, width - displayWidth(text));
    os.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void appendRun(std::string& out, int count, char c) {
    if (count > 0) out.append(static_cast<std::size_t>(count), c);
}

void appendBlanks(std::string& out, int count) { appendRun(out, count, ' '); }

void writeReal(std::ostream& os, float value, int width) { writeRight(os, formatTenths(value), width); }

void writeUnsigned(std::ostream& os, unsigned value, int width) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    writeRight(os, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), width);
}

void writeSigned(std::ostream& os, int value, int width) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    writeRight(os, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), width);
}

namespace {

// Decodes the character at `pos`; a malformed sequence is one stray byte.
char32_t decode(std::string_view text, std::size_t pos, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // The length stays 1 until the whole sequence has been checked, so the early returns below
    // step over a single byte and the caller resumes at the next one.
    length = 1;
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return lead;
    }
    // The sequence would run past the end of the text, so its continuation bytes must not be read.
    if (pos + extra >= text.size()) return lead;
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return lead;
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 82 and then 20AC
        // in hexadecimal, with length 3.
        cp = (cp << 6) | (b & 0x3F);
    }
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

int columnsOf(char32_t cp) {
    const auto in = [cp](char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; };
    // Combining marks and zero-width characters add nothing to the width, as they are drawn on or
    // between their neighbours.
    if (in(0x0300, 0x036F) || in(0x1AB0, 0x1AFF) || in(0x1DC0, 0x1DFF) || in(0x20D0, 0x20FF) ||
        in(0xFE20, 0xFE2F) || in(0x200B, 0x200F))
        return 0;
    // East Asian wide characters and many emoji take two columns. U+303F lies inside the range but
    // is a half-width character, so it is excepted.
    if (in(0x1100, 0x115F) || (in(0x2E80, 0xA4CF) && cp != 0x303F) || in(0xAC00, 0xD7A3) ||
        in(0xF900, 0xFAFF) || in(0xFE30, 0xFE4F) || in(0xFF00, 0xFF60) || in(0xFFE0, 0xFFE6) ||
        in(0x1F300, 0x1F64F) || in(0x1F900, 0x1F9FF) || in(0x20000, 0x3FFFD))
        return 2;
    return 1;
}

}  // namespace

int displayWidth(std::string_view text) {
    int columns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // An ASCII character, the bulk of any table, takes one column.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++columns;
            ++pos;
            continue;
        }
        std::size_t length = 1;
        columns += columnsOf(decode(text, pos, length));
        pos += length;
    }
    return columns;
}

// Cuts between decoded characters, so a valid UTF-8 sequence is not split. The result can be
// narrower than asked: with 16 of 17 columns used, a two-column character is left out, and
// writeLabel pads the free column.
std::string_view cutToWidth(std::string_view text, int columns) {
    int used = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t length = 1;
        const int w = static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : columnsOf(decode(text, pos, length));
        // A zero-width mark passes this test even when the columns are full, so an accent stays
        // with the last letter that fits.
        if (used + w > columns) break;
        used += w;
        pos += length;
    }
    return text.substr(0, pos);
}

void writeLabel(std::ostream& os, std::string_view text, int columns) {
    const std::string_view cut = cutToWidth(text, columns);
    os.write(cut.data(), static_cast<std::streamsize>(cut.size()));
    writeBlanks(os, columns - displayWidth(cut));
}

int centringBlanks(std::string_view text, int lineWidth) {
    const int room = lineWidth - displayWidth(text);
    // An odd column goes to the right: 21 columns of text on a line of 80 leave 59, so 29 blanks
    // come first. Text wider than the line starts at its left edge.
    return room > 0 ? room / 2 : 0;
}

// Works in double and rounds to float once, at the end. percentInSingle rounds after the division
// and again after the multiplication, so the two can differ in the last bits and, near a half, in
// the printed tenth; they are not interchangeable.
float percentRoundedToSingle(unsigned made, unsigned attempts) {
    if (attempts == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(made) / static_cast<double>(attempts) * 100.0);
}

float percentInSingle(unsigned made, unsigned attempts) {
    if (attempts == 0) return 0.0f;
    const float share = static_cast<float>(made) / static_cast<float>(attempts);
    return share * 100.0f;
}

float ratio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace reportFormat

namespace reportFormat {

void writeCell(std::ostream& os, const cell& c, int width) {
    switch (c.kind) {
        case cell::blank:
            // A blank cell still fills its width, or the columns after it would shift left.
            writeBlanks(os, width);
            break;
        case cell::count:
            writeUnsigned(os, c.u, width);
            break;
        case cell::signedCount:
            writeSigned(os, c.i, width);
            break;
        case cell::real:
            writeReal(os, c.f, width);
            break;
    }
}

}  // namespace reportFormat
