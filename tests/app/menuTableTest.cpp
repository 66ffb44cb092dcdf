/*
 * Compares statMenuTable() with a flat list of all the menu lines, in order. The table is nested,
 * submenus holding items, so one index runs on through all of them and each item is checked
 * together with the title of its submenu.
 */
#include "app/menuTable.h"

#include <gtest/gtest.h>

#include <string>

#include "app/appCommands.h"
#include "tui/commands.h"

namespace {

// One row per menu line: submenu title, item title ("-" for a separator),
// command, help context, key text.
struct Row {
    std::string_view menu;
    std::string_view item;
    unsigned short command;
    unsigned short helpCtx;
    std::string_view keyText;
};

TEST(MenuTable, HoldsEveryMenuLineExactly) {
    // Blanks count: the Team lines carry a key text of two blanks where other menus have an empty
    // one. A Team line's help context is one below that of the dialog it opens, such as 11 for the
    // line and 12 for hcSelectTeam. Separators have 0 for both numbers.
    const Row expected[] = {
        {"~T~eam    ", "~S~elect...", cmSelectTeam, 11, "  "},
        {"~T~eam    ", "~E~dit Name...", cmEditTeamName, 13, "  "},
        {"~T~eam    ", "-", 0, 0, ""},
        {"~T~eam    ", "~A~dd...", cmAddTeam, 15, "  "},
        {"~T~eam    ", "~R~emove...", cmRemoveTeam, 17, "  "},
        {"~T~eam    ", "-", 0, 0, ""},
        {"~T~eam    ", "~C~hange Dir...", cmChangeDir, 19, "  "},
        {"~T~eam    ", "-", 0, 0, ""},
        {"~T~eam    ", "E~x~it", cmQuit, 21, "Alt-X"},
        {"~G~ame    ", "~S~elect...", cmSelectGame, 22, ""},
        {"~G~ame    ", "~E~dit...", cmEditGame, 24, ""},
        {"~G~ame    ", "-", 0, 0, ""},
        {"~G~ame    ", "~A~dd...", cmAddGame, 26, ""},
        {"~G~ame    ", "~R~emove...", cmRemoveGame, 28, ""},
        {"~P~layer    ", "~A~dd...", cmAddPlayer, 30, ""},
        {"~P~layer    ", "~R~emove...", cmRemovePlayer, 32, ""},
        {"~P~layer    ", "-", 0, 0, ""},
        {"~P~layer    ", "~E~dit Name...", cmEditPlayerName, 34, ""},
        {"~E~nter    ", "~G~ame Score...", cmEnterGameScore, 36, ""},
        {"~E~nter    ", "~O~pponent Stats...", cmEnterOpntStats, 38, ""},
        {"~E~nter    ", "-", 0, 0, ""},
        {"~E~nter    ", "By ~P~layer...", cmEnterPlayerStats, 40, ""},
        {"~E~nter    ", "By ~T~eam...", cmEnterTeamStats, 42, ""},
        {"~R~eport    ", "Team ~G~ame...", cmTeamGameReport, 44, ""},
        {"~R~eport    ", "Team ~S~eason Games...", cmTeamSeasonGmRpt, 46, ""},
        {"~R~eport    ", "Team ~S~eason Players...", cmTeamSeasonReport, 48, ""},
        {"~R~eport    ", "-", 0, 0, ""},
        {"~R~eport    ", "~P~layer Season...", cmPlayerSeasonReport, 50, ""},
        {"~R~eport    ", "-", 0, 0, ""},
        {"~R~eport    ", "~C~lose Report", cmCloseReport, 52, ""},
        {"~H~elp", "~I~ndex...", cmHelpIndex, 1, ""},
        {"~H~elp", "~H~elp on help", cmHelpOnHelp, 1, ""},
    };
    std::size_t i = 0;
    for (const SubMenuEntry& menu : statMenuTable()) {
        for (const MenuItemEntry& item : menu.items) {
            // Must stop the test, since the next line would read past the end of the list.
            ASSERT_LT(i, std::size(expected)) << "extra line " << item.title;
            const Row& row = expected[i++];
            SCOPED_TRACE(std::string(row.menu) + " / " + std::string(row.item));
            // Checked for every item, so a line that slips into the neighbouring submenu fails
            // even though the flat order stays the same.
            EXPECT_EQ(menu.title, row.menu);
            // A separator is recognised by isSeparator() and its own title is not compared.
            EXPECT_EQ(item.isSeparator() ? std::string_view("-") : item.title, row.item);
            EXPECT_EQ(item.command, row.command);
            EXPECT_EQ(item.helpCtx, row.helpCtx);
            EXPECT_EQ(item.keyText, row.keyText);
        }
    }
    // Catches lines missing at the end, which the loop cannot notice: with the last one gone, i
    // stops at 31 of 32.
    EXPECT_EQ(i, std::size(expected));
}

}  // namespace
