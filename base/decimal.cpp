#include "base/decimal.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// From 2^52 on every double is a whole number.
constexpr double wholeFrom = 4503599627370496.0;

// The C locale, made once: the text of a number never follows LC_NUMERIC.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

bool sameLetters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// What to_chars' general format reads after an optional '-'.
bool generalForm(std::string_view text) {
    if (sameLetters(text, "inf") || sameLetters(text, "infinity") || sameLetters(text, "nan")) return true;
    if (text.size() > 4 && sameLetters(text.substr(0, 4), "nan(") && text.back() == ')') {
        for (const char c : text.substr(4, text.size() - 5))
            if (!digit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_') return false;
        return true;
    }
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < text.size() && digit(text[i])) ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

}  // namespace

double roundHalfAway(double value) {
    const double size = std::fabs(value);
    if (!(size < wholeFrom)) return value;  // whole already, or not a number
    const double whole = static_cast<double>(static_cast<long long>(size));
    const double rounded = size - whole >= 0.5 ? whole + 1 : whole;
    return std::copysign(rounded, value);
}

long long roundToLong(double value) {
    constexpr double top = 9223372036854775807.0;  // 2^63, as a double
    const double rounded = roundHalfAway(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= top) return std::numeric_limits<long long>::max();
    if (rounded < -top) return std::numeric_limits<long long>::min();
    return static_cast<long long>(rounded);
}

double roundUp(double value) {
    if (!(std::fabs(value) < wholeFrom)) return value;
    const double whole = static_cast<double>(static_cast<long long>(value));  // toward zero
    return whole < value ? whole + 1 : std::copysign(whole, value);
}

namespace {

// The usual case of fixedText without printf: a few decimals of a number
// well within 2^40 once scaled, whose scaled value is not within a
// thousandth of a half (there the product's rounding error, at most a
// ten-thousandth, could tip it). False: the caller asks printf.
bool quickFixedText(double value, int decimals, std::string& text) {
    static constexpr double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (decimals < 0 || decimals > 6 || !std::isfinite(value)) return false;
    const double scaled = std::fabs(value) * scales[decimals];
    if (!(scaled < 1099511627776.0)) return false;
    const auto whole = static_cast<unsigned long long>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) < 0.001) return false;
    const unsigned long long digits = whole + (fraction > 0.5 ? 1 : 0);
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* at = end;
    unsigned long long rest = digits;
    for (int i = 0; i < decimals; ++i, rest /= 10) *--at = static_cast<char>('0' + rest % 10);
    if (decimals > 0) *--at = '.';
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    // The sign as printf writes it: "-0.00" for a negative that rounds to 0.
    if (std::signbit(value)) *--at = '-';
    text.assign(at, end);
    return true;
}

}  // namespace

std::string fixedText(double value, int decimals) {
    if (std::string text; quickFixedText(value, decimals, text)) return text;
    // printf in the C locale into `out`; the length the text needs.
    const auto print = [&](char* out, std::size_t size) {
        const locale_t previous = uselocale(cLocale());
        const int n = std::snprintf(out, size, "%.*f", decimals, value);
        uselocale(previous);
        return n;
    };
    char buffer[400];
    const int n = print(buffer, sizeof buffer);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(n));
    // Wider than the buffer (a double reaches 309 digits before the point).
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    print(text.data(), text.size());
    text.pop_back();
    return text;
}

bool parseDecimal(std::string_view text, double& value) {
    const std::string_view unsignedPart = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (!generalForm(unsignedPart)) return false;
    const std::string copy(text);
    errno = 0;
    char* end = nullptr;
    const double parsed = strtod_l(copy.c_str(), &end, cLocale());
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    value = parsed;
    return true;
}
