#include "base/text.h"

#include <bit>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

namespace {

// Length of the valid sequence starting at `pos`, 0 when none starts there.
std::size_t sequenceLength(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t value = 0;
    char32_t least = 0;
    // Bytes 0x80-0xBF only continue a sequence, 0xC0 and 0xC1 could only start an overlong form,
    // and 0xF5 upwards would pass U+10FFFF, so none of them may lead. `least` is the smallest
    // value that needs this length.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, value = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, value = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, value = b0 & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before the loop reads its bytes.
    if (s.size() - pos < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return 0;
        value = (value << 6) | (b & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 gives 0, below its `least` of 0x800;
    // ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000. `cp` is written only after
    // this test, so a failed call leaves it alone.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    cp = value;
    return len;
}

// Code page 437, bytes 0x80-0xFF.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Both ends belong to the range; a single character has `first` equal to `last`.
struct Range {
    char32_t first, last;
};

// Binary search over [lo, hi). The table must stay in ascending order without overlaps: a range
// added out of place can be missed, or can hide others.
bool inRanges(char32_t cp, const Range* ranges, std::size_t count) {
    std::size_t lo = 0, hi = count;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (cp < ranges[mid].first) {
            hi = mid;
        } else if (cp > ranges[mid].last) {
            lo = mid + 1;
        } else {
            return true;
        }
    }
    return false;
}

// Combining marks and other characters that take no column of their own.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7},   {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4},   {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711},
    {0x0730, 0x074A}, {0x07A6, 0x07B0},   {0x0900, 0x0902}, {0x093C, 0x093C}, {0x0941, 0x0948},
    {0x094D, 0x094D}, {0x0951, 0x0957},   {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0x302A, 0x302D},   {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

// East Asian wide and full-width characters.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x3029},   {0x302E, 0x303E},   {0x3041, 0x3096},   {0x309B, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x18CFF},
    {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
    {0x1F200, 0x1F2FF}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF},
    {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Data files are mostly ASCII: those bytes need no decoding, and
        // eight of them at a time are seen to have no high bit.
        if (bytes.size() - pos >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + pos, 8);
            if ((word & 0x8080808080808080u) == 0) {
                pos += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = sequenceLength(bytes, pos, cp);
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

// A zero byte also gives 0 but moves `pos`, so callers find the end by comparing `pos` with the
// size, not by the result.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return 0;
    if (const auto ascii = static_cast<unsigned char>(text[pos]); ascii < 0x80) {
        ++pos;
        return ascii;
    }
    char32_t cp = 0;
    const std::size_t len = sequenceLength(text, pos, cp);
    if (len == 0) {
        // Moving one byte, not the length the lead byte promised, keeps what follows: C3 41 gives
        // U+FFFD and then 'A'.
        ++pos;
        return 0xFFFD;
    }
    pos += len;
    return cp;
}

bool isControlCharacter(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0); }

std::string replaceControlCharacters(std::string_view text, std::string_view kept) {
    std::string out;
    std::size_t copied = 0;  // text before this is in `out`
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto byte = static_cast<unsigned char>(text[pos]);
        // Printable ASCII, the bulk of any report, passes at once.
        if (byte >= 0x20 && byte < 0x7F) {
            ++pos;
            continue;
        }
        const char32_t cp = decodeUtf8(text, pos);
        const bool invalid = cp == 0xFFFD && !(pos - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD");
        const bool keep = cp < 0x80 && kept.find(static_cast<char>(cp)) != std::string_view::npos;
        if (keep || (!invalid && !isControlCharacter(cp))) continue;
        out.append(text.substr(copied, start - copied));
        appendUtf8(out, 0xFFFD);
        copied = pos;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    // The replacement comes before the length is chosen, so what is appended is always valid UTF-8
    // by the test in sequenceLength.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The top bits go into the lead byte and six into each byte after it: U+20A7 becomes E2 82
        // A7.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Control codes below 0x80 pass through unchanged. The table starts at 0x80, so 0x9E reads entry
// 30, U+20A7.
char32_t cp437ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : kCp437High[byte - 0x80]; }

std::string cp437ToUtf8(std::string_view bytes) {
    std::string out;
    // A lower bound only: bytes from 0x80 up grow to two or three bytes each.
    out.reserve(bytes.size());
    for (const char c : bytes) appendUtf8(out, cp437ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

// The choice is made for the whole text: C3 A9 alone stays as it is, but a single invalid byte
// anywhere makes every byte be read as code page 437.
std::string toUtf8Text(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : cp437ToUtf8(bytes);
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) decodeUtf8(text, pos);
    return count;
}

std::size_t cutLength(std::string_view text, std::size_t n) {
    // Every code point takes at least one byte: a text of no more than `n`
    // bytes, as nearly every name is, stays whole.
    if (text.size() <= n) return text.size();
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i) decodeUtf8(text, pos);
    return pos;
}

std::string cutCodePoints(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, cutLength(text, n)));
}

// The two tables share no code point, so their order does not matter. Whatever is in neither,
// control characters included, counts as one column.
int displayWidth(char32_t cp) {
    if (inRanges(cp, kZeroWidth, std::size(kZeroWidth))) return 0;
    if (inRanges(cp, kWide, std::size(kWide))) return 2;
    return 1;
}

int displayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // An ASCII character takes one column.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++width;
            ++pos;
            continue;
        }
        width += displayWidth(decodeUtf8(text, pos));
    }
    return width;
}

std::string cutColumns(std::string_view text, int columns) {
    // Printable ASCII, the usual text, is a column a byte.
    const std::size_t limit = columns > 0 ? static_cast<std::size_t>(columns) : 0;
    std::size_t plain = 0;
    while (plain < text.size() && plain <= limit && text[plain] >= 0x20 && text[plain] < 0x7F) ++plain;
    if (plain == text.size() || plain > limit) return std::string(text.substr(0, std::min(plain, limit)));
    int width = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const int w = displayWidth(decodeUtf8(text, next));
        if (width + w > columns) break;
        width += w;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

std::string padRight(std::string_view text, int columns) {
    std::string out = cutColumns(text, columns);
    const int width = displayWidth(out);
    // The cut can fall one column short: two wide characters cut to 3 columns leave one of them,
    // width 2, and one blank fills the gap.
    if (width < columns) out.append(static_cast<std::size_t>(columns - width), ' ');
    return out;
}

std::string padLeft(std::string_view text, int columns) {
    std::string cut = cutColumns(text, columns);
    const int width = displayWidth(cut);
    // The comparison also keeps a negative `columns` from becoming a huge unsigned count.
    return std::string(width < columns ? static_cast<std::size_t>(columns - width) : 0, ' ') + cut;
}

std::string centre(std::string_view text, int columns) {
    std::string cut = cutColumns(text, columns);
    const int width = displayWidth(cut);
    // "abc" in 8 columns gets (8 - 3) / 2 = 2 blanks in front.
    return std::string(width < columns ? static_cast<std::size_t>((columns - width) / 2) : 0, ' ') + cut;
}

bool readLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    if (!in.good() || buf == nullptr) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // Where the stream can go back (a file's text read into memory, as every
    // reader has it), the line is taken in one piece to its LF and a lone CR
    // inside it gives the rest back: a data file is read a line at a time,
    // and a character at a time costs more than the rest of the reading.
    if (buf->pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(-1)) {
        std::getline(in, line, '\n');
        const bool atEnd = in.eof();
        const std::size_t cr = line.find('\r');
        // A last line without LF sets only eofbit and still counts as read; getline sets failbit
        // when nothing was left.
        if (cr == std::string::npos) return !in.fail();
        const std::size_t after = line.size() - cr - 1;  // characters after the CR
        if (after == 0 && !atEnd) {
            line.pop_back();  // CR LF
            return true;
        }
        // A lone CR ends the line: what follows it is the next line's.
        in.clear(in.rdstate() & ~std::ios::eofbit);
        // The LF that getline took must be given back too. For "ab\rcd\nef" the line is "ab\rcd",
        // `after` is 2 and `back` is 3, which returns to the 'c'. Eofbit is cleared first because
        // the next call refuses a stream that is not good. A CR as the very last byte needs no
        // step back; the next call then finds the end.
        const auto back = static_cast<std::streamoff>(after + (atEnd ? 0 : 1));
        if (back > 0) buf->pubseekoff(-back, std::ios::cur, std::ios::in);
        line.erase(cr);
        return true;
    }
    using traits = std::istream::traits_type;
    // Tells an empty line from the end of the stream, since `line` is empty in both cases.
    bool any = false;
    for (;;) {
        const traits::int_type c = buf->sbumpc();
        if (traits::eq_int_type(c, traits::eof())) {
            in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        // A file from an old system may end its lines with CR alone.
        if (c == '\r') {
            // sgetc only looks, so a character other than LF stays for the next line.
            if (buf->sgetc() == '\n') buf->sbumpc();
            return true;
        }
        line += traits::to_char_type(c);
    }
}

bool textLines::next(std::string_view& line) {
    if (pos_ >= text_.size()) {
        line = {};
        return false;
    }
    const char* const first = text_.data() + pos_;
    const char* const last = text_.data() + text_.size();
    const char* end = first;
    // Eight bytes at a time are passed while none is below 0x0E, so none is
    // a CR or LF (a byte b is below it when b - 0x0E borrows while b's own
    // high bit is clear): most lines of a data file are longer than eight.
    // The lowest byte so marked is the first below 0x0E (a borrow only
    // marks bytes after it): on a little-endian machine it is found at once
    // from the mark's place, and a tab or another control character there
    // is passed.
    constexpr std::uint64_t ones = 0x0101010101010101u;
    while (last - end >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, end, 8);
        const std::uint64_t below = (word - 0x0E * ones) & ~word & 0x80 * ones;
        if (below == 0) {
            end += 8;
            continue;
        }
        if constexpr (std::endian::native != std::endian::little) break;
        end += std::countr_zero(below) / 8;
        if (*end == '\n' || *end == '\r') break;
        ++end;
    }
    while (end != last && *end != '\n' && *end != '\r') ++end;
    line = std::string_view(first, static_cast<std::size_t>(end - first));
    if (end == last) {
        pos_ = text_.size();
        return true;
    }
    pos_ += line.size() + 1;
    if (*end == '\r' && end + 1 != last && end[1] == '\n') ++pos_;
    return true;
}

void writeLine(std::ostream& out, std::string_view line) {
    // Unformatted output, so a field width set on the stream does not pad the line.
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
}

std::vector<std::int64_t> lineNumbers(std::string_view line) {
    std::vector<std::int64_t> numbers;
    // Returning true asks for the next number: "12 -3 x 4" gives 12 and -3.
    forEachLineNumber(line, [&](std::int64_t value) {
        numbers.push_back(value);
        return true;
    });
    return numbers;
}

std::int64_t lineNumberReader::held(const char* first, const char* last, bool negative) {
    constexpr std::int64_t tenth = std::numeric_limits<std::int64_t>::max() / 10;
    constexpr int lastDigit = static_cast<int>(std::numeric_limits<std::int64_t>::max() % 10);
    std::int64_t value = 0;
    for (; first != last; ++first) {
        const int digit = *first - '0';
        if (value > tenth || (value == tenth && digit > lastDigit))
            return negative ? std::numeric_limits<std::int64_t>::min()
                            : std::numeric_limits<std::int64_t>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

bool typableChar(char32_t cp) {
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    return cp <= 0x10FFFF;
}

bool typableText(std::string_view text) {
    if (!isValidUtf8(text)) return false;
    for (std::size_t pos = 0; pos < text.size();)
        if (!typableChar(decodeUtf8(text, pos))) return false;
    return true;
}
