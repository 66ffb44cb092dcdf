/*
 * Checks how a report's chosen columns are divided into blocks that fit a page 80 wide. A block
 * has the option index of its first column, an end index one past its last, and a width that
 * counts the row label again in every block. The first tests fix the division for the four real
 * reports; the later ones call the layout with made-up columns to show its limits and its two stop
 * rules.
 */
#include "core/reports/columnLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/reports/playerSeasonReport.h"
#include "core/reports/teamGameReport.h"
#include "core/reports/teamSeasonGamesReport.h"
#include "core/reports/teamSeasonPlayersReport.h"

namespace {

template <class Vector>
Vector allOn() {
    Vector v;
    v.fill(1);
    return v;
}

std::vector<int> widths(const std::vector<columnLayout::block>& blocks) {
    std::vector<int> out;
    for (const auto& b : blocks) out.push_back(b.width);
    return out;
}

std::vector<int> firsts(const std::vector<columnLayout::block>& blocks) {
    std::vector<int> out;
    for (const auto& b : blocks) out.push_back(b.first);
    return out;
}

}  // namespace

// The starting values are indexes into the option vector, not positions on the page. Inserting an
// option or changing a column's width moves these numbers.
TEST(ColumnLayout, EveryColumnOnGivesTheStatedBlocks) {
    auto tg = allOn<tgOptionVector>();
    auto tsg = allOn<tsgOptionVector>();
    auto ps = allOn<psOptionVector>();
    auto ts = allOn<tsOptionVector>();
    EXPECT_EQ(widths(tgLayout::blocks(tg)), (std::vector<int>{79, 77, 27}));
    EXPECT_EQ(firsts(tgLayout::blocks(tg)), (std::vector<int>{13, 25, 37}));
    EXPECT_EQ(widths(tsgLayout::blocks(tsg)), (std::vector<int>{80, 74}));
    EXPECT_EQ(firsts(tsgLayout::blocks(tsg)), (std::vector<int>{12, 24}));
    EXPECT_EQ(widths(psLayout::sections(ps)), (std::vector<int>{80, 78, 28}));
    EXPECT_EQ(firsts(psLayout::sections(ps)), (std::vector<int>{7, 19, 31}));
    EXPECT_EQ(widths(tspLayout::sections(ts)), (std::vector<int>{79, 79, 63}));
    EXPECT_EQ(firsts(tspLayout::sections(ts)), (std::vector<int>{13, 25, 37}));
}

// Only the column options are cleared. The other options stay on, so they alone must not produce a
// block.
TEST(ColumnLayout, NoColumnGivesNoBlock) {
    auto tg = allOn<tgOptionVector>();
    for (int e = tgOpt::firstColumn; e < tgOpt::endColumn; ++e) tg[e] = 0;
    EXPECT_TRUE(tgLayout::blocks(tg).empty());
    auto ps = allOn<psOptionVector>();
    for (int e = psOpt::colQuarters; e < psOpt::endColumn; ++e) ps[e] = 0;
    EXPECT_TRUE(psLayout::sections(ps).empty());
}

TEST(ColumnLayout, ASectionOfExactlyEightyColumnsIsAllowed) {
    // 17 + 63 = 80: the first twelve columns of the player season report.
    auto ps = allOn<psOptionVector>();
    const auto sections = psLayout::sections(ps);
    ASSERT_FALSE(sections.empty());
    // The end is exclusive: indexes 7 to 18 are the twelve columns.
    EXPECT_EQ(sections[0].end, 19);
    EXPECT_EQ(sections[0].width, 80);
}

// The label's 17 and the rating's 6 make 23; unchosen columns before the rating add no width.
TEST(ColumnLayout, OnlyTheRatingGivesOneNarrowSection) {
    psOptionVector ps{};
    ps[psOpt::colRating] = 1;
    EXPECT_EQ(widths(psLayout::sections(ps)), (std::vector<int>{23}));
}

TEST(ColumnLayout, TeamGameBlocksGoOnUntilEveryChosenColumnIsPrinted) {
    // Twelve columns, five of them 6 wide: 16 + 7 x 5 + 5 x 6 = 81, so they
    // do not fit one block. Counting twelve columns to a block would make one
    // block and drop the rating; the width rule gives it a second block.
    tgOptionVector tg{};
    for (int e = tgOpt::col3ptMade; e <= tgOpt::colFtPct; ++e) tg[e] = 1;
    tg[tgOpt::rating] = 1;
    const auto blocks = tgLayout::blocks(tg);
    // The rating would take the first block from 75 to 81, so it opens a second one at its own
    // index 38, with 16 + 6 = 22.
    EXPECT_EQ(firsts(blocks), (std::vector<int>{13, 38}));
    EXPECT_EQ(widths(blocks), (std::vector<int>{75, 22}));
    EXPECT_EQ(blocks.back().end, 39);
}

TEST(ColumnLayout, TheTwoStopRulesDifferAtAnUnchosenColumnThatWouldNotFit) {
    using columnLayout::stopRule;
    // Label 10, then columns 60, 15 (off) and 10: at 70 the unchosen 15 does
    // not fit; the column after it would.
    const std::vector<columnLayout::columnSpec> specs = {{60, "", ""}, {15, "", ""}, {10, "", ""}};
    const unsigned short options[] = {1, 0, 1};
    // Passing over the unchosen 15 lets the last column in: 10 + 60 + 10 = 80. The other rule
    // stops at index 1 with 70, and its second block holds 10 + 10 = 20, since an unchosen column
    // adds nothing.
    const auto bySelected = columnLayout::layoutBlocks(options, 0, specs, 10, stopRule::atSelectedColumn);
    const auto byAny = columnLayout::layoutBlocks(options, 0, specs, 10, stopRule::atAnyColumn);
    EXPECT_EQ(widths(bySelected), (std::vector<int>{80}));
    EXPECT_EQ(widths(byAny), (std::vector<int>{70, 20}));
    EXPECT_EQ(firsts(byAny), (std::vector<int>{0, 1}));
}

// A block takes its first column whatever the width, so the layout moves on past the wide one: 17
// + 90 = 107. The narrow columns on either side get blocks of 17 + 5 = 22.
TEST(ColumnLayout, AColumnWiderThanThePageStillGetsABlock) {
    const std::vector<columnLayout::columnSpec> specs = {{5, "", ""}, {90, "", ""}, {5, "", ""}};
    const unsigned short options[] = {1, 1, 1};
    const auto blocks = columnLayout::layoutBlocks(options, 0, specs, 17);
    EXPECT_EQ(widths(blocks), (std::vector<int>{22, 107, 22}));
}
