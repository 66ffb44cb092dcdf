#include <gtest/gtest.h>

#include "tests/tui/coreHarness.h"

namespace {

using ProgramTest = CoreTest;

TEST_F(ProgramTest, DrawsMenuBarDesktopAndStatusLine) {
    EXPECT_EQ(screen.rowText(0), "  First  Second " + std::string(64, ' '));
    EXPECT_EQ(screen.text(0, 1, 3), "░░░");
    EXPECT_EQ(screen.text(0, 24, 22), " F1 Help  Alt-X Exit  ");
    EXPECT_EQ(screen.attrAt(0, 1), standardAppPalette(apColor)[1]);
}

}  // namespace
