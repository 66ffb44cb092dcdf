#include "ui/reports/reportCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/reportUiHarness.h"
#include "ui/reports/msg.h"

namespace {

class ReportNoticeTest : public ReportUiTest {
protected:
    // Screen rows 11-14 (desktop rows 10-13), columns 24-54: the notice and
    // one cell either side.
    std::vector<std::string> noticeArea() const {
        std::vector<std::string> rows;
        for (int y = 11; y <= 14; ++y) rows.push_back(screen.text(24, y, 31));
        return rows;
    }
};

TEST_F(ReportNoticeTest, ShownWhileTheReportIsMadeAndGoneAfterwards) {
    const std::vector<std::string> before = noticeArea();
    std::vector<std::string> during;
    int noticesOnDesk = 0;
    const int result = makeWithNotice(desk(), [&] {
        during = noticeArea();
        desk()->forEach([&](TView* v) { noticesOnDesk += dynamic_cast<msg*>(v) != nullptr; });
        return 2;
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(noticesOnDesk, 1);
    const std::string shade = "░";
    const std::vector<std::string> expected = {
        shade + "╔═══════════════════════════╗" + shade,
        shade + "║ One moment please.  The   ║" + shade,
        shade + "║ report is being prepared. ║" + shade,
        shade + "╚═══════════════════════════╝" + shade,
    };
    EXPECT_EQ(during, expected);
    EXPECT_EQ(noticeArea(), before);
    desk()->forEach([](TView* v) { EXPECT_EQ(dynamic_cast<msg*>(v), nullptr); });
}

}  // namespace
