/*
 * Turns a sequence of events into a box score, one event at a time. Each event goes first through
 * a check that changes nothing and gives a reason for refusal, then through a step that updates
 * the totals and relies on that check having passed. Both depend on the same state: the last
 * period started, whether it is running, and which roster indexes fill the five court slots.
 * Replaying a log is this pair in a loop, stopped at the first event refused.
 */
#include "core/live/liveBox.h"

#include <utility>

namespace {

bool isSubstitution(liveKind kind) { return kind == liveKind::subIn || kind == liveKind::subOut; }

// The element of a player's record an event counts in, with the attempt it
// also counts for a made shot; -1 for none.
struct statCount {
    int made = -1;
    int attempt = -1;
};

// A missed shot fills only the attempt, a made one both. Substitutions and points against fall to
// the default and count nothing here; apply() deals with them itself.
statCount playerCount(liveKind kind) {
    switch (kind) {
        case liveKind::made3:
            return {pl3ptMade, pl3ptAtt};
        case liveKind::missed3:
            return {-1, pl3ptAtt};
        case liveKind::made2:
            return {pl2ptMade, pl2ptAtt};
        case liveKind::missed2:
            return {-1, pl2ptAtt};
        case liveKind::madeFt:
            return {plFtMade, plFtAtt};
        case liveKind::missedFt:
            return {-1, plFtAtt};
        case liveKind::offRebound:
            return {plOffReb};
        case liveKind::defRebound:
            return {plDefReb};
        case liveKind::foul:
            return {plFouls};
        case liveKind::assist:
            return {plAssists};
        case liveKind::steal:
            return {plSteals};
        case liveKind::turnover:
            return {plTurnovers};
        case liveKind::block:
            return {plBlkShots};
        case liveKind::charge:
            return {plChgTaken};
        default:
            return {};
    }
}

// Kinds without an opponent figure, such as the time-out, give no index; apply() counts time-outs
// in the period's line.
statCount opponentCount(liveKind kind) {
    switch (kind) {
        case liveKind::made3:
            return {op3ptMade, op3ptAtt};
        case liveKind::missed3:
            return {-1, op3ptAtt};
        case liveKind::made2:
            return {op2ptMade, op2ptAtt};
        case liveKind::missed2:
            return {-1, op2ptAtt};
        case liveKind::madeFt:
            return {opFtMade, opFtAtt};
        case liveKind::missedFt:
            return {-1, opFtAtt};
        case liveKind::offRebound:
            return {opOffReb};
        case liveKind::defRebound:
            return {opDefReb};
        case liveKind::foul:
            return {opFouls};
        case liveKind::turnover:
            return {opTurnovers};
        case liveKind::block:
            return {opBlkShots};
        default:
            return {};
    }
}

template <std::size_t N>
void count(std::array<std::uint16_t, N>& values, statCount c) {
    // The test for -1 has to come before the cast, which would turn it into a huge index.
    if (c.made >= 0) ++values[static_cast<std::size_t>(c.made)];
    if (c.attempt >= 0) ++values[static_cast<std::size_t>(c.attempt)];
}

}  // namespace

// The order set here must stay, because the court slots hold positions in this list.
liveBox::liveBox(std::vector<std::string> roster) {
    players_.reserve(roster.size());
    for (std::string& name : roster) {
        livePlayerLine line;
        line.name = std::move(name);
        players_.push_back(std::move(line));
    }
}

// The name must match exactly; with two equal names the first one is found.
std::optional<int> liveBox::playerIndex(const std::string& name) const {
    for (std::size_t i = 0; i < players_.size(); ++i)
        if (players_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

bool liveBox::onCourt(int player) const {
    for (int slot : court_)
        if (slot == player) return true;
    return false;
}

int liveBox::onCourtCount() const {
    int n = 0;
    for (int slot : court_)
        if (slot >= 0) ++n;
    return n;
}

// After the 1st quarter has ended, a substitution gets period 2 but a foul still gets 1, which
// check() then refuses because nothing is running.
int liveBox::periodForNow(liveKind kind) const {
    if (kind == liveKind::periodStart) return period_ + 1;
    if (kind == liveKind::periodEnd) return period_ < 1 ? 1 : period_;
    if (isSubstitution(kind) && !running_) return period_ + 1;
    return period_ < 1 ? 1 : period_;
}

std::string liveBox::check(const liveEvent& event) const {
    if (event.side == liveSide::game) {
        if (event.kind == liveKind::periodStart) {
            if (running_) return "the " + periodName(period_) + " has not ended";
            if (event.period != period_ + 1) return "the next period is the " + periodName(period_ + 1);
        } else if (!running_ || event.period != period_) {
            return "no " + periodName(event.period) + " is running";
        }
        return {};
    }
    // Between periods only substitutions pass, and they must carry the number of the coming
    // period: after the 2nd quarter ends, a player going in is recorded under period 3.
    int expected = period_;
    if (isSubstitution(event.kind) && !running_) {
        expected = period_ + 1;
    } else if (!running_) {
        return "no period is running";
    }
    if (event.period != expected) return "the event belongs to the " + periodName(expected);
    // Opponent events and the team's time-outs are done here; the checks below need a roster
    // player.
    if (!kindNamesPlayer(event.kind, event.side)) return {};
    const std::optional<int> player = playerIndex(event.player);
    if (!player) return event.player + " is not on the roster";
    const livePlayerLine& line = players_[static_cast<std::size_t>(*player)];
    switch (event.kind) {
        case liveKind::foul:
            // The fifth foul is accepted, as the count is still 4 before it; a sixth is refused.
            if (line.stats[plFouls] >= maxPlayerFouls)
                return event.player + " has " + std::to_string(maxPlayerFouls) + " fouls already";
            break;
        case liveKind::subIn:
            if (onCourt(*player)) return event.player + " is on the court already";
            if (onCourtCount() == courtSlots) return "five players are on the court already";
            break;
        case liveKind::subOut:
            if (!onCourt(*player)) return event.player + " is not on the court";
            break;
        default:
            break;
    }
    return {};
}

// Periods count from 1 and the list from 0, so `period` must be at least 1. The list grows on
// demand, with zeros in new lines, and growing can invalidate references obtained earlier.
livePeriodLine& liveBox::periodLine(int period) {
    if (static_cast<int>(periodLines_.size()) < period) periodLines_.resize(static_cast<std::size_t>(period));
    return periodLines_[static_cast<std::size_t>(period - 1)];
}

// Relies on check() having accepted the event: neither the period nor the player's name is tested
// again here.
void liveBox::apply(const liveEvent& event) {
    livePeriodLine& line = periodLine(event.period);
    if (event.side == liveSide::game) {
        if (event.kind == liveKind::periodStart) {
            period_ = event.period;
            running_ = true;
            // Players keep their slots over a break without a new substitution, so those already
            // on the court are credited with the quarter as it starts. Overtimes have no place in
            // `quarters`.
            if (period_ <= regulationPeriods)
                for (int p : court_)
                    if (p >= 0) markQuarter(p);
        } else {
            running_ = false;
        }
        return;
    }
    const int points = kindPoints(event.kind);
    if (event.side == liveSide::opponent) {
        count(opnt_, opponentCount(event.kind));
        if (event.kind == liveKind::timeOut) ++line.opntTimeOuts;
        if (event.kind == liveKind::foul) ++line.opntFouls;
        if (points > 0) {
            line.opntPoints += points;
            opntPoints_ += points;
            lastOpntScore_ = points;
            // Only the five slots matter: an opponent's 3-pointer takes 3 from each player on the
            // court at that moment, so the order of substitutions and scores affects the result.
            for (int p : court_)
                if (p >= 0) players_[static_cast<std::size_t>(p)].plusMinus -= points;
        }
        return;
    }
    if (event.kind == liveKind::timeOut) {
        ++line.teamTimeOuts;
        return;
    }
    // Dereferenced without a test; a name off the roster would be undefined behaviour, which is
    // why check() must come first.
    const int index = *playerIndex(event.player);
    livePlayerLine& player = players_[static_cast<std::size_t>(index)];
    player.appeared = true;
    switch (event.kind) {
        case liveKind::subIn:
            for (int& slot : court_) {
                // The first empty slot is taken and the others stay put: when the player in slot 3
                // leaves a full court, the next one in gets slot 3.
                if (slot < 0) {
                    slot = index;
                    break;
                }
            }
            // Between periods `period_` is still the quarter that ended, so marking now would
            // credit the wrong one; the next period start marks him instead.
            if (running_ && period_ <= regulationPeriods) markQuarter(index);
            return;
        case liveKind::subOut:
            for (int& slot : court_)
                if (slot == index) slot = -1;
            return;
        default:
            break;
    }
    count(player.stats, playerCount(event.kind));
    // Points against are charged to the player only. The opponent's score moves by its own scoring
    // events, so the same basket is not counted twice.
    player.stats[plPtsAgainst] =
        static_cast<std::uint16_t>(player.stats[plPtsAgainst] + againstPoints(event.kind));
    if (event.kind == liveKind::foul) ++line.teamFouls;
    if (points > 0) {
        line.teamPoints += points;
        teamPoints_ += points;
        for (int p : court_)
            if (p >= 0) players_[static_cast<std::size_t>(p)].plusMinus += points;
    }
}

// Needs `period_` from 1 to 4, which the callers test. The total is recounted from the flags
// rather than increased, so a player who goes in, out and in again in one quarter still has one
// quarter.
void liveBox::markQuarter(int player) {
    livePlayerLine& line = players_[static_cast<std::size_t>(player)];
    line.quarters[static_cast<std::size_t>(period_ - 1)] = true;
    int quarters = 0;
    for (bool q : line.quarters) quarters += q ? 1 : 0;
    line.stats[plQuarters] = static_cast<std::uint16_t>(quarters);
}

std::string logLineMessage(const std::string& logName, int line, const std::string& why) {
    return "The event log " + logName + " cannot be read: line " + std::to_string(line) + ": " + why + ".";
}

// The box is not cleared first, so a full replay needs a fresh one holding the roster.
opResult replayEvents(const std::vector<liveEvent>& events, liveBox& box, const std::string& logName,
                      const std::vector<int>* lines) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string why = box.check(events[i]);
        if (!why.empty()) {
            const int line = lines != nullptr && i < lines->size() ? (*lines)[i] : static_cast<int>(i) + 2;
            return opResult::failed(logLineMessage(logName, line, why));
        }
        box.apply(events[i]);
    }
    return opResult::done();
}
