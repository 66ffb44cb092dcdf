// The json keys of the four reports' columns.
//
// A key is chosen once per column name and never changes, so scripts can
// rely on it: the same figure has the same key in every report
// ("points" is Tot Pts wherever it is printed). The README lists them.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

// Every report column name (as columnLabel makes it) with its key, in the
// order the README lists them.
const std::vector<std::pair<std::string_view, std::string_view>>& reportColumnKeys();

// The key of a report column name; empty for a name no report prints.
std::string_view reportColumnKey(std::string_view label);
