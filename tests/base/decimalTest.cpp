/*
 * Checks the rounding, fixed-decimal formatting and parsing functions of base/decimal.h, mostly
 * against answers the standard library computes during the run. One table of awkward doubles feeds
 * both the rounding and the formatting tests, and formatting also gets a long run of generated
 * values. Parsing has its own list of texts. The tests share only constants, so their order does
 * not matter.
 */
#include "base/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Halves, neighbours of halves, signs, zeros, the edge of whole doubles,
// and what is not a number.
const std::vector<double> values = {0.0,
                                    -0.0,
                                    0.3,
                                    -0.3,
                                    0.5,
                                    -0.5,
                                    0.49999999999999994,
                                    1.5,
                                    2.5,
                                    -2.5,
                                    41.0,
                                    41.005,
                                    12.345,
                                    99.995,
                                    1234567.875,
                                    4503599627370495.5,
                                    4503599627370497.0,
                                    1e300,
                                    -1e300,
                                    infinity,
                                    -infinity,
                                    notANumber};

std::string toCharsFixed(double value, int decimals) {
    // The longest text needed is -1e300 with six decimals: a sign, 301 digits, the point and six
    // more digits, 309 characters. to_chars writes no terminating null, so the string is cut at
    // the returned pointer.
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, r.ptr);
}

}  // namespace

TEST(DecimalTest, RoundingIsTheMathsLibrarys) {
    for (const double v : values) {
        SCOPED_TRACE(v);
        const double r = roundHalfAway(v);
        // NaN equals nothing, itself included, so the comparisons below would fail for it.
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(r));
            EXPECT_EQ(roundToLong(v), 0);
            continue;
        }
        EXPECT_EQ(r, std::round(v));
        // 0.0 == -0.0 holds, so the sign needs its own check: -0.3 must round to -0.0.
        EXPECT_EQ(std::signbit(r), std::signbit(std::round(v)));
        EXPECT_EQ(roundUp(v), std::ceil(v));
        EXPECT_EQ(std::signbit(roundUp(v)), std::signbit(std::ceil(v)));
        // llround has no specified result beyond the range of long long, which ends near 9.22e18.
        // Larger values must clamp to the limits, as checked after the loop.
        if (std::fabs(v) < 9e18) {
            EXPECT_EQ(roundToLong(v), std::llround(v));
        }
    }
    EXPECT_EQ(roundToLong(1e300), std::numeric_limits<long long>::max());
    EXPECT_EQ(roundToLong(-infinity), std::numeric_limits<long long>::min());
}

TEST(DecimalTest, FixedTextIsToCharsFixed) {
    for (const double v : values)
        for (const int decimals : {0, 1, 2, 6}) {
            SCOPED_TRACE(std::to_string(v) + " with " + std::to_string(decimals));
            EXPECT_EQ(fixedText(v, decimals), toCharsFixed(v, decimals));
        }
    EXPECT_EQ(fixedText(-notANumber, 1), "-nan");
    // Near halves and whole numbers, small and large, at every count of
    // decimals a page or report asks for.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> share(0.0, 100.0);
    for (int i = 0; i < 100000; ++i) {
        const int decimals = i % 4;
        // The middle kind sits on a multiple of 0.005 or up to 3e-12 beside it. At i = 10, a share
        // of 12.3456 becomes 2469 / 200 = 12.345 with offset 0, tried with two decimals. As 3 and
        // 4 have no common factor, each kind meets every count of decimals.
        const double v = i % 3 == 0
                             ? share(random)
                             : (i % 3 == 1 ? std::round(share(random) * 200) / 200 + 1e-12 * (i % 7 - 3)
                                           : -share(random) * 1e9);
        ASSERT_EQ(fixedText(v, decimals), toCharsFixed(v, decimals)) << v << " with " << decimals;
    }
    EXPECT_EQ(fixedText(1e300, 1).size(), 303u);
}

TEST(DecimalTest, ParsingTakesWhatFromCharsTakesAndNothingElse) {
    const std::vector<std::string> texts = {
        "5",   "0.25",     "-7.5", ".5",    "5.",    "1e3",      "2.5E-2", "1e+2", "inf",  "-Infinity",
        "nan", "NaN(x_1)", "",     "-",     ".",     "+5",       " 5",     "5 ",   "0x10", "1e",
        "1e+", "e5",       "5,5",  "1.2.3", "infin", "nan(x-1)", "1e999",  "--1",  "5f"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        double expected = -42;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), expected);
        // from_chars also succeeds on a mere prefix: "5,5" yields 5 and stops at the comma. Only a
        // text used up to its end counts as taken.
        const bool takes = r.ec == std::errc() && r.ptr == text.data() + text.size();
        double got = -42;
        EXPECT_EQ(parseDecimal(text, got), takes);
        if (!takes) {
            // A refused text must leave the caller's value as it was; no text in the list parses
            // to -42, so a write would show.
            EXPECT_EQ(got, -42);
        } else if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, expected);
        }
    }
}
