/*
 * Checks that indicatorText() puts the label, uncounted and unchanged, before a name cut to 22
 * characters.
 */
#include "app/indicatorText.h"

#include <gtest/gtest.h>

namespace {

TEST(IndicatorText, ShowsTheLabelAndAtMostTwentyTwoCharacters) {
    struct Case {
        std::string_view label, name, expected;
    };
    // "Central Valley Eagles!!" has 23 characters and loses the last one. A cut may end on a
    // blank, as after "Skøle", where the blank is the 22nd. In the last row 22 of 23 accented
    // letters stay, which is 44 bytes; a limit of 22 bytes would keep 11.
    const Case cases[] = {
        {"| Team: ", "NONE", "| Team: NONE"},
        {" Game: ", "NONE", " Game: NONE"},
        {"| Team: ", "", "| Team: "},
        {"| Team: ", "Central Valley Eagles", "| Team: Central Valley Eagles"},    // 21
        {"| Team: ", "Central Valley Eagles!", "| Team: Central Valley Eagles!"},  // 22
        {"| Team: ", "Central Valley Eagles!!", "| Team: Central Valley Eagles!"},
        {" Game: ", "North Central Christian Academy", " Game: North Central Christia"},
        // Multi-byte characters count once and are never split.
        {"| Team: ", "\u00c5rhus \u00d8stervang Sk\u00f8le Team",
         "| Team: \u00c5rhus \u00d8stervang Sk\u00f8le "},
        {" Game: ",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         " Game: \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(indicatorText(c.label, c.name), c.expected);
    }
}

}  // namespace
