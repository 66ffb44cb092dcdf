// The figures a report writer prints, gathered from the team's files before
// any text is written, so the writers are plain functions of their input.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"

// One table line: its label (a player's display form, or a game's opponent),
// the 16 statistics and, for a season line, the number of games summed.
struct reportRow {
    std::string label;
    statVector stats{};
    unsigned short games = 0;
    // A sum behind the line passed 65535 and wrapped around, as the
    // program's 16-bit sums do: the printed figures are not what the games
    // add up to (the data formats say so in a note).
    bool wrapped = false;
    // A game row of a season report: the game's date-opponent string, its
    // schedule and its final score (what a page's chart and the data
    // formats' identity columns show beside the table).
    std::string dateOpnt;
    std::optional<scheduleItem> schedule;
    unsigned short teamFinal = 0;
    unsigned short opntFinal = 0;
};

// The rating of a player statistics vector under the report's weights.
using ratingFunction = std::function<short(const statVector& stats)>;

// Derived values, in 16-bit arithmetic like the stored ones (playerPoints:
// core/games/statRecords.h).
inline unsigned short opponentPoints(const opntVector& o) {
    return static_cast<unsigned short>(3 * o[op3ptMade] + 2 * o[op2ptMade] + o[opFtMade]);
}
inline unsigned short sum16(unsigned a, unsigned b) { return static_cast<unsigned short>(a + b); }
// Adds the values of a line to `sums`, in 16-bit arithmetic.
inline void addStats(statVector& sums, const statVector& stats) {
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] = sum16(sums[k], stats[k]);
}

// The sums addStats makes, kept wide beside them: whether one of them, or a
// figure a table makes of them in 16 bits (points, rebounds, shots of both
// kinds), passed 65535 and wrapped.
class wrapCheck {
public:
    // Adds a line; `wrapped`: its own figures had wrapped already.
    void add(const statVector& stats, bool wrapped = false) {
        wrapped_ = wrapped_ || wrapped;
        for (std::size_t k = 0; k < sums_.size(); ++k) sums_[k] += stats[k];
    }
    bool wrapped() const {
        constexpr unsigned long long most = 0xFFFF;
        for (const unsigned long long v : sums_)
            if (v > most) return true;
        const auto at = [&](int k) { return sums_[static_cast<std::size_t>(k)]; };
        return wrapped_ || 3 * at(pl3ptMade) + 2 * at(pl2ptMade) + at(plFtMade) > most ||
               at(pl3ptMade) + at(pl2ptMade) > most || at(pl3ptAtt) + at(pl2ptAtt) > most ||
               at(plOffReb) + at(plDefReb) > most;
    }
    // The same for one line of its own.
    static bool of(const statVector& stats, bool wrapped = false) {
        wrapCheck check;
        check.add(stats, wrapped);
        return check.wrapped();
    }

private:
    std::array<unsigned long long, statRecSize> sums_{};
    bool wrapped_ = false;
};

// The same for opponent values (points and rebounds made of them too).
inline bool opntWrapped(const std::array<unsigned long long, opntRecSize>& sums) {
    constexpr unsigned long long most = 0xFFFF;
    for (const unsigned long long v : sums)
        if (v > most) return true;
    const auto at = [&](int k) { return sums[static_cast<std::size_t>(k)]; };
    return 3 * at(op3ptMade) + 2 * at(op2ptMade) + at(opFtMade) > most ||
           at(op3ptMade) + at(op2ptMade) > most || at(op3ptAtt) + at(op2ptAtt) > most ||
           at(opOffReb) + at(opDefReb) > most;
}

// What the data formats say of a row whose figures wrapped.
inline constexpr const char* wrappedSumNote =
    "a sum of this row passed 65535 and wrapped around (16-bit arithmetic)";
