/*
 * Fixes the behaviour of the text helpers: UTF-8 and code page 437 conversion, cuts by code point,
 * layout by display column, line reading and writing, and number parsing. Most tests walk a table
 * and name the current row with SCOPED_TRACE, so a failure tells which input broke. Where a helper
 * has a quick way beside a general one, both are run on the same input and must agree. Expected
 * UTF-8 is spelled as byte escapes, which keeps the results independent of the encoding of the
 * source.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Well-formed bit patterns are not enough. C0 AF and E0 80 AF both carry the value of '/', which
// fits in one byte, ED A0 80 carries the surrogate U+D800, and F4 90 80 80 carries U+110000, one
// past the last code point. A sequence cut short by the end of the text is invalid too.
TEST(Utf8, ValidityOfByteSequences) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ascii", "Eagles", true},
        {"two-byte", "Jos\xC3\xA9", true},
        {"three-byte", "\xE2\x96\x91", true},
        {"four-byte", "\xF0\x9F\x8F\x80", true},
        {"lone continuation", "\x80", false},
        {"truncated two-byte", "Jos\xC3", false},
        {"truncated four-byte", "\xF0\x9F\x8F", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"code page 437 e acute", "Jos\x82", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid);
    }
}

// The seven bytes hold a, a two-byte é, the invalid FF and a three-byte U+2591. FF gives U+FFFD
// and moves the position by one byte only, so the character after it is still decoded whole.
TEST(Utf8, DecodeStepsOverInvalidBytesOneAtATime) {
    const std::string text = "a\xC3\xA9\xFF\xE2\x96\x91";
    std::size_t pos = 0;
    std::vector<char32_t> got;
    while (pos < text.size()) got.push_back(decodeUtf8(text, pos));
    EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'\u00E9', 0xFFFD, U'\u2591'}));
    // At the end the result is 0 and the position stays put, which is why the loop above stops on
    // the position and not on the value.
    EXPECT_EQ(decodeUtf8(text, pos), 0u);
    EXPECT_EQ(pos, text.size());
}

TEST(Utf8, AppendEncodesEveryLength) {
    std::string out;
    // One code point for each encoded length, from one byte to four. The surrogate appended
    // afterwards comes out as U+FFFD, the bytes EF BF BD.
    for (char32_t cp : {U'A', U'\u00E9', U'\u2591', U'\U0001F3C0'}) appendUtf8(out, cp);
    appendUtf8(out, 0xD800);  // no code point: replaced
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x96\x91\xF0\x9F\x8F\x80\xEF\xBF\xBD");
}

TEST(Cp437, ConvertsHighBytesToTheirUnicodeCharacters) {
    struct Case {
        unsigned char byte;
        char32_t cp;
    } cases[] = {
        {0x41, U'A'},      {0x80, U'\u00C7'}, {0x81, U'\u00FC'}, {0x82, U'\u00E9'}, {0x9B, U'\u00A2'},
        {0xA4, U'\u00F1'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
        {0xBB, U'\u2557'}, {0xBA, U'\u2551'}, {0xC8, U'\u255A'}, {0xBC, U'\u255D'}, {0xDB, U'\u2588'},
        {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'}, {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
    };
    for (const Case& c : cases) {
        // Without the cast the trace would print the byte as a character, unreadable for the high
        // half.
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(cp437ToUnicode(c.byte), c.cp);
    }
}

// The encoding is decided for the text as a whole. In the last case C3 A9 alone would be é, but
// the 82 after it is invalid UTF-8, so each byte is converted by itself: C3 to U+251C, A9 to
// U+2310 and 82 to é.
TEST(Cp437, TextIsConvertedOnlyWhenItIsNotUtf8) {
    // "Muñoz" with ñ as code page 437 0xA4, and the same name already in UTF-8.
    EXPECT_EQ(toUtf8Text("Mu\xA4oz"), "Mu\xC3\xB1oz");
    EXPECT_EQ(toUtf8Text("Mu\xC3\xB1oz"), "Mu\xC3\xB1oz");
    // One stray byte makes the whole text code page 437, é included.
    EXPECT_EQ(toUtf8Text("\xC3\xA9\x82"), "\xE2\x94\x9C\xE2\x8C\x90\xC3\xA9");
}

TEST(CodePoints, CountAndCutNeverSplitACharacter) {
    const std::string name = "Bj\xC3\xB6rkstr\xC3\xB6m";  // Björkström: 10 code points, 12 bytes
    EXPECT_EQ(codePointCount(name), 10u);
    struct Case {
        std::size_t n;
        std::string cut;
    } cases[] = {
        {0, ""}, {2, "Bj"}, {3, "Bj\xC3\xB6"}, {9, "Bj\xC3\xB6rkstr\xC3\xB6"}, {10, name}, {40, name},
    };
    // A limit of 3 ends after the first ö, at byte 4, and a limit beyond the text, such as 40,
    // returns all of it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(cutCodePoints(name, c.n), c.cut);
    }
    // An invalid byte counts as one character and is kept as it is.
    EXPECT_EQ(cutCodePoints("a\xFF"
                            "bc",
                            2),
              "a\xFF");
}

// A text of no more bytes than the limit is kept whole without being
// counted: at and around the limit the count and that short cut agree, for
// ASCII, for characters of several bytes and for invalid bytes.
TEST(CodePoints, CutLengthAgreesWithCountingAtTheLimit) {
    // The slow reference: step over n characters, or fewer if the text ends first, and report the
    // byte position reached. It relies on decodeUtf8 moving one byte over an invalid one.
    const auto counted = [](std::string_view text, std::size_t n) {
        std::size_t pos = 0;
        for (std::size_t i = 0; i < n && pos < text.size(); ++i) decodeUtf8(text, pos);
        return pos;
    };
    // The literal with invalid bytes is split before "def" because a hex escape takes in all hex
    // digits that follow, and d, e and f are such digits.
    const std::string texts[] = {
        "Abercrombie-Fitzgera",                       // 20 ASCII
        "Abercrombie-Fitzgerald",                     // 22 ASCII
        "\xC3\x89lodie-Bj\xC3\xB6rkstr\xC3\xB6m-Ng",  // 20 code points, 23 bytes
        "\xE6\x9D\x8E\xE6\x9D\x8E\xE6\x9D\x8E\xE6\x9D\x8E\xE6\x9D\x8E\xE6\x9D\x8E\xE6\x9D\x8E",  // 7 x 3
                                                                                                 // bytes
        "abc\xFF\xFE\xC3"
        "def\xF0\x9F\x8F",  // invalid bytes count one each
        "",
    };
    for (const std::string& text : texts)
        for (std::size_t n = 0; n <= text.size() + 2; ++n) {
            // The limit runs to two past the byte count, so both sides of the short cut are met.
            // For the text of 20 code points in 23 bytes, limits 20 to 22 are below the byte count
            // and yet keep everything.
            SCOPED_TRACE(text + " / " + std::to_string(n));
            EXPECT_EQ(cutLength(text, n), counted(text, n));
            EXPECT_EQ(cutCodePoints(text, n), text.substr(0, counted(text, n)));
        }
}

TEST(Columns, WidthOfNarrowWideAndCombiningCharacters) {
    struct Case {
        const char* name;
        std::string text;
        // Columns on the screen, not characters: a combining mark and a zero-width space add none,
        // CJK, full-width and emoji characters take two. Jose with a combining acute is five code
        // points but four columns.
        int width;
    } cases[] = {
        {"ascii", "Eagles", 6},
        {"latin accents", "Jos\xC3\xA9", 4},
        {"combining acute", "Jose\xCC\x81", 4},
        {"box drawing", "\xE2\x95\x94\xE2\x95\x90", 2},
        {"CJK", "\xE6\x9D\x8E\xE5\xB0\x8F", 4},
        {"full-width A", "\xEF\xBC\xA1", 2},
        {"emoji", "\xF0\x9F\x8F\x80", 2},
        {"zero-width space",
         "a\xE2\x80\x8B"
         "b",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayWidth(c.text), c.width);
    }
}

// A wide character is never halved: padRight to 3 keeps one of two, since the second would end at
// column 4, and fills the last column with a space. centre pads on the left only, by half the free
// room rounded down: for "abc" in 8 that is (8 - 3) / 2 = 2 spaces and nothing behind. Text too
// long for its field is cut from the right.
TEST(Columns, CutPadAndCentreCountColumns) {
    const std::string wide = "\xE6\x9D\x8E\xE5\xB0\x8F";  // two characters, four columns
    struct Case {
        const char* name;
        // The calls are made while the table is built, since the rows use different functions; the
        // loop only compares.
        std::string got;
        std::string want;
    } cases[] = {
        {"cut ascii", cutColumns("Eagles", 3), "Eag"},
        {"cut keeps a fitting wide char", cutColumns(wide, 2), "\xE6\x9D\x8E"},
        {"cut leaves off a wide char that sticks out", cutColumns(wide, 3), "\xE6\x9D\x8E"},
        {"cut keeps a combining mark with its letter", cutColumns("e\xCC\x81x", 1), "e\xCC\x81"},
        {"cut ascii to its whole width", cutColumns("Eagles", 6), "Eagles"},
        {"cut ascii to nothing", cutColumns("Eagles", 0), ""},
        {"cut ascii, no room at all", cutColumns("Eagles", -2), ""},
        {"cut ascii keeps the mark on its last letter", cutColumns("ab\xCC\x81x", 2), "ab\xCC\x81"},
        {"cut ascii before a marked letter", cutColumns("ab\xCC\x81", 1), "a"},
        {"padRight ascii", padRight("Tom", 6), "Tom   "},
        {"padRight accent", padRight("Jos\xC3\xA9", 6), "Jos\xC3\xA9  "},
        {"padRight wide after a cut", padRight(wide, 3), "\xE6\x9D\x8E "},
        {"padRight too long", padRight("Eagles", 4), "Eagl"},
        {"padLeft", padLeft("12", 5), "   12"},
        {"padLeft wide", padLeft(wide, 5), " " + wide},
        {"centre even room", centre("ab", 6), "  ab"},
        {"centre odd room rounds down", centre("abc", 8), "  abc"},
        {"centre wide", centre(wide, 8), "  " + wide},
        {"centre too long", centre("Eagles", 3), "Eag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// A stream that cannot go back, as a pipe.
class forwardOnlyBuf : public std::stringbuf {
public:
    explicit forwardOnlyBuf(const std::string& text) : std::stringbuf(text) {}

protected:
    // A position of -1 is how a stream buffer says it cannot seek. tellg() asks through this
    // function, so it fails on such a stream.
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override { return -1; }
    // Going back to a saved position comes through here, so both functions must refuse.
    pos_type seekpos(pos_type, std::ios_base::openmode) override { return -1; }
};

TEST(Lines, ReadAcceptsCrLfLfAndCrAloneAndAMissingLastLineEnd) {
    struct Case {
        const char* name;
        const char* text;
        // Line ends are matched from the left, with CR LF taken as one. "\n\r\r\n\n" therefore
        // splits into LF, CR, CR LF and LF, four empty lines. A line end at the very end of the
        // text starts no further line.
        std::vector<std::string> lines;
    } cases[] = {
        {"cr lf and lf", "one\r\ntwo\n\r\nfour\r\nlast", {"one", "two", "", "four", "last"}},
        {"cr alone", "one\rtwo\r\rfour\rlast", {"one", "two", "", "four", "last"}},
        {"lf cr is two line ends", "one\n\rtwo", {"one", "", "two"}},
        {"a final cr", "one\r", {"one"}},
        {"a final cr lf", "one\r\n", {"one"}},
        {"empty lines only", "\n\r\r\n\n", {"", "", "", ""}},
        {"cr in a long line",
         "a long first line\rand a second one\nthird",
         {"a long first line", "and a second one", "third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A text in memory is read a line at a time, any other stream a
        // character at a time: both give the same lines and states.
        std::istringstream in(c.text);
        forwardOnlyBuf onlyForward(c.text);
        std::istream forward(&onlyForward);
        std::vector<std::string> lines;
        std::string line, forwardLine;
        // The two streams are read in step, and their state bits are compared after each line, so
        // a difference in when the end of the input is noticed shows at the line where it happens.
        while (readLine(in, line)) {
            lines.push_back(line);
            EXPECT_TRUE(readLine(forward, forwardLine));
            EXPECT_EQ(forwardLine, line);
            EXPECT_EQ(forward.rdstate(), in.rdstate()) << line;
        }
        EXPECT_EQ(lines, c.lines);
        // The read that finds no more lines also clears the string.
        EXPECT_TRUE(line.empty());
        // The other stream must run out at the same call, not a line later.
        EXPECT_FALSE(readLine(forward, forwardLine));
        EXPECT_EQ(forward.rdstate(), in.rdstate());
    }
}

// The lines of a text in memory are passed eight bytes at a time while no
// byte can be a line end: wherever a line end falls against those eight
// bytes, and whatever bytes stand around it (tabs and other control
// characters below CR, bytes whose low bits are a CR's or an LF's), the
// lines are those the stream reader gives.
TEST(Lines, TextInMemoryGivesTheStreamsLinesWhereverTheLineEndFalls) {
    // 0x8A and 0x8D are LF and CR with the top bit set, 0x0B and 0x0C lie between the two, and
    // 0x0E is just above CR. The zero byte needs the counted constructor, as a plain literal would
    // give an empty string.
    const std::string fillers[] = {"x",    "\t",      std::string(1, '\0'), "\x0B", "\x0C", "\x0E", "\x8A",
                                   "\x8D", "\xC3\xA9"};
    const std::string ends[] = {"\n", "\r", "\r\n", "\n\r", "\r\r"};
    for (const std::string& filler : fillers)
        for (const std::string& end : ends)
            for (int before = 0; before <= 17; ++before) {
                // With one-byte fillers, 0 to 17 of them put the first line end at each place
                // within eight bytes at least twice. With 7 of them and CR LF, CR is the last byte
                // of one group of eight and LF the first of the next.
                std::string text;
                for (int i = 0; i < before; ++i) text += filler;
                text += end + "tail" + filler + end;
                // Nine more fillers make a last line without a line end that is longer than one
                // group of eight.
                for (int i = 0; i < 9; ++i) text += filler;
                // PrintToString escapes control bytes, so the failing text can be read in the
                // trace.
                SCOPED_TRACE(::testing::PrintToString(text));
                std::istringstream in(text);
                std::vector<std::string> expected;
                for (std::string line; readLine(in, line);) expected.push_back(line);
                textLines lines(text);
                std::vector<std::string> got;
                // next() hands out a view, so each line is copied into a string before it is kept.
                for (std::string_view line; lines.next(line);) got.emplace_back(line);
                EXPECT_EQ(got, expected);
                EXPECT_TRUE(lines.atEnd());
            }
}

TEST(Lines, ReadOfAnEmptyStreamGivesNoLine) {
    std::istringstream in("");
    // Even when there was never a line to read, the old content must go.
    std::string line = "stale";
    EXPECT_FALSE(readLine(in, line));
    EXPECT_EQ(line, "");
}

TEST(Lines, WriteEndsEveryLineWithCrLf) {
    std::ostringstream out;
    writeLine(out, "Eagles");
    // An empty line is still written, as a bare CR LF.
    writeLine(out, "");
    EXPECT_EQ(out.str(), "Eagles\r\n\r\n");
}

// A word counts only as a whole: "2x" ends the reading without giving 2, and so does a sign with
// no digit behind it. A number out of range does not end it; it becomes the nearest 64-bit limit
// and the next word is still read, as the 7 after two such numbers shows. Leading zeros do not
// count towards overflow, however many digits they add.
TEST(Numbers, ReadFromTheLeftUntilTheFirstWordThatIsNoNumber) {
    constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t small = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* line;
        std::vector<std::int64_t> numbers;
    } cases[] = {
        {"1 0", {1, 0}},
        {"  -3\t+4  ", {-3, 4}},
        {"", {}},
        {"x 1", {}},
        {"1 2x 3", {1}},
        {"- 1", {}},
        {"99999999999999999999999 -99999999999999999999999 7", {big, small, 7}},
        {"9223372036854775807", {big}},
        {"9223372036854775808 -9223372036854775807", {big, -big}},
        {"922337203685477580 92233720368547758070", {big / 10, big}},
        // Up to 18 digits are read at once, more with a check of each digit.
        {"999999999999999999 -999999999999999999", {999999999999999999, -999999999999999999}},
        {"1000000000000000000 -1000000000000000000", {1000000000000000000, -1000000000000000000}},
        {"9223372036854775807 -9223372036854775808", {big, small}},
        {"00000000000000000000000000012 -0000000000000000000000000000", {12, 0}},
        {"00000000000000000009223372036854775808", {big}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(lineNumbers(c.line), c.numbers);
    }
    // A value outside the range takes the nearer bound, one inside it is returned unchanged. The
    // bounds here are those of a signed 16-bit integer.
    EXPECT_EQ(clampTo(70000, -32768, 32767), 32767);
    EXPECT_EQ(clampTo(-70000, -32768, 32767), -32768);
    EXPECT_EQ(clampTo(5, -32768, 32767), 5);
}

}  // namespace
