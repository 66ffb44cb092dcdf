/*
 * Builds the messages that refuse a team or player name. The functions ending in Refusal return an
 * empty string when the input is acceptable, so callers test for emptiness. Checks on the text
 * itself are kept apart from the checks for a missing or duplicate name.
 */
#include "core/teams/nameRules.h"

#include "base/text.h"
#include "core/teams/playerName.h"
#include "core/teams/teamFile.h"

std::string teamExistsMessage(std::string_view name) {
    return "The team name \"" + std::string(name) + "\" already exists.  Use a different team name.";
}

std::string statsEnteredMessage(std::string_view displayName) {
    return "Stats were entered for \"" + std::string(displayName) + ".\"  This player cannot be removed.";
}

std::string textFieldRefusal(std::string_view what, std::string_view text, std::size_t limit) {
    if (!typableText(text)) return std::string(what) + " holds a control character.";
    // Length is counted in code points, not bytes, so a letter stored in several bytes counts
    // once. A text of exactly `limit` passes.
    if (codePointCount(text) > limit)
        return std::string(what) + " is longer than " + std::to_string(limit) + " characters.";
    return {};
}

std::string teamNameRefusal(std::string_view name, const TStringCollection& names) {
    if (name.empty()) return enterTeamNameMessage;
    // The search needs somewhere to put a position; only whether the name was found matters here.
    int index = 0;
    if (names.search(std::string(name), index)) return teamExistsMessage(name);
    return {};
}

std::string teamNameTextRefusal(std::string_view name) {
    return textFieldRefusal("The team name", name, teamFile::teamNameLimit);
}

std::string playerNameRefusal(std::string_view last) { return last.empty() ? noLastNameMessage : ""; }

std::string playerNameTextRefusal(std::string_view last, std::string_view first) {
    std::string refusal = textFieldRefusal("The last name", last, playerName::lastNameLimit);
    // The first name is checked only once the last name has passed, so one message comes back even
    // when both are bad.
    if (refusal.empty()) refusal = textFieldRefusal("The first name", first, playerName::firstNameLimit);
    return refusal;
}
