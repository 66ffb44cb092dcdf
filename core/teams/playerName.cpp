#include "core/teams/playerName.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

#include "base/text.h"

playerName::playerName(std::string_view last, std::string_view first)
    : lastName(cutCodePoints(last, lastNameLimit)), firstName(cutCodePoints(first, firstNameLimit)) {
    makeName();
}

void playerName::setLastName(std::string_view last) {
    lastName = cutCodePoints(last, lastNameLimit);
    makeName();
}

void playerName::setFirstName(std::string_view first) {
    firstName = cutCodePoints(first, firstNameLimit);
    makeName();
}

void playerName::makeName() {
    // Built in place: every record of every game file read makes one, and
    // the string it had keeps its room.
    fullName.assign(lastName);
    fullName.append(", ");
    fullName.append(firstName);
    fullName.resize(cutLength(fullName, fullNameLimit));
}

// The other name is passed first, the reverse of playerList::compare, so the two results must not
// be interchanged.
int playerName::compare(const playerName& other) const {
    const int c = compareBytes(other.lastName, lastName);
    return c != 0 ? c : compareBytes(other.firstName, firstName);
}

namespace {

// `field` becomes the first `limit` code points of `line`, in its own room.
void assignCut(std::string& field, std::string_view line, std::size_t limit) {
    field.assign(line.substr(0, cutLength(line, limit)));
}

template <class NextLine>
void readName(playerName& name, NextLine next) {
    std::string_view line;
    if (next(line)) assignCut(name.lastName, line, playerName::lastNameLimit);
    if (next(line)) assignCut(name.firstName, line, playerName::firstNameLimit);
    if (next(line)) {
        // Nearly every flags line is two single digits and a blank ("1 0"):
        // those are taken as they stand, any other line number by number.
        const auto digit = [](char c) { return static_cast<unsigned char>(c - '0') <= 9; };
        if (line.size() == 3 && digit(line[0]) && line[1] == ' ' && digit(line[2])) {
            name.onRoster = static_cast<std::int16_t>(line[0] - '0');
            name.dataEntered = static_cast<std::int16_t>(line[2] - '0');
        } else {
            int index = 0;
            forEachLineNumber(line, [&](std::int64_t value) {
                const auto flag = static_cast<std::int16_t>(clampTo(value, -32768, 32767));
                (index == 0 ? name.onRoster : name.dataEntered) = flag;
                return ++index < 2;
            });
        }
    }
    name.makeName();
}

}  // namespace

void playerName::read(textLines& lines) {
    readName(*this, [&](std::string_view& line) { return lines.next(line); });
}

void playerName::read(std::istream& in) {
    std::string buffer;
    readName(*this, [&](std::string_view& line) {
        if (!readLine(in, buffer)) return false;
        line = buffer;
        return true;
    });
}

// The order must match readName. The display form is not stored, as reading rebuilds it.
void playerName::write(std::ostream& out) const {
    writeLine(out, lastName);
    writeLine(out, firstName);
    writeLine(out, std::to_string(onRoster) + " " + std::to_string(dataEntered));
}

int playerList::compare(const playerName& item, const playerName& key) const {
    const int c = compareBytes(item.lastName, key.lastName);
    return c != 0 ? c : compareBytes(item.firstName, key.firstName);
}

template <class More, class ReadOne>
void playerList::readAll(More more, ReadOne readOne) {
    freeAll();
    // The names go straight into the list. A file this program wrote holds
    // them in the list's order, no two equal: that is seen while reading,
    // and only another file is sorted, once (inserting one by one into the
    // sorted vector would take quadratic time on a large damaged file).
    bool ordered = true;
    while (more()) {
        auto player = std::make_unique<playerName>();
        readOne(*player);
        if (ordered && !items_.empty() && compare(*items_.back(), *player) >= 0) ordered = false;
        items_.push_back(std::move(player));
    }
    if (ordered) return;
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    // Of equal names the first one read comes first after the stable sort,
    // and unique keeps the first of each run.
    items_.erase(std::unique(items_.begin(), items_.end(),
                             [this](const auto& a, const auto& b) { return compare(*a, *b) == 0; }),
                 items_.end());
}

void playerList::read(std::istream& in) {
    readAll([&] { return in.peek() != std::istream::traits_type::eof(); },
            [&](playerName& player) { player.read(in); });
}

void playerList::read(textLines& lines) {
    readAll([&] { return !lines.atEnd(); }, [&](playerName& player) { player.read(lines); });
}

void playerList::write(std::ostream& out) const {
    forEach([&](const playerName& player) { player.write(out); });
}

// Splits "Smith, Al" into "Smith" and "Al"; without a comma or further text, first stays empty.
// The display text must not be a view of either output, as both are cleared before it is read.
void stringToName(std::string_view display, std::string& last, std::string& first) {
    last.clear();
    first.clear();
    std::size_t pos = 0;
    for (std::size_t count = 0; pos < display.size() && display[pos] != ',' && count < 21; ++count) {
        const std::size_t start = pos;
        // Moves pos past one code point, so the limits count characters and a multi-byte one is
        // copied whole.
        decodeUtf8(display, pos);
        last.append(display.substr(start, pos - start));
    }
    while (pos < display.size() && (display[pos] == ',' || display[pos] == ' ')) ++pos;
    for (std::size_t count = 0; pos < display.size() && count < 11; ++count) {
        const std::size_t start = pos;
        decodeUtf8(display, pos);
        first.append(display.substr(start, pos - start));
    }
}
