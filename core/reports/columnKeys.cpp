/*
 * Maps the column names of the reports to json keys through one fixed table, searched from the
 * front for an exact match.
 */
#include "core/reports/columnKeys.h"

const std::vector<std::pair<std::string_view, std::string_view>>& reportColumnKeys() {
    // Built at the first call and then shared, so the returned reference stays valid. Keys are not
    // unique: Qtr and Qtrs both give "quarters", so a key cannot be turned back into one name.
    static const std::vector<std::pair<std::string_view, std::string_view>> keys = {
        {"Games", "games"},
        {"Qtr", "quarters"},
        {"Qtrs", "quarters"},
        {"Tot Pts", "points"},
        {"Pts/Qtr", "points_per_quarter"},
        {"Pts/Game", "points_per_game"},
        {"3pt Att", "three_pt_att"},
        {"3pt Md", "three_pt_made"},
        {"3pt %", "three_pt_pct"},
        {"2pt Att", "two_pt_att"},
        {"2pt Md", "two_pt_made"},
        {"2pt %", "two_pt_pct"},
        {"2&3 Att", "fg_att"},
        {"2&3 Md", "fg_made"},
        {"2&3 %", "fg_pct"},
        {"FT Att", "ft_att"},
        {"FT Md", "ft_made"},
        {"FT %", "ft_pct"},
        {"Ast", "assists"},
        {"Ast/Game", "assists_per_game"},
        {"Off Reb", "off_reb"},
        {"Def Reb", "def_reb"},
        {"Tot Reb", "rebounds"},
        {"Reb/Game", "rebounds_per_game"},
        {"Foul", "fouls"},
        {"Stl", "steals"},
        {"Stl/Game", "steals_per_game"},
        {"Trn ovr", "turnovers"},
        {"TO/Game", "turnovers_per_game"},
        {"Blk Sht", "blocked_shots"},
        {"Chg Tkn", "charges_taken"},
        {"Pts Agn", "points_against"},
        {"PA/Game", "points_against_per_game"},
        {"Rtng", "rating"},
    };
    return keys;
}

std::string_view reportColumnKey(std::string_view label) {
    // Case and blanks count: "Tot Pts" gives "points", while "tot pts" finds nothing and gives an
    // empty view.
    for (const auto& [name, key] : reportColumnKeys())
        if (name == label) return key;
    return {};
}
