// The text an indicator shows: its label and the start of a name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most characters of a name an indicator shows.
inline constexpr std::size_t indicatorNameChars = 22;

// `label` followed by at most the first indicatorNameChars characters (code
// points; a character is never split) of the UTF-8 text `name`.
std::string indicatorText(std::string_view label, std::string_view name);
