// Text helpers: UTF-8, code page 437, character limits, display columns and
// the line ends of the data files.
//
// Text in memory is UTF-8. Character limits count code points and never split
// one; report alignment counts display columns (a wide East Asian character
// takes two, a combining mark none).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

bool isValidUtf8(std::string_view bytes);

// Decodes the code point at `pos` and moves `pos` past it. A byte that does
// not start a valid sequence gives U+FFFD and moves one byte on. At the end
// of `text` returns 0 without moving.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `cp` (U+FFFD for a value that is no code point).
void appendUtf8(std::string& out, char32_t cp);

// The Unicode equivalent of one code page 437 byte (0x00-0x7F are ASCII).
char32_t cp437ToUnicode(unsigned char byte);
std::string cp437ToUtf8(std::string_view bytes);

// `bytes` when they are valid UTF-8, otherwise their code page 437 reading.
std::string toUtf8Text(std::string_view bytes);

std::size_t codePointCount(std::string_view text);

// A character a name or another text field may hold: what the input lines
// take from the keyboard. Control characters (C0, DEL, C1) and surrogates
// are none: a line end inside a name would break the file it is kept in.
bool typableChar(char32_t cp);
// Every code point of `text` (valid UTF-8) is typable.
bool typableText(std::string_view text);
// A control character: C0 (U+0000 to U+001F), DEL, or C1 (U+0080 to
// U+009F). A terminal runs them, so no text written for one holds any.
bool isControlCharacter(char32_t cp);
// `text` with every control character except those in `kept` (ASCII ones,
// "\n" say) replaced by U+FFFD, as is every byte that is not valid UTF-8.
std::string replaceControlCharacters(std::string_view text, std::string_view kept = {});

// The first `n` code points of `text` (an invalid byte counts as one).
std::string cutCodePoints(std::string_view text, std::size_t n);
// The length in bytes of those code points: cutCodePoints(text, n) is
// text.substr(0, cutLength(text, n)), and a string is cut in place by it.
std::size_t cutLength(std::string_view text, std::size_t n);

// Display columns of one code point: 0 for combining marks and zero-width
// characters, 2 for wide and full-width ones, otherwise 1.
int displayWidth(char32_t cp);
int displayWidth(std::string_view text);

// The longest start of `text` that fits in `columns` display columns; a wide
// character that would stick out is left off.
std::string cutColumns(std::string_view text, int columns);
// `text` cut to `columns` and filled with blanks on the right (padRight) or
// the left (padLeft) to exactly `columns` display columns.
std::string padRight(std::string_view text, int columns);
std::string padLeft(std::string_view text, int columns);
// `text` cut to `columns`, preceded by (columns - width) / 2 blanks (rounded
// down); no blanks are added on the right.
std::string centre(std::string_view text, int columns);

// Reads one line, ended by LF, CR LF or CR alone (or by the end of the
// stream), into `line` without its line end. False, with `line` empty, when the stream had
// nothing left.
bool readLine(std::istream& in, std::string& line);

// The lines of a text in memory, one after the other, with the line ends
// readLine accepts (LF, CR LF, CR alone); the readers of a file's text take
// them without a stream.
class textLines {
public:
    explicit textLines(std::string_view text) : text_(text) {}
    // The next line without its line end; false when the text has no more.
    bool next(std::string_view& line);
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Writes `line` followed by CR LF, the line end of every data file.
void writeLine(std::ostream& out, std::string_view line);

// The whole numbers of a line, separated by blanks or tabs, read from the
// left until the first word that is no number (optional sign, then digits).
// Numbers too large for 64 bits are held at the nearest limit.
std::vector<std::int64_t> lineNumbers(std::string_view line);

// The same numbers one at a time, as a data file's reader takes a few of
// each line, without gathering them.
class lineNumberReader {
public:
    explicit lineNumberReader(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}
    // The next number; false, and no more numbers, at the end of the line or
    // at a word that is no number.
    bool next(std::int64_t& number) {
        while (p_ != end_ && blank(*p_)) ++p_;
        if (p_ == end_) return false;
        const bool negative = *p_ == '-';
        if (negative || *p_ == '+') ++p_;
        const char* const digits = p_;
        std::uint64_t value = 0;
        // Up to 18 digits always fit in 64 bits: the values of a data file
        // are a few digits long and are read without a check of each digit.
        while (p_ != end_ && static_cast<unsigned char>(*p_ - '0') < 10)
            value = value * 10 + static_cast<unsigned>(*p_++ - '0');
        if (p_ == digits || (p_ != end_ && !blank(*p_))) {
            end_ = p_;
            return false;
        }
        constexpr std::ptrdiff_t safeDigits = 18;
        if (p_ - digits > safeDigits)
            number = held(digits, p_, negative);
        else
            number = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
        return true;
    }

private:
    static bool blank(char c) { return c == ' ' || c == '\t'; }
    // The careful reading of a number too long to be read in one go: held at
    // the limit of 64 bits on the side of its sign.
    static std::int64_t held(const char* first, const char* last, bool negative);

    const char* p_;
    const char* end_;
};

// The same numbers handed to `take` one by one; stops early when `take`
// returns false.
template <class Take>
void forEachLineNumber(std::string_view line, Take take) {
    lineNumberReader numbers(line);
    std::int64_t value = 0;
    while (numbers.next(value))
        if (!take(value)) return;
}

// `value` held within [low, high].
constexpr std::int64_t clampTo(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value < low ? low : value > high ? high : value;
}
