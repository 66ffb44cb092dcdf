// The data names of every table: one key and one name per figure.
//
// A figure has the same key (json, the database) and the same data name
// (the header of csv, tsv and xlsx) in every report and analytics table,
// whatever label its text prints: the points a season players report prints
// as "Tot Pts" and a career table as "PTS" are `points`, named "Tot Pts",
// in both. A report column gets its key from its printed name here; an
// analytics table names its keys itself, and its data names come from the
// vocabulary. The manual page lists the vocabulary.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

// Every report column name (as columnLabel makes it) with its key.
const std::vector<std::pair<std::string_view, std::string_view>>& reportColumnKeys();

// The key of a report column name; empty for a name no report prints.
std::string_view reportColumnKey(std::string_view label);

// One figure of the vocabulary: its key and its data name.
struct dataTerm {
    std::string_view key;
    std::string_view name;
};

// Every column key any table writes (but the playing-time table's dates),
// with its data name, in the order the manual page lists them.
const std::vector<dataTerm>& dataVocabulary();

// The data name of a column key; empty for a key not in the vocabulary.
std::string_view dataNameOfKey(std::string_view key);
