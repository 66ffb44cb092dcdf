// One event of a game recorded as it happens, and its line in the event
// log: "PERIOD ORDER SIDE EVENT[ PLAYER]", for example
//
//   2 57 T 3pt-made Baker, Al
//   2 58 O def-rebound
//   2 59 G end
//
// The player's display form comes last because it may hold blanks; it is
// everything after the blank that follows the event's word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class liveSide : char {
    team = 'T',      // our team: a player's event, or the team's time-out
    opponent = 'O',  // the opponent's event (a points-against names our defender elsewhere)
    game = 'G',      // the start or the end of a period
};

enum class liveKind {
    made3,
    missed3,
    made2,
    missed2,
    madeFt,
    missedFt,
    offRebound,
    defRebound,
    foul,
    assist,
    steal,
    turnover,
    block,
    charge,
    // The defender the opponent scored on, with the points of that score.
    against1,
    against2,
    against3,
    subIn,
    subOut,
    timeOut,
    periodStart,
    periodEnd,
};

struct liveEvent {
    int period = 1;  // 1 to 4 the quarters, 5 on overtime periods
    int order = 0;   // the event's number in the log, from 1
    liveSide side = liveSide::team;
    liveKind kind = liveKind::made2;
    std::string player;  // display form; empty where the event has none

    bool operator==(const liveEvent&) const = default;
};

// The event's word in the log ("3pt-made") and in words ("3-point made").
std::string_view kindToken(liveKind kind);
std::string_view kindWords(liveKind kind);
std::optional<liveKind> kindOfToken(std::string_view token);

// Which side may have the event, and whether it names a player then.
bool kindAllowed(liveKind kind, liveSide side);
bool kindNamesPlayer(liveKind kind, liveSide side);
// Points a scoring event gives its side (a made shot); 0 for the rest.
int kindPoints(liveKind kind);
// The points a points-against event charges, 0 for other events.
int againstPoints(liveKind kind);
liveKind againstKind(int points);

// "1st quarter" ... "4th quarter", "overtime", "2nd overtime", ...; and
// the short form "Q1" ... "Q4", "OT", "OT2", ...
std::string periodName(int period);
std::string periodShort(int period);

// The event's line in the log, without its line end.
std::string formatEventLine(const liveEvent& event);
// The event of one log line (its line end taken off); nothing, with the
// reason in `error`, when the line is not one.
std::optional<liveEvent> parseEventLine(std::string_view line, std::string& error);
