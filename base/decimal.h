// Rounding, and doubles to and from decimal text, without the maths
// library.
//
// hooptally-report starts once for every report a script asks for, and
// loading libm at every start cost about a tenth of what cat takes for a
// whole team's files. Four calls needed it: round, ceil and llround here,
// and the rounding-mode calls of the standard library's floating-point
// to_chars and from_chars. These do the same for the values the programs
// meet, and the text is always the C locale's, whatever LC_NUMERIC says.
#pragma once

#include <string>
#include <string_view>

// std::round: the nearest whole number, a half away from zero.
double roundHalfAway(double value);
// std::llround for values within long long; beyond, the nearest end.
long long roundToLong(double value);
// std::ceil.
double roundUp(double value);

// `value` with `decimals` digits after the point, correctly rounded, as
// to_chars' fixed format writes it (and "inf", "-inf", "nan", "-nan").
std::string fixedText(double value, int decimals);

// Reads the whole of `text` as to_chars' general format allows it: an
// optional '-', digits with an optional point, an optional exponent; or
// "inf", "infinity", "nan". No blank, '+' or hexadecimal. False, with
// `value` untouched, when `text` is anything else.
bool parseDecimal(std::string_view text, double& value);
