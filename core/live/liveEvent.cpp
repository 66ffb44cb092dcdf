/*
 * Defines what each kind of event means and converts events to and from their line in the log. A
 * single table gives a kind's token, its display words and the sides that may have it, and both
 * writing and reading go through it. A line holds period, number, side, token and, where the kind
 * and side call for one, the player. Reading takes these off from the left and stops at the first
 * part that is wrong, with a reason for the caller to show.
 */
#include "core/live/liveEvent.h"

#include <charconv>

namespace {

struct kindEntry {
    liveKind kind;
    const char* token;
    const char* words;
    bool team;      // our team may have it (with a player, but for the time-out)
    bool opponent;  // the opponent may have it (never with a player)
};

// The rows must stand in the order of the liveKind values, because entryOf() uses the value as the
// index. Tokens are what the log holds, so changing one makes existing logs unreadable; the words
// are for display only.
constexpr kindEntry kinds[] = {
    {liveKind::made3, "3pt-made", "3-point made", true, true},
    {liveKind::missed3, "3pt-missed", "3-point missed", true, true},
    {liveKind::made2, "2pt-made", "2-point made", true, true},
    {liveKind::missed2, "2pt-missed", "2-point missed", true, true},
    {liveKind::madeFt, "ft-made", "free throw made", true, true},
    {liveKind::missedFt, "ft-missed", "free throw missed", true, true},
    {liveKind::offRebound, "off-rebound", "offensive rebound", true, true},
    {liveKind::defRebound, "def-rebound", "defensive rebound", true, true},
    {liveKind::foul, "foul", "foul", true, true},
    {liveKind::assist, "assist", "assist", true, false},
    {liveKind::steal, "steal", "steal", true, false},
    {liveKind::turnover, "turnover", "turnover", true, true},
    {liveKind::block, "block", "blocked shot", true, true},
    {liveKind::charge, "charge", "charge taken", true, false},
    {liveKind::against1, "against-1", "1 point against", true, false},
    {liveKind::against2, "against-2", "2 points against", true, false},
    {liveKind::against3, "against-3", "3 points against", true, false},
    {liveKind::subIn, "in", "in", true, false},
    {liveKind::subOut, "out", "out", true, false},
    {liveKind::timeOut, "time-out", "time-out", true, true},
    {liveKind::periodStart, "start", "start", false, false},
    {liveKind::periodEnd, "end", "end", false, false},
};

const kindEntry& entryOf(liveKind kind) { return kinds[static_cast<int>(kind)]; }

constexpr int maxPeriod = 99;

std::string quoted(std::string_view text) {
    std::string q(1, '"');
    q += text;
    q += '"';
    return q;
}

bool isPeriodKind(liveKind kind) { return kind == liveKind::periodStart || kind == liveKind::periodEnd; }

// A number of at most `digits` digits at the start of `text`, which it
// takes off with the blank after it.
std::optional<int> takeNumber(std::string_view& text, int digits) {
    const std::size_t end = text.find(' ');
    // The blank is required, so a number ending the line is refused, as is an empty one or one
    // with too many characters. On refusal `text` is left as it was.
    if (end == std::string_view::npos || end == 0 || end > static_cast<std::size_t>(digits))
        return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + end, value);
    // Stopping short of the blank means something other than digits followed, as in "1a". A minus
    // sign does get through, so callers test the lower bound themselves.
    if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;
    text.remove_prefix(end + 1);
    return value;
}

}  // namespace

std::string_view kindToken(liveKind kind) { return entryOf(kind).token; }
std::string_view kindWords(liveKind kind) { return entryOf(kind).words; }

std::optional<liveKind> kindOfToken(std::string_view token) {
    for (const kindEntry& e : kinds)
        if (token == e.token) return e.kind;
    return std::nullopt;
}

bool kindAllowed(liveKind kind, liveSide side) {
    switch (side) {
        case liveSide::team:
            return entryOf(kind).team;
        case liveSide::opponent:
            return entryOf(kind).opponent;
        case liveSide::game:
            return isPeriodKind(kind);
    }
    return false;
}

// Decides both whether a name is written and whether one is demanded on reading, which keeps the
// two in step.
bool kindNamesPlayer(liveKind kind, liveSide side) {
    return side == liveSide::team && kind != liveKind::timeOut;
}

// Points against give 0 here, so they never add to the score of the team whose player they name.
int kindPoints(liveKind kind) {
    switch (kind) {
        case liveKind::made3:
            return 3;
        case liveKind::made2:
            return 2;
        case liveKind::madeFt:
            return 1;
        default:
            return 0;
    }
}

int againstPoints(liveKind kind) {
    switch (kind) {
        case liveKind::against1:
            return 1;
        case liveKind::against2:
            return 2;
        case liveKind::against3:
            return 3;
        default:
            return 0;
    }
}

// Values outside 1 to 3 go to the nearest kind: 0 gives against-1, 4 gives against-3.
liveKind againstKind(int points) {
    return points >= 3 ? liveKind::against3 : points == 2 ? liveKind::against2 : liveKind::against1;
}

namespace {
std::string ordinal(int n) {
    const char* suffix = "th";
    // 11, 12 and 13 keep "th", also after a hundred: 11th, but 21st.
    if (n % 100 < 11 || n % 100 > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}
}  // namespace

// Period 5 is the first overtime and has no number; 6 becomes "2nd overtime", and "OT2" in the
// short form.
std::string periodName(int period) {
    if (period <= 4) return ordinal(period) + " quarter";
    if (period == 5) return "overtime";
    return ordinal(period - 4) + " overtime";
}

std::string periodShort(int period) {
    if (period <= 4) return 'Q' + std::to_string(period);
    if (period == 5) return "OT";
    return "OT" + std::to_string(period - 4);
}

// Side values are themselves the letters written. The name goes last because it may contain
// blanks: "2 14 T 3pt-made Baker, Al".
std::string formatEventLine(const liveEvent& event) {
    std::string line = std::to_string(event.period) + ' ' + std::to_string(event.order) + ' ' +
                       static_cast<char>(event.side) + ' ' + std::string(kindToken(event.kind));
    if (kindNamesPlayer(event.kind, event.side)) line += ' ' + event.player;
    return line;
}

// `error` is set only when nothing is returned. Whether the event fits the game so far is not
// tested here.
std::optional<liveEvent> parseEventLine(std::string_view line, std::string& error) {
    liveEvent event;
    const std::optional<int> period = takeNumber(line, 2);
    if (!period || *period < 1 || *period > maxPeriod) {
        error = "the period is not a number from 1 to 99";
        return std::nullopt;
    }
    event.period = *period;
    const std::optional<int> order = takeNumber(line, 6);
    if (!order || *order < 1) {
        error = "the event's number is missing";
        return std::nullopt;
    }
    event.order = *order;
    // The letter is tested before the cast below, so `side` can only become one of the three known
    // values.
    if (line.size() < 2 || line[1] != ' ' || (line[0] != 'T' && line[0] != 'O' && line[0] != 'G')) {
        error = "the side is not T, O or G";
        return std::nullopt;
    }
    event.side = static_cast<liveSide>(line[0]);
    line.remove_prefix(2);
    // Without a blank `end` is npos, and substr then takes the whole rest as the token, as in "1 1
    // G start".
    const std::size_t end = line.find(' ');
    const std::string_view token = line.substr(0, end);
    const std::optional<liveKind> kind = kindOfToken(token);
    if (!kind) {
        error = "unknown event " + quoted(token);
        return std::nullopt;
    }
    event.kind = *kind;
    if (!kindAllowed(event.kind, event.side)) {
        error = quoted(token) + " is no event of side " + static_cast<char>(event.side);
        return std::nullopt;
    }
    // True for a lone trailing blank too, so "start " is refused as well as "start" with a name
    // after it.
    const bool named = end != std::string_view::npos;
    if (kindNamesPlayer(event.kind, event.side)) {
        if (!named || end + 1 == line.size()) {
            error = "the player is missing";
            return std::nullopt;
        }
        // Everything after the token's blank is the name, so "Baker, Al" stays in one piece.
        event.player = std::string(line.substr(end + 1));
    } else if (named) {
        error = quoted(token) + " names no player";
        return std::nullopt;
    }
    return event;
}
