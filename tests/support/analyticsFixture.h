// Games for the analytics tests, built in memory: a date, an opponent, the
// finals (the whole score in the first quarter, so the quarters add up),
// the opponent's values and the player records.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/analytics/seasonGames.h"
#include "tests/support/statValues.h"

inline seasonGame fixtureGame(const std::string& date, const std::string& opponent, bool home,
                              gameCategory category, std::uint16_t teamFinal, std::uint16_t opntFinal,
                              std::vector<std::pair<std::string, statVector>> players = {},
                              opntVector opnt = {}) {
    seasonGame g;
    g.item = scheduleItem(date, opponent, home, category);
    g.dateOpnt = g.item.getDateOpntStr();
    g.label = compactDateOpnt(g.dateOpnt);
    g.scores[scTeamQ1] = teamFinal;
    g.scores[scOpntQ1] = opntFinal;
    g.scores[scTeamFinal] = teamFinal;
    g.scores[scOpntFinal] = opntFinal;
    g.opnt = opnt;
    for (auto& [name, values] : players) g.players.push_back(playerLine{name, values});
    return g;
}

// The printed cells of one row of a table, Row label first.
template <class Doc>
std::vector<std::string> rowTexts(const Doc& doc, std::size_t row) {
    std::vector<std::string> out = {doc.rows.at(row).label};
    for (const auto& cell : doc.rows.at(row).cells) out.push_back(cell.value);
    return out;
}
