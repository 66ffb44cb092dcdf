/*
 * Holds two fixed tables and their lookups: one leads from a printed report label to a key, the
 * other from a key to the data name used in table headers. Chained, they bring different labels
 * for one figure to a single name: "Qtr" and "Qtrs" both give `quarters`, which gives "Qtrs". Each
 * key in the first table also stands in the second, and a new report column needs an entry in
 * both, or its data name comes back empty. The lookups return the first match in table order.
 */
#include "core/reports/columnKeys.h"

// Several labels may share a key, but a label should stand here once, since a second entry for it
// would never be reached.
const std::vector<std::pair<std::string_view, std::string_view>>& reportColumnKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The views point at string literals and stay valid too.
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
        // Points scored against the player: not the game's points against
        // (the `points_against` of a game row), so a key of its own.
        {"Pts Agn", "points_given_up"},
        {"PA/Game", "points_given_up_per_game"},
        {"Rtng", "rating"},
    };
    return keys;
}

// The label must match exactly, in case, blanks and signs: "Tot Pts" is found, "tot pts" is not.
std::string_view reportColumnKey(std::string_view label) {
    for (const auto& [name, key] : reportColumnKeys())
        if (name == label) return key;
    // An empty view means not found; no entry has an empty key, so the two cannot be confused.
    return {};
}

// The key comes first here and the name second, the reverse of the pairs above. Close names stand
// for different figures: "Foul" is `fouls` while "Fouls" is `fouls_term`, and "PA/Game" is
// `points_given_up_per_game` while "PA/G" is `points_allowed_per_game`.
const std::vector<dataTerm>& dataVocabulary() {
    // The order of the entries is part of the result, as callers can walk the list, so place a new
    // term where it should be listed.
    static const std::vector<dataTerm> terms = {
        // The reports' columns, named as the reports print them.
        {"games", "Games"},
        {"quarters", "Qtrs"},
        {"points", "Tot Pts"},
        {"points_per_quarter", "Pts/Qtr"},
        {"points_per_game", "Pts/Game"},
        {"three_pt_att", "3pt Att"},
        {"three_pt_made", "3pt Md"},
        {"three_pt_pct", "3pt %"},
        {"two_pt_att", "2pt Att"},
        {"two_pt_made", "2pt Md"},
        {"two_pt_pct", "2pt %"},
        {"fg_att", "2&3 Att"},
        {"fg_made", "2&3 Md"},
        {"fg_pct", "2&3 %"},
        {"ft_att", "FT Att"},
        {"ft_made", "FT Md"},
        {"ft_pct", "FT %"},
        {"assists", "Ast"},
        {"assists_per_game", "Ast/Game"},
        {"off_reb", "Off Reb"},
        {"def_reb", "Def Reb"},
        {"rebounds", "Tot Reb"},
        {"rebounds_per_game", "Reb/Game"},
        {"fouls", "Foul"},
        {"steals", "Stl"},
        {"steals_per_game", "Stl/Game"},
        {"turnovers", "Trn ovr"},
        {"turnovers_per_game", "TO/Game"},
        {"blocked_shots", "Blk Sht"},
        {"charges_taken", "Chg Tkn"},
        {"points_given_up", "Pts Agn"},
        {"points_given_up_per_game", "PA/Game"},
        {"rating", "Rtng"},
        // The figures only the analytics have.
        {"won", "W"},
        {"lost", "L"},
        {"points_for_per_game", "PF/G"},
        {"points_allowed_per_game", "PA/G"},
        {"margin", "Margin"},
        {"possessions", "Poss"},
        {"pace", "Pace"},
        {"off_rating", "ORtg"},
        {"def_rating", "DRtg"},
        {"net_rating", "Net"},
        {"efg_pct", "eFG%"},
        {"tov_pct", "TOV%"},
        {"orb_pct", "ORB%"},
        {"ft_per_fga", "FT/FGA"},
        {"fta_per_fga", "FTr"},
        {"opp_possessions", "Opp Poss"},
        {"opp_efg_pct", "Opp eFG%"},
        {"opp_tov_pct", "Opp TOV%"},
        {"opp_orb_pct", "Opp ORB%"},
        {"opp_ft_per_fga", "Opp FT/FGA"},
        {"opp_fta_per_fga", "Opp FTr"},
        // The rating's terms: weight times the season figure (the weight
        // itself on the rating table's Weight row).
        {"three_pt_made_term", "3 Point Made"},
        {"three_pt_missed_term", "3 Point Missed"},
        {"two_pt_made_term", "2 Point Made"},
        {"two_pt_missed_term", "2 Point Missed"},
        {"ft_made_term", "Free Throw Made"},
        {"ft_missed_term", "Free Throw Missed"},
        {"per_point_term", "Per Point Scored"},
        {"off_reb_term", "Offensive Rebounds"},
        {"def_reb_term", "Defensive Rebounds"},
        {"per_rebound_term", "Per Rebound"},
        {"fouls_term", "Fouls"},
        {"assists_term", "Assists"},
        {"steals_term", "Steals"},
        {"turnovers_term", "Turnovers"},
        {"blocked_shots_term", "Blocked Shots"},
        {"charges_taken_term", "Charges Taken"},
        {"points_given_up_term", "Points Against"},
        {"total", "Total"},
        {"average", "Avg"},
        {"game", "Game"},
        {"finding", "Finding"},
    };
    return terms;
}

// Takes a key, not a printed label: "points" gives "Tot Pts", but "Tot Pts" gives an empty view. A
// label has to go through reportColumnKey first.
std::string_view dataNameOfKey(std::string_view key) {
    // A plain scan from the top is enough for a list this short, and keeps the listing order
    // without a separate index.
    for (const dataTerm& term : dataVocabulary())
        if (term.key == key) return term.name;
    return {};
}
