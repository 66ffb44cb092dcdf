#include "core/games/statRecords.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "base/text.h"

void readValues(std::string_view line, std::span<std::uint16_t> out) {
    if (out.empty()) return;
    const char* p = line.data();
    const char* const end = p + line.size();
    std::size_t count = 0;
    // Nearly every value of a game file is a few digits and a single blank:
    // a number of up to four digits (never above 65535) followed by a blank
    // or the line's end is taken whole. From anything else (a longer
    // number, a sign, a tab, more blanks) the line is read byte by byte
    // below, from the start of that number.
    while (p != end) {
        const char* const number = p;
        unsigned value = 0;
        while (p != end && p - number < 4) {
            const unsigned digit = static_cast<unsigned char>(*p - '0');
            if (digit > 9) break;
            value = value * 10 + digit;
            ++p;
        }
        if (p == number) break;
        if (p == end) {
            out[count] = static_cast<std::uint16_t>(value);
            return;
        }
        if (*p != ' ') {
            p = number;
            break;
        }
        out[count] = static_cast<std::uint16_t>(value);
        if (++count == out.size()) return;
        ++p;
    }
    // The rest: the numbers as lineNumbers reads them, held within 0 to
    // 65535, taken a byte at a time.
    std::uint32_t held = 0;  // the number so far; 65536 stands for any larger
    bool digits = false;     // the number has digits
    bool sign = false;       // it began with a sign
    bool negative = false;   // that sign was a minus
    for (; p != end; ++p) {
        const char c = *p;
        const unsigned digit = static_cast<unsigned char>(c - '0');
        if (digit <= 9) {
            held = std::min<std::uint32_t>(held * 10 + digit, 65536);
            digits = true;
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (digits) {
                out[count] = negative ? 0 : static_cast<std::uint16_t>(std::min<std::uint32_t>(held, 65535));
                if (++count == out.size()) return;
                held = 0;
                digits = sign = negative = false;
            } else if (sign) {
                return;  // a sign alone is no number
            }
            continue;
        }
        // A sign may start a number; any other byte ends the numbers, and
        // so does a sign anywhere else.
        if ((c != '-' && c != '+') || digits || sign) return;
        sign = true;
        negative = c == '-';
    }
    if (digits) out[count] = negative ? 0 : static_cast<std::uint16_t>(std::min<std::uint32_t>(held, 65535));
}

std::string valuesLine(std::span<const std::uint16_t> values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) line += ' ';
        line += std::to_string(values[i]);
    }
    return line;
}

std::uint16_t playerPoints(const statVector& values) {
    return static_cast<std::uint16_t>(3 * values[pl3ptMade] + 2 * values[pl2ptMade] + values[plFtMade]);
}

playerRecord::playerRecord() : name(std::make_unique<playerName>()) {}

playerRecord::playerRecord(const playerName& player)
    : name(std::make_unique<playerName>(player.lastName, player.firstName)) {}

void playerRecord::clear() {
    name->clear();
    statRec.fill(0);
}

bool playerRecord::played() const {
    for (const auto v : statRec)
        if (v != 0) return true;
    return false;
}

void playerRecord::setStatRecord(const statVector& in) {
    statRec = in;
    for (const auto v : statRec)
        if (v != 0) {
            name->dataEntered = 1;
            break;
        }
}

void playerRecord::read(textLines& lines) {
    name->read(lines);
    std::string_view line;
    // Only values present on the line are overwritten, so a short line yields zeros just for a
    // record that held zeros before.
    if (lines.next(line)) readValues(line, statRec);
}

void playerRecord::write(std::ostream& out) const {
    name->write(out);
    writeLine(out, valuesLine(statRec));
}

int playerRecordList::compare(const playerRecord& item, const playerRecord& key) const {
    const int c = compareBytes(item.name->lastName, key.name->lastName);
    return c != 0 ? c : compareBytes(item.name->firstName, key.name->firstName);
}

playerRecord* playerRecordList::findPlayerRec(std::string_view display) const {
    // The list is ordered by last and first name, not by display form, so this lookup cannot use
    // the sorted search.
    return firstThat([&](const playerRecord& r) { return r.name->compareS(display) == 0; });
}

playerRecord* playerRecordList::findByName(const playerName& player) const {
    // A temporary record serves as the search key; its names are all that compare looks at.
    playerRecord key(player);
    int index = 0;
    return search(key, index) ? at(index) : nullptr;
}

void playerRecordList::read(textLines& lines) {
    // The records the list held are read into again, each made a new one
    // first: a season's pass reads every game into the records of the game
    // before, without making and freeing each player's record of each game.
    std::vector<std::unique_ptr<playerRecord>> spare = std::move(items_);
    items_.clear();
    items_.reserve(spare.size());
    std::size_t reused = 0;
    // The records go straight into the list. A file this program wrote holds
    // them in the list's order, no two equal names: that is seen while
    // reading, and only another file is sorted.
    bool ordered = true;
    std::unique_ptr<playerRecord> record;
    while (!lines.atEnd()) {
        if (!record && reused < spare.size()) {
            record = std::move(spare[reused++]);
            record->clear();
        } else if (!record) {
            record = std::make_unique<playerRecord>();
        }
        record->read(lines);
        // A record without a last name is dropped: the next one is read into it.
        if (record->name->lastName.empty()) {
            record->clear();
            continue;
        }
        if (ordered && !items_.empty() && compare(*items_.back(), *record) >= 0) ordered = false;
        items_.push_back(std::move(record));
    }
    if (!ordered) keepSorted();
}

void playerRecordList::keepSorted() {
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    // Of equal names the first one read comes first after the stable sort,
    // and unique keeps the first of each run.
    items_.erase(std::unique(items_.begin(), items_.end(),
                             [this](const auto& a, const auto& b) { return compare(*a, *b) == 0; }),
                 items_.end());
}

void playerRecordList::write(std::ostream& out) const {
    forEach([&](const playerRecord& r) { r.write(out); });
}

std::uint16_t opntRecord::getTotalPts() const {
    return static_cast<std::uint16_t>(3 * opntRec[op3ptMade] + 2 * opntRec[op2ptMade] + opntRec[opFtMade]);
}

bool opntRecord::dataEntered() const {
    for (const auto v : opntRec)
        if (v != 0) return true;
    return false;
}

void opntRecord::read(textLines& lines) {
    std::string_view line;
    if (lines.next(line)) readValues(line, opntRec);
}

void opntRecord::write(std::ostream& out) const { writeLine(out, valuesLine(opntRec)); }

seasonRecord::seasonRecord(std::string_view displayName) : name(cutCodePoints(displayName, nameLimit)) {}

void seasonRecord::incStatRec(const statVector& in) {
    ++nGames;
    // The carries of all the sums gathered, then looked at once.
    unsigned carries = 0;
    for (std::size_t i = 0; i < statRec.size(); ++i) {
        const unsigned sum = static_cast<unsigned>(statRec[i]) + in[i];
        carries |= sum >> 16;
        statRec[i] = static_cast<std::uint16_t>(sum);
    }
    wrapped = wrapped || carries != 0;
}

playerGameStats::playerGameStats(std::string_view label, const playerRecord& record)
    : name(cutCodePoints(label, nameLimit)), plStats(record.statRec) {}
