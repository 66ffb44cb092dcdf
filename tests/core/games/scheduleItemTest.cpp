/*
 * Checks how one game's identity (date, opponent, home or away, category) is validated, kept,
 * printed and read back from three text lines. The constructor and the reader treat bad dates
 * differently: a constructed item falls back to 1/1/1, while a read item keeps the numbers it
 * found and reports the damage through its return value. Most tests walk a table of cases, with a
 * trace naming the failing row. Long dates depend on a current year set outside the item, so the
 * tests that fix it to 2026 set it to 0 again at their end.
 */
#include "core/games/scheduleItem.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/clock.h"
#include "base/text.h"

namespace {

// The month, day and year of a row are compared only when valid is 1; the zeros in rejected rows
// are fillers.
struct DateCase {
    const char* text;
    int valid;
    int month, day, year;
};

// Runs of slashes separate the pieces and empty pieces are skipped, so "/1//5/94" is a date and
// "///" is not. Pieces after the third are ignored, yet a trailing space spoils the year. Year 0
// is a leap year here, as 2000 was, so "2/29/0" passes while "2/29/95" fails.
TEST(ValidDateTest, AcceptsAndRejectsDates) {
    const DateCase cases[] = {
        {"1/5/94", 1, 1, 5, 94},
        {"01/05/94", 1, 1, 5, 94},
        {"1/5/0", 1, 1, 5, 0},
        {"1/5", 0, 0, 0, 0},
        {"1/5/", 0, 0, 0, 0},
        {"13/1/94", 0, 0, 0, 0},
        {"00/05/94", 0, 0, 0, 0},
        {"1/0/94", 0, 0, 0, 0},
        {"2/29/96", 1, 2, 29, 96},
        {"2/29/0", 1, 2, 29, 0},
        {"2/29/95", 0, 0, 0, 0},
        {"2/30/96", 0, 0, 0, 0},
        {"4/31/94", 0, 0, 0, 0},
        {"12/31/99", 1, 12, 31, 99},
        {"1-5-94", 0, 0, 0, 0},
        {"1/5/94 ", 0, 0, 0, 0},
        {"1/5/94/7", 1, 1, 5, 94},
        {"/1//5/94", 1, 1, 5, 94},
        {"1/5/1994", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"///", 0, 0, 0, 0},
        // Only the first 11 characters count: the junk after them is not seen.
        {"1/5/94/////x", 1, 1, 5, 94},
        // A piece too long for 16 bits must not wrap around into a month.
        {"65537/1/94", 0, 0, 0, 0},
        {"1/65541/94", 0, 0, 0, 0},
        {"1/5/65536", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row holds -7, so finding it afterwards proves that a rejected date leaves all three
        // outputs untouched.
        int m = -7, d = -7, y = -7;
        EXPECT_EQ(validDate(c.text, m, d, y), c.valid);
        if (c.valid) {
            EXPECT_EQ(m, c.month);
            EXPECT_EQ(d, c.day);
            EXPECT_EQ(y, c.year);
        } else {
            EXPECT_EQ(m, -7);
            EXPECT_EQ(d, -7);
            EXPECT_EQ(y, -7);
        }
    }
}

TEST(ScheduleItemTest, DefaultsAndConstruction) {
    const scheduleItem fresh;
    EXPECT_EQ(fresh.getDateStr(), "1/1/1");
    EXPECT_EQ(fresh.opponent, "");
    EXPECT_TRUE(fresh.home);
    EXPECT_EQ(fresh.category, catNonConference);

    // February 30 resets the whole date to 1/1/1, not just the day; the other arguments are still
    // taken.
    const scheduleItem bad("2/30/96", "Lincoln", false, catTournament);
    EXPECT_EQ(bad.month, 1);
    EXPECT_EQ(bad.day, 1);
    EXPECT_EQ(bad.year, 1);
    EXPECT_FALSE(bad.home);
    EXPECT_EQ(bad.category, catTournament);

    // The 36 characters given are cut to the first 30: the 26 letters and "0123".
    const scheduleItem longName("1/5/94", "Abcdefghijklmnopqrstuvwxyz0123456789", true, catConference);
    EXPECT_EQ(longName.opponent, "Abcdefghijklmnopqrstuvwxyz0123");
    // The limit counts characters, not bytes, and never splits one.
    const scheduleItem accented("1/5/94",
                                "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                                true, catConference);
    // 30 letters of two bytes each make 60 bytes; a limit of 30 bytes would have left only 15
    // letters.
    EXPECT_EQ(accented.opponent.size(), 60u);
}

TEST(ScheduleItemTest, DateOpponentString) {
    struct Case {
        const char* date;
        const char* opponent;
        bool home;
        std::string expected;
    };
    // The opponent is padded to 32 columns, but with at most 30 spaces. "Lincoln" gets 25 and "Ab"
    // gets 30, both reaching 32, while "A" also gets 30 and stops at 31, so its text is one
    // character shorter. A full 30-letter name gets 2, and the third space before HOME is the
    // separator.
    const Case cases[] = {
        {"1/5/94", "Lincoln", true, "Jan  5  Lincoln" + std::string(25, ' ') + " HOME"},
        {"12/25/94", "Lincoln", false, "Dec 25  Lincoln" + std::string(25, ' ') + " AWAY"},
        {"3/1/5", "Ab", true, "Mar  1  Ab" + std::string(30, ' ') + " HOME"},
        {"3/1/5", "A", true, "Mar  1  A" + std::string(30, ' ') + " HOME"},
        {"3/1/5", "Abcdefghijklmnopqrstuvwxyz0123", true, "Mar  1  Abcdefghijklmnopqrstuvwxyz0123   HOME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opponent);
        EXPECT_EQ(scheduleItem(c.date, c.opponent, c.home, catConference).getDateOpntStr(), c.expected);
    }
    EXPECT_EQ(cases[0].expected.size(), 45u);
    EXPECT_EQ(cases[3].expected.size(), 44u);
    EXPECT_EQ(cases[4].expected.size(), 45u);
    // The year and the category do not take part: such games are the same game.
    EXPECT_EQ(scheduleItem("1/5/94", "Lincoln", true, catConference).getDateOpntStr(),
              scheduleItem("1/5/95", "Lincoln", true, catTournament).getDateOpntStr());
}

TEST(ScheduleItemTest, ShortAndLongDatesWithTheCenturyWindow) {
    setCurrentYear(2026);
    struct Case {
        const char* date;
        const char* shortDate;
        const char* longDate;
    };
    // With 2026 as the current year, a two-digit year reaches at most 20 years ahead: 46 becomes
    // 2046, and 47 falls back to 1947. Short dates print the year as a plain number, so "05" comes
    // out as 5.
    const Case cases[] = {
        {"1/5/94", "1/5/94", "January 5, 1994"},
        {"3/3/05", "3/3/5", "March 3, 2005"},
        {"12/31/19", "12/31/19", "December 31, 2019"},
        // Played in 2026, not in 1926.
        {"11/30/26", "11/30/26", "November 30, 2026"},
        {"9/1/46", "9/1/46", "September 1, 2046"},
        {"9/1/47", "9/1/47", "September 1, 1947"},
        {"2/29/0", "2/29/0", "February 29, 2000"},
        {"5/20/20", "5/20/20", "May 20, 2020"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        const scheduleItem item(c.date, "X", true, catConference);
        EXPECT_EQ(item.getDateStr(), c.shortDate);
        EXPECT_EQ(item.getLDateStr(), c.longDate);
    }
    // The current year outlives this test, so it must not stay at 2026 for the tests that follow.
    setCurrentYear(0);
}

TEST(ScheduleItemTest, TextFormRoundTripWithCrLf) {
    const scheduleItem item("1/5/94", "Lincoln High", true, catConference);
    std::ostringstream out;
    item.write(out);
    // The last line holds home as 1 and then the category, where 0 is a conference game.
    EXPECT_EQ(out.str(), "1 5 94\r\nLincoln High\r\n1 0\r\n");

    const std::string text = out.str();
    textLines in(text);
    scheduleItem back;
    back.read(in);
    EXPECT_EQ(back.getDateStr(), "1/5/94");
    EXPECT_EQ(back.opponent, "Lincoln High");
    EXPECT_TRUE(back.home);
    EXPECT_EQ(back.category, catConference);
}

TEST(ScheduleItemTest, ReadingTakesLfOrCrLfAndSurvivesDamage) {
    struct Case {
        const char* name;
        std::string text;
        const char* dateStr;
        const char* opponent;
        bool home;
        gameCategory category;
        bool whole;  // the three lines are there and make a valid identity
    };
    // Numbers that are missing or unreadable leave the defaults in place, while readable ones are
    // kept even if they form no real date, as in 2/30/96. Oversized numbers stop at a limit
    // instead of wrapping: 70000 becomes 32767, and the category 4294967297 becomes 65535, where
    // wrapping would have given 1, a valid category.
    const Case cases[] = {
        {"lf", "12 1 94\nCentral\n0 2\n", "12/1/94", "Central", false, catTournament, true},
        {"home only when 1", "12 1 94\nCentral\n7 0\n", "12/1/94", "Central", false, catConference, true},
        {"long opponent cut", "1 2 3\n" + std::string(40, 'z') + "\n1 1\n", "1/2/3",
         "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", true, catNonConference, true},
        {"leap day", "2 29 96\nA\n1 0\n", "2/29/96", "A", true, catConference, true},
        {"empty", "", "1/1/1", "", true, catNonConference, false},
        {"missing lines", "4 5 6\n", "4/5/6", "", true, catNonConference, false},
        {"cut after the opponent", "4 5 6\nA\n", "4/5/6", "A", true, catNonConference, false},
        {"junk numbers", "x y z\nA\nq\n", "1/1/1", "A", true, catNonConference, false},
        {"no such day", "2 30 96\nA\n1 0\n", "2/30/96", "A", true, catConference, false},
        {"a four-digit year", "1 5 1994\nA\n1 0\n", "1/5/1994", "A", true, catConference, false},
        {"one number of home and category", "1 5 94\nA\n1\n", "1/5/94", "A", true, catNonConference, false},
        {"huge numbers", "99999999999999999999999 -5 70000\nA\n1 4294967297\n", "32767/-5/32767", "A", true,
         65535, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        textLines in(c.text);
        scheduleItem item;
        // The fields are checked for damaged texts too, since a false result still leaves a filled
        // item behind.
        EXPECT_EQ(item.read(in), c.whole);
        EXPECT_EQ(item.getDateStr(), c.dateStr);
        EXPECT_EQ(item.opponent, c.opponent);
        EXPECT_EQ(item.home, c.home);
        EXPECT_EQ(item.category, c.category);
    }
}

TEST(ScheduleItemTest, AMonthOutsideTheYearShowsNoNameFromOutsideTheTables) {
    scheduleItem item;
    // Set directly, because the constructor would have replaced month 13 with 1/1/1.
    item.month = 13;
    item.day = 7;
    item.year = 94;
    item.opponent = "Lincoln";
    EXPECT_EQ(item.getDateOpntStr(), "???  7  Lincoln" + std::string(25, ' ') + " HOME");
    setCurrentYear(2026);
    EXPECT_EQ(item.getLDateStr(), "??? 7, 1994");
    // A year already written with four digits is shown as it stands, so 94 and 1994 give the same
    // long date.
    item.year = 1994;
    EXPECT_EQ(item.getLDateStr(), "??? 7, 1994");
    setCurrentYear(0);
}

TEST(SchedListTest, KeepsInsertionOrderAndDuplicates) {
    schedList list;
    list.insert("b");
    list.insert("a");
    list.insert("b");
    // Stops the test on a wrong count, before the lines below dereference entries that might not
    // exist.
    ASSERT_EQ(list.getCount(), 3);
    EXPECT_EQ(*list.at(0), "b");
    EXPECT_EQ(*list.at(1), "a");
    EXPECT_EQ(*list.at(2), "b");
}

}  // namespace
