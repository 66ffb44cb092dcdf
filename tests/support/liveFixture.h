// A season with one team of six players and one game without statistics,
// for the tests of a game recorded live; and the hand-worked game that
// holds every kind of event, a substitution between periods and one in
// overtime.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/games/statRecords.h"
#include "core/live/liveEvent.h"
#include "core/season.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace liveFixture {

inline const std::vector<std::string> roster = {"Adams, Tom", "Baker, Al",  "Carter, Joe",
                                                "Davis, Sam", "Evans, Lee", "Fox, Ray"};

inline std::string teamFileText() {
    std::vector<std::string> lines = {"Eagles"};
    for (const std::string& name : roster) {
        lines.push_back(name.substr(0, name.find(',')));
        lines.push_back(name.substr(name.find(", ") + 2));
        lines.push_back("1 0");
    }
    return crlfLines(lines);
}

// The game file as Game > Add writes it.
inline std::string gameFileText() {
    std::vector<std::string> lines = {"1 5 26", "Lincoln", "1 0", "0 0 0 0 0 0 0 0 0 0 0 0",
                                      "0 0 0 0 0 0 0 0 0 0 0 4 2"};
    for (const std::string& name : roster) {
        lines.push_back(name.substr(0, name.find(',')));
        lines.push_back(name.substr(name.find(", ") + 2));
        lines.push_back("1 0");
        lines.push_back("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    }
    return crlfLines(lines);
}

// Writes the team and the game into `dir`.
inline void writeSeason(const std::filesystem::path& dir) {
    writeBytes(dir / "TEAM001.HTT", teamFileText());
    writeBytes(dir / "T001G001.HTG", gameFileText());
}

// A season of `dir` with Eagles and its game selected.
inline std::unique_ptr<season> openSeason(const std::filesystem::path& dir) {
    auto s = std::make_unique<season>(dir);
    EXPECT_TRUE(s->selectTeam("Eagles").ok());
    EXPECT_TRUE(s->selectGame("Jan 5 Lincoln HOME").ok());
    return s;
}

inline liveEvent ev(int period, char side, liveKind kind, std::string player = {}) {
    liveEvent e;
    e.period = period;
    e.side = static_cast<liveSide>(side);
    e.kind = kind;
    e.player = std::move(player);
    return e;
}

// Every kind of event; Eagles win 10 to 8 in overtime.
inline std::vector<liveEvent> handWorkedGame() {
    using K = liveKind;
    return {
        ev(1, 'T', K::subIn, "Adams, Tom"),
        ev(1, 'T', K::subIn, "Baker, Al"),
        ev(1, 'T', K::subIn, "Carter, Joe"),
        ev(1, 'T', K::subIn, "Davis, Sam"),
        ev(1, 'T', K::subIn, "Evans, Lee"),
        ev(1, 'G', K::periodStart),
        ev(1, 'T', K::made2, "Adams, Tom"),
        ev(1, 'T', K::assist, "Baker, Al"),
        ev(1, 'O', K::made3),
        ev(1, 'T', K::against3, "Carter, Joe"),
        ev(1, 'T', K::missed3, "Baker, Al"),
        ev(1, 'T', K::offRebound, "Davis, Sam"),
        ev(1, 'T', K::madeFt, "Davis, Sam"),
        ev(1, 'T', K::missedFt, "Davis, Sam"),
        ev(1, 'O', K::defRebound),
        ev(1, 'O', K::missed2),
        ev(1, 'T', K::defRebound, "Evans, Lee"),
        ev(1, 'T', K::turnover, "Evans, Lee"),
        ev(1, 'T', K::steal, "Carter, Joe"),
        ev(1, 'O', K::foul),
        ev(1, 'T', K::foul, "Adams, Tom"),
        ev(1, 'T', K::block, "Evans, Lee"),
        ev(1, 'T', K::charge, "Baker, Al"),
        ev(1, 'O', K::turnover),
        ev(1, 'O', K::block),
        ev(1, 'O', K::offRebound),
        ev(1, 'O', K::madeFt),
        ev(1, 'O', K::missedFt),
        ev(1, 'O', K::missed3),
        ev(1, 'O', K::made2),
        ev(1, 'T', K::timeOut),
        ev(1, 'O', K::timeOut),
        ev(1, 'G', K::periodEnd),
        ev(2, 'T', K::subOut, "Evans, Lee"),
        ev(2, 'T', K::subIn, "Fox, Ray"),
        ev(2, 'G', K::periodStart),
        ev(2, 'T', K::made3, "Fox, Ray"),
        ev(2, 'G', K::periodEnd),
        ev(3, 'G', K::periodStart),
        ev(3, 'G', K::periodEnd),
        ev(4, 'G', K::periodStart),
        ev(4, 'O', K::made2),
        ev(4, 'T', K::made2, "Adams, Tom"),
        ev(4, 'G', K::periodEnd),
        ev(5, 'G', K::periodStart),
        ev(5, 'T', K::subOut, "Adams, Tom"),
        ev(5, 'T', K::subIn, "Evans, Lee"),
        ev(5, 'T', K::made2, "Evans, Lee"),
        ev(5, 'G', K::periodEnd),
    };
}

// Its box score, worked out by hand: each player's 16 values in roster order,
// the opponent's 13 (its 4-2 record kept) and the 12 score values.
inline const std::vector<statVector> handWorkedPlayers = {
    {4, 0, 0, 2, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},  // Adams: two 2-pointers, a foul
    {4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0},  // Baker: a missed 3, an assist, a charge
    {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3},  // Carter: a steal, 3 points against
    {4, 0, 0, 0, 0, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // Davis: 1 of 2 free throws, a rebound
    {1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0},  // Evans: 1st quarter, back in overtime
    {3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // Fox: in from the 2nd quarter
};
inline const opntVector handWorkedOpponent = {2, 1, 3, 2, 2, 1, 1, 1, 1, 1, 1, 4, 2};
inline const scoreVector handWorkedScores = {3, 6, 3, 0, 0, 0, 2, 2, 2, 0, 10, 8};

// The keys that type the hand-worked game on the live screen: a character,
// or "Enter", "Down", "Up", "Esc", "Del".
inline std::vector<std::string> handWorkedKeys() {
    std::vector<std::string> keys;
    auto add = [&](std::initializer_list<const char*> k) { keys.insert(keys.end(), k.begin(), k.end()); };
    // The starters from the roster list: r, Down to the player, Enter, i.
    for (int n = 0; n < 5; ++n) {
        keys.push_back("r");
        for (int d = 0; d < n; ++d) keys.push_back("Down");
        add({"Enter", "i"});
    }
    add({"p", "1", "2", "2", "a", "o", "3", "3", "p", "2", "e",
         "4", "o", "4", "1", "4", "q", "o", "d", "o", "w"});
    add({"5", "d", "5", "t", "3", "s", "o", "f", "1", "f", "5", "b", "2", "c", "o", "t", "o", "b", "o", "o"});
    add({"o", "1", "o", "q", "o", "e", "o", "2", "x", "o", "x", "p"});
    // Evans out, Fox in (the bench list: "(nobody)", then Fox).
    add({"5", "i", "Down", "Enter", "p", "5", "3", "p", "p", "p", "p", "o", "2", "1", "2", "p", "p"});
    // Adams out in overtime, Evans in his slot.
    add({"1", "i", "Down", "Enter", "1", "2", "p"});
    return keys;
}

}  // namespace liveFixture
