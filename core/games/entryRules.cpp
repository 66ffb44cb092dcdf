/*
 * Turns the text of number fields into 16-bit values and checks values, opponent names and scores
 * against fixed limits. The functions keep no state and answer through their return value: an
 * empty string, an empty list or a null pointer means there is nothing to object to. Statistic and
 * score refusals carry the index of the field concerned, while scoreWarning gives a text alone.
 */
#include "core/games/entryRules.h"

#include <cstdint>

#include "core/games/scheduleItem.h"
#include "core/teams/nameRules.h"

short numberFieldValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps, which is what keeping the low 16 bits of a
    // long digit string asks for.
    std::uint16_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        v = static_cast<std::uint16_t>(v * 10u + static_cast<unsigned>(text[i] - '0'));
    // The negation is modulo 65536: for "-5", v goes from 5 to 65531, which the cast to short
    // turns into -5.
    if (negative) v = static_cast<std::uint16_t>(0u - v);
    return static_cast<short>(v);
}

std::string numberFieldRefusal(std::string_view text, int minValue, int maxValue) {
    // Stricter than the parser: blanks and "+" are refused here though numberFieldValue takes
    // them. A "-" passes at any place, and "12-3" then counts as 12.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-')) return "Number must contain numeric characters only.";
    const short v = numberFieldValue(text);
    if (v < minValue || v > maxValue)
        return "Number must be from " + std::to_string(minValue) + " to " + std::to_string(maxValue) + ".";
    return {};
}

// A cap of 9 still lets 5 to 9 quarters or 6 to 9 fouls through; playerStatRefusals refuses those.
int playerFieldMax(int element) { return element == plQuarters || element == plFouls ? 9 : 99; }

std::string opponentRefusal(std::string_view opponent) { return opponent.empty() ? noOpponentMessage : ""; }

std::string opponentTextRefusal(std::string_view opponent) {
    return textFieldRefusal("The opponent name", opponent, scheduleItem::opponentLimit);
}

std::vector<entryRefusal> scoreRefusals(const scoreVector& values) {
    if (values[scTeamFinal] == 0 && values[scOpntFinal] == 0) return {{scTeamFinal, zeroToZeroMessage}};
    return {};
}

const char* scoreWarning(const scoreVector& values) {
    std::uint16_t teamSum = 0;
    std::uint16_t opntSum = 0;
    // Team values sit at the even indexes and the opponent's at the odd ones, so k = 2 adds
    // values[4] and values[5].
    for (int k = 0; k < 5; ++k) {
        teamSum = static_cast<std::uint16_t>(teamSum + values[2 * k]);
        opntSum = static_cast<std::uint16_t>(opntSum + values[2 * k + 1]);
    }
    if (teamSum != values[scTeamFinal]) return teamQuartersWarning;
    if (opntSum != values[scOpntFinal]) return opntQuartersWarning;
    return nullptr;
}

std::vector<entryRefusal> playerStatRefusals(const statVector& v) {
    std::vector<entryRefusal> out;
    if (v[plQuarters] >= 5) out.push_back({plQuarters, quartersMessage});
    // Three made of two taken is refused on the attempts field; equal numbers pass.
    if (v[pl3ptAtt] < v[pl3ptMade]) out.push_back({pl3ptAtt, threesMadeMessage});
    if (v[pl2ptAtt] < v[pl2ptMade]) out.push_back({pl2ptAtt, twosMadeMessage});
    if (v[plFtAtt] < v[plFtMade]) out.push_back({plFtAtt, freeThrowsMadeMessage});
    if (v[plFouls] >= 6) out.push_back({plFouls, foulsMessage});
    return out;
}

std::vector<entryRefusal> opntStatRefusals(const opntVector& v) {
    std::vector<entryRefusal> out;
    if (v[op3ptAtt] < v[op3ptMade]) out.push_back({op3ptAtt, threesMadeMessage});
    if (v[op2ptAtt] < v[op2ptMade]) out.push_back({op2ptAtt, twosMadeMessage});
    if (v[opFtAtt] < v[opFtMade]) out.push_back({opFtAtt, freeThrowsMadeMessage});
    return out;
}
