/*
 * Pins down the text that the report formatting functions produce, character by character. Numbers
 * are rounded to tenths by formatTenths or written right-aligned by the write functions, while
 * labels are cut, padded and centred by display columns. Most tests run a table of inputs and
 * expected strings, with the expected text as the trace, so a failure names its case.
 */
#include "core/reports/reportFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <sstream>

using namespace reportFormat;

TEST(FormatTenths, RoundsTheSinglePrecisionValueHalfAwayFromZero) {
    struct Case {
        float value;
        const char* text;
    };
    // 16.25 and -2.25 are exact halves and move away from zero. 0.05f is stored slightly above
    // 0.05 and gives 0.1, while -0.04f rounds to zero but keeps its sign. Very large values print
    // every digit the float holds, with no exponent: 1.0e16f is really 10000000272564224.
    const Case cases[] = {
        {16.25f, "16.3"},
        {6.25f, "6.3"},
        {-2.25f, "-2.3"},
        {1.25f, "1.3"},
        {0.75f, "0.8"},
        {0.05f, "0.1"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {-0.04f, "-0.0"},
        {-0.05f, "-0.1"},
        {75.0f, "75.0"},
        {2.3333333f, "2.3"},
        {100.0f, "100.0"},
        {16.249f, "16.2"},
        {65535.0f, "65535.0"},
        {6553500.0f, "6553500.0"},
        {3.0e20f, "300000006012263202816.0"},
        {-3.0e20f, "-300000006012263202816.0"},
        {1.0e16f, "10000000272564224.0"},
        {-1.0e16f, "-10000000272564224.0"},
        {-65535.0f, "-65535.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatTenths(c.value), c.text);
    }
}

TEST(FormatTenths, TakesTheExactBinaryValueNotItsDecimalSpelling) {
    // 26.25 as a float is exact; 21 / 80 in single precision lands just
    // below it and so rounds down.
    EXPECT_EQ(formatTenths(percentRoundedToSingle(21, 80)), "26.3");
    EXPECT_EQ(formatTenths(percentInSingle(21, 80)), "26.2");
    // 1 / 16 is exact in binary, so 6.25 is a true half and goes up.
    EXPECT_EQ(formatTenths(percentInSingle(1, 16)), "6.3");
    EXPECT_EQ(formatTenths(percentInSingle(3, 4)), "75.0");
    // No attempts give zero, not an infinity or a NaN.
    EXPECT_EQ(formatTenths(percentInSingle(5, 0)), "0.0");
    EXPECT_EQ(formatTenths(percentRoundedToSingle(5, 0)), "0.0");
    EXPECT_EQ(formatTenths(ratio(7.0f, 0.0f)), "0.0");
}

namespace {
// Under this locale 1234.3 would come out as "1.234,3". The grouping string holds group sizes as
// character values, so "\3" means groups of three digits.
struct commaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(FormatTenths, IgnoresTheLocale) {
    // The locale takes ownership of the facet, so it is not deleted here. The call returns the old
    // global locale, which must be put back before other tests run in the same process.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new commaDecimal));
    std::ostringstream os;
    os.imbue(std::locale());
    writeReal(os, 1234.25f, 8);
    writeUnsigned(os, 12345, 7);
    writeSigned(os, -1234, 6);
    std::locale::global(previous);
    EXPECT_EQ(os.str(), "  1234.3  12345 -1234");
}

TEST(WriteCell, RightAlignsInTheWidthAndLetsAWiderValueTakeMoreRoom) {
    struct Case {
        cell c;
        int width;
        const char* text;
    };
    // 1000.0 needs six characters in a width of 5 and is written in full, not cut. An empty cell
    // still fills its width with blanks.
    const Case cases[] = {
        {cell::of(4), 5, "    4"},          {cell::of(65535), 5, "65535"},
        {cell::ofSigned(-12), 6, "   -12"}, {cell::ofReal(3.0f), 5, "  3.0"},
        {cell::ofReal(100.0f), 5, "100.0"}, {cell::ofReal(1000.0f), 5, "1000.0"},
        {cell::ofReal(-0.0f), 6, "  -0.0"}, {cell::none(), 6, "      "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ostringstream os;
        writeCell(os, c.c, c.width);
        EXPECT_EQ(os.str(), c.text);
    }
}

TEST(Labels, CutAndPadByDisplayColumnsNeverSplittingACharacter) {
    struct Case {
        const char* text;
        int columns;
        const char* label;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xFF"
    // followed directly by "cd" would be read as one escape. In the wide case the second character
    // would need columns 3 and 4, so a blank fills column 3.
    const Case cases[] = {
        {"Lincoln", 17, "Lincoln          "},
        {"Washington Heights", 17, "Washington Height"},
        {"M\xC3\xBCller, J\xC3\xBCrgen", 10, "M\xC3\xBCller, J\xC3\xBC"},
        {"e\xCC\x81t\xC3\xA9!", 3, "e\xCC\x81t\xC3\xA9"},  // a combining accent takes no column
        {"\xE6\x9D\xB1\xE4\xBA\xAC", 3, "\xE6\x9D\xB1 "},  // wide characters take two
        {"ab\xFF"
         "cd",
         4,
         "ab\xFF"
         "c"},                       // a stray byte counts as one column
        {"abc\xC3", 5, "abc\xC3 "},  // a cut-off sequence too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ostringstream os;
        writeLabel(os, c.text, c.columns);
        EXPECT_EQ(os.str(), c.label);
    }
}

TEST(Labels, CentringLeavesHalfTheRoomRoundedDownAndNeverGoesNegative) {
    // The title is 30 columns wide, so (80 - 30) / 2 = 25; "abc" leaves 77, and half of that is
    // cut to 38.
    EXPECT_EQ(centringBlanks("Team Season Report:  All Games", 80), 25);
    EXPECT_EQ(centringBlanks("abc", 80), 38);
    EXPECT_EQ(centringBlanks(std::string(81, 'x'), 80), 0);
    // Six columns but seven bytes: counting bytes would give 1 instead of 2.
    EXPECT_EQ(centringBlanks("M\xC3\xBCller", 10), 2);
}
