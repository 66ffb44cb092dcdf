#include "core/games/scheduleItem.h"

#include <array>
#include <ostream>
#include <tuple>

#include "base/clock.h"
#include "base/text.h"

namespace {

const char* const monthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const monthName[12] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const int monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A month read from a damaged file may lie outside 1-12; its name is then
// shown as question marks rather than read from outside the table.
const char* nameOf(const char* const (&table)[12], int month) {
    return month >= 1 && month <= 12 ? table[month - 1] : "???";
}

// A month, day and two-digit year that make a date by validDate's rules.
bool isDate(std::int64_t month, std::int64_t day, std::int64_t year) {
    if (month < 1 || month > 12 || day < 1 || year < 0 || year > 99) return false;
    return day <= monthLength[month - 1] || (month == 2 && day == 29 && year % 4 == 0);
}

// Limits before narrowing, so 40000 becomes 32767 instead of wrapping to a negative number.
std::int16_t toInt16(std::int64_t value) { return static_cast<std::int16_t>(clampTo(value, -32768, 32767)); }

// The first numbers of a line into `out`, as many as it holds: how many the
// line gave (the rest of `out` is left as it was).
template <std::size_t N>
std::size_t firstNumbers(std::string_view line, std::array<std::int64_t, N>& out) {
    lineNumberReader numbers(line);
    std::size_t count = 0;
    while (count < N && numbers.next(out[count])) ++count;
    return count;
}

}  // namespace

scheduleItem::scheduleItem(std::string_view date, std::string_view opponentName, bool isHome,
                           gameCategory gameCat)
    : opponent(cutCodePoints(opponentName, opponentLimit)), home(isHome), category(gameCat) {
    int m = 1, d = 1, y = 1;
    // On an invalid date the members keep their defaults from the class, 1/1/01.
    if (validDate(date, m, d, y)) {
        month = static_cast<std::int16_t>(m);
        day = static_cast<std::int16_t>(d);
        year = static_cast<std::int16_t>(y);
    }
}

std::string scheduleItem::getDateOpntStr() const {
    // Made for every game whenever the games are listed: one allocation.
    std::string out;
    out.reserve(8 + opponent.size() + 30 + 5);
    out += nameOf(monthAbbrev, month);
    out += ' ';
    const std::string dayText = std::to_string(day);
    if (dayText.size() < 2) out += ' ';
    out += dayText;
    out += "  ";
    out += opponent;
    // Filled to 40 columns, but never by more than 30 blanks.
    const int blanks = static_cast<int>(clampTo(40 - 8 - displayWidth(opponent), 0, 30));
    out.append(static_cast<std::size_t>(blanks), ' ');
    out += home ? " HOME" : " AWAY";
    return out;
}

std::string scheduleItem::getDateStr() const {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

// Only 0 to 99 goes through the century window; a year such as 1994 read from a file is used
// unchanged.
int scheduleItem::fullYearOf() const { return year >= 0 && year <= 99 ? fullYear(year) : year; }

std::string scheduleItem::getLDateStr() const {
    return std::string(nameOf(monthName, month)) + " " + std::to_string(day) + ", " +
           std::to_string(fullYearOf());
}

void scheduleItem::setOpponent(std::string_view name) { opponent = cutCodePoints(name, opponentLimit); }

bool scheduleItem::read(textLines& lines) {
    std::string_view line;
    if (!lines.next(line)) return false;
    std::array<std::int64_t, 3> date{};
    const std::size_t dateNumbers = firstNumbers(line, date);
    if (dateNumbers > 0) month = toInt16(date[0]);
    if (dateNumbers > 1) day = toInt16(date[1]);
    if (dateNumbers > 2) year = toInt16(date[2]);
    const bool validDateLine = dateNumbers == 3 && isDate(date[0], date[1], date[2]);
    if (!lines.next(line)) return false;
    opponent = cutCodePoints(line, opponentLimit);
    if (!lines.next(line)) return false;
    std::array<std::int64_t, 2> flags{};
    const std::size_t flagNumbers = firstNumbers(line, flags);
    if (flagNumbers > 0) home = flags[0] == 1;
    if (flagNumbers > 1) category = static_cast<gameCategory>(clampTo(flags[1], 0, 65535));
    return validDateLine && flagNumbers == 2;
}

void scheduleItem::write(std::ostream& out) const {
    writeLine(out, std::to_string(month) + " " + std::to_string(day) + " " + std::to_string(year));
    writeLine(out, opponent);
    writeLine(out, std::string(home ? "1" : "0") + " " + std::to_string(category));
}

// Tuples compare year first, then month, then day. Full years are needed so that 99 comes before
// 01 when the window makes them 1999 and 2001.
bool dateBefore(const scheduleItem& a, const scheduleItem& b) {
    return std::tuple<int, int, int>(a.fullYearOf(), a.month, a.day) <
           std::tuple<int, int, int>(b.fullYearOf(), b.month, b.day);
}

// Drops a blank when another follows, which leaves the last of each run, also at the end of the
// text.
std::string compactDateOpnt(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')) out += text[i];
    return out;
}

bool validDate(std::string_view text, int& month, int& day, int& year) {
    text = text.substr(0, 11);
    // In ASCII "/" stands directly before "0", so this one range admits the digits and the
    // separator and nothing else.
    for (const char c : text)
        if (c < '/' || c > '9') return false;
    // Pieces between runs of "/". A piece too long for 16 bits is no valid
    // number at all (it must not wrap around into a valid month or day).
    long pieces[3] = {0, 0, 0};
    int count = 0;
    std::size_t pos = 0;
    while (count < 3) {
        while (pos < text.size() && text[pos] == '/') ++pos;
        if (pos >= text.size()) break;
        long value = 0;
        while (pos < text.size() && text[pos] != '/') {
            value = value * 10 + (text[pos++] - '0');
            if (value > 65535) value = 65536;
        }
        pieces[count++] = value;
    }
    if (count < 3 || pieces[0] == 0 || pieces[1] == 0) return false;
    const long m = pieces[0], d = pieces[1], y = pieces[2];
    if (y > 99 || m > 12) return false;
    // Two digits are enough for the leap year test: 2/29/96 passes, 2/29/95 does not, and year 00
    // counts as a leap year.
    const bool leapDay = m == 2 && d == 29 && y % 4 == 0;
    if (d > monthLength[m - 1] && !leapDay) return false;
    // Assigned only after every check, which keeps the promise of untouched outputs on failure.
    month = static_cast<int>(m);
    day = static_cast<int>(d);
    year = static_cast<int>(y);
    return true;
}
