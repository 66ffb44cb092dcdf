// The menu bar's content as plain data: the builder and the tests read the
// same table.
#pragma once

#include <string_view>
#include <vector>

struct MenuItemEntry {
    std::string_view title;  // empty: a separator line
    unsigned short command = 0;
    unsigned short helpCtx = 0;
    std::string_view keyText;
    bool isSeparator() const { return title.empty(); }
};

struct SubMenuEntry {
    std::string_view title;
    std::vector<MenuItemEntry> items;
};

const std::vector<SubMenuEntry>& statMenuTable();
