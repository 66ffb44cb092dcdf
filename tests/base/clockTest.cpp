/*
 * Pins the process-wide current year with setCurrentYear and checks how fullYear expands two-digit
 * years against it. The override outlives a test, so the fixture's destructor clears it.
 */
#include "base/clock.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
protected:
    ~ClockTest() override { setCurrentYear(0); }
};

TEST_F(ClockTest, TwoDigitYearsFallWithinEightyYearsBackAndTwentyAhead) {
    // For 2026 the window runs from 1947 to 2046: 46 is taken as 2046, but 47 as 1947.
    struct Case {
        int now;
        int yy;
        int year;
    } cases[] = {
        {2026, 0, 2000},  {2026, 26, 2026}, {2026, 46, 2046}, {2026, 47, 1947},
        {2026, 99, 1999}, {2000, 20, 2020}, {2000, 21, 1921}, {2000, 0, 2000},
        {1995, 15, 2015}, {1995, 16, 1916}, {2079, 99, 2099}, {2080, 0, 2100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now << " " << c.yy);
        setCurrentYear(c.now);
        EXPECT_EQ(currentYear(), c.now);
        EXPECT_EQ(fullYear(c.yy), c.year);
    }
}

TEST_F(ClockTest, ZeroGoesBackToTheSystemClock) {
    setCurrentYear(1990);
    setCurrentYear(0);
    EXPECT_GE(currentYear(), 2024);
}

}  // namespace
