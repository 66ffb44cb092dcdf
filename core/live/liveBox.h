// The box score of a game as its events make it: replayed from the event
// log, and taking each new event as it is recorded. Every figure is derived
// from the events; none is ever stored beside them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/opResult.h"
#include "core/games/statRecords.h"
#include "core/live/liveEvent.h"

inline constexpr int courtSlots = 5;
inline constexpr int regulationPeriods = 4;
inline constexpr int maxPlayerFouls = 5;

struct livePlayerLine {
    std::string name;  // display form
    statVector stats{};
    // The quarters (1 to 4) in which he was on the court while it ran.
    std::array<bool, regulationPeriods> quarters{};
    int plusMinus = 0;
    // Any event names him, or he has been on the court.
    bool appeared = false;
};

struct livePeriodLine {
    int teamPoints = 0;
    int opntPoints = 0;
    int teamFouls = 0;
    int opntFouls = 0;
    int teamTimeOuts = 0;
    int opntTimeOuts = 0;
};

class liveBox {
public:
    // The roster's display forms in roster order.
    explicit liveBox(std::vector<std::string> roster = {});

    // Why `event` cannot follow the events applied so far, empty when it
    // can. Its period must be the running one (between periods, a
    // substitution belongs to the period that comes next).
    std::string check(const liveEvent& event) const;
    // Applies an event that check() accepted.
    void apply(const liveEvent& event);

    // The period an event recorded now belongs to.
    int periodForNow(liveKind kind) const;
    // The last period started (0 before the first), and whether it runs.
    int period() const { return period_; }
    bool running() const { return running_; }

    const std::vector<livePlayerLine>& players() const { return players_; }
    // The player's index in the roster, or nothing.
    std::optional<int> playerIndex(const std::string& name) const;
    // The players on the court by slot (slot 1 first); -1 for an empty slot.
    const std::array<int, courtSlots>& court() const { return court_; }
    bool onCourt(int player) const;
    int onCourtCount() const;

    // The opponent's 11 game values (its won-lost record is not the game's).
    const opntVector& opponent() const { return opnt_; }
    const std::vector<livePeriodLine>& periods() const { return periodLines_; }
    int teamPoints() const { return teamPoints_; }
    int opntPoints() const { return opntPoints_; }
    // The points of the opponent's last score, 0 when it has none yet.
    int lastOpntScore() const { return lastOpntScore_; }

private:
    livePeriodLine& periodLine(int period);
    // He has been on the court in the running quarter.
    void markQuarter(int player);

    std::vector<livePlayerLine> players_;
    std::array<int, courtSlots> court_{-1, -1, -1, -1, -1};
    opntVector opnt_{};
    std::vector<livePeriodLine> periodLines_;
    int period_ = 0;
    bool running_ = false;
    int teamPoints_ = 0;
    int opntPoints_ = 0;
    int lastOpntScore_ = 0;
};

// "The event log T001G001.HTL cannot be read: line 7: WHY."
std::string logLineMessage(const std::string& logName, int line, const std::string& why);

// Replays `events` into `box`. Failed, naming the log line (`lines` holds
// each event's line; without it the events are lines 2, 3, ...) and what
// is wrong with it, when one cannot follow those before it; `box` then
// holds the events before it.
opResult replayEvents(const std::vector<liveEvent>& events, liveBox& box, const std::string& logName,
                      const std::vector<int>* lines = nullptr);
