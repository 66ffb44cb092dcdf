// A game's identity (date, opponent, home or away, category), its three text
// forms, the date parser and the list in which games are handed around.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/collections.h"

class textLines;  // base/text.h: the lines of a text in memory

// The category of a game.
using gameCategory = std::uint16_t;
enum : gameCategory {
    catConference = 0,
    catNonConference = 1,
    catTournament = 2,
};

class scheduleItem {
public:
    static constexpr std::size_t opponentLimit = 30;  // code points

    // 1/1/01, no opponent, at home, nonconference: what a game file that
    // cannot be read stands for.
    scheduleItem() = default;
    // An invalid `date` gives 1/1/01. The opponent is cut to 30 code points.
    scheduleItem(std::string_view date, std::string_view opponent, bool home, gameCategory category);

    // The fixed-width text that identifies the game in every list and
    // lookup: "Jan  5  Lincoln", blanks to 40 columns (at most 30 of them),
    // then " HOME" or " AWAY". It holds neither year nor category.
    std::string getDateOpntStr() const;
    // "1/5/94": the numbers without leading zeros.
    std::string getDateStr() const;
    // "January 5, 1994": the year in the century that puts it within
    // [current year - 79, current year + 20].
    std::string getLDateStr() const;

    void setOpponent(std::string_view name);

    // The four-digit year of the game, by the same window as the long date.
    int fullYearOf() const;

    // The three-line text form: "month day year"; the opponent; "home
    // category". Reading never fails: a missing or damaged line leaves the
    // fields it would have set as they were. True when the three lines were
    // whole: a valid date (validDate's rules) and two numbers on the third
    // line; false for an empty, cut or damaged game file.
    bool read(textLines& lines);
    void write(std::ostream& out) const;

    std::int16_t month = 1;
    std::int16_t day = 1;
    std::int16_t year = 1;  // two digits, 0 to 99
    std::string opponent;
    bool home = true;
    gameCategory category = catNonConference;
};

// True, and the three numbers, when `text` is a date such as 1/5/94 (month,
// day and a two-digit year, pieces separated by runs of "/"); false, with the
// outputs untouched, otherwise.
bool validDate(std::string_view text, int& month, int& day, int& year);

// True when game `a` is on an earlier date than game `b`: by the four-digit
// year of the century window, then month, then day. Games of one date are
// equal in this order; the team's lists keep them in directory order.
bool dateBefore(const scheduleItem& a, const scheduleItem& b);

// The compact form of a date-opponent text: every run of blanks one blank
// ("Jan 5 Lincoln HOME"), as the program names a game in its questions and
// the report tool takes it on its command line.
std::string compactDateOpnt(std::string_view dateOpnt);

// Games as date-opponent strings, in the order they were added, equal
// strings allowed.
class schedList : public TStringCollection {
public:
    schedList() : TStringCollection(40) {}
    int compare(const std::string&, const std::string&) const override { return -1; }
    using TStringCollection::insert;
};
