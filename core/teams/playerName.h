// A player's name, the roster list and the split of a display form.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/collections.h"

class textLines;  // base/text.h: the lines of a text in memory

class playerName {
public:
    static constexpr std::size_t lastNameLimit = 20;   // code points
    static constexpr std::size_t firstNameLimit = 10;  // code points
    static constexpr std::size_t fullNameLimit = 32;   // code points

    playerName() = default;
    // Longer names are cut to their limits.
    playerName(std::string_view last, std::string_view first);

    void setLastName(std::string_view last);
    void setFirstName(std::string_view first);
    // fullName = lastName + ", " + firstName, cut to 32 code points.
    void makeName();
    // Back to a new name (empty, its flags a new name's), keeping the
    // strings' room.
    void clear() {
        lastName.clear();
        firstName.clear();
        fullName.clear();
        onRoster = 1;
        dataEntered = 0;
    }

    // 0 when `other` has the same last and first name (exact bytes),
    // otherwise nonzero: the byte order of other's names against these.
    int compare(const playerName& other) const;
    // 0 when `display` equals fullName exactly, nonzero otherwise.
    int compareS(std::string_view display) const { return display == fullName ? 0 : 1; }

    // The three-line text form: last name, first name, "onRoster dataEntered".
    // A missing line leaves the field as it was; the flags keep their values
    // when line 3 holds no numbers.
    void read(std::istream& in);
    void read(textLines& lines);
    void write(std::ostream& out) const;

    std::string lastName;
    std::string firstName;
    std::string fullName;
    std::int16_t onRoster = 1;
    std::int16_t dataEntered = 0;
};

// The roster: sorted by last then first name, byte by byte (case-sensitive),
// no two equal names.
class playerList : public TNSSortedCollection<playerName> {
public:
    playerList() : TNSSortedCollection<playerName>(25) {}

    int compare(const playerName& item, const playerName& key) const override;

    // Empties the list, then reads text forms until the end of the stream;
    // of equal names the first one read is kept.
    void read(std::istream& in);
    // The same from the lines of a text in memory.
    void read(textLines& lines);
    void write(std::ostream& out) const;

private:
    // Reads text forms while `more` says so, each by `readOne`.
    template <class More, class ReadOne>
    void readAll(More more, ReadOne readOne);
};

// Splits a display form "Last, First": up to 21 code points before the first
// comma become `last`; after the commas and blanks that follow it, up to 11
// code points become `first`.
void stringToName(std::string_view display, std::string& last, std::string& first);
