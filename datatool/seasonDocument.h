// A whole season as one JSON document: every team file (name, roster with
// its marks), every game file of those teams (identity, score, opponent and
// player values with their marks) and the settings file, each under the
// file name it has. Importing the document into a directory without data
// writes every file back byte for byte.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// The document's version; a reader refuses another.
inline constexpr int seasonSchemaVersion = 1;

// Writes the document of the teams named (all when none) of the season in
// `dir` to `out`. Notes (a file that is not as the program writes it) go to
// `err`. Returns the data tool's exit status; on a failure nothing is
// written to `out`.
int exportSeason(const std::filesystem::path& dir, const std::vector<std::string>& teams,
                 std::string& document, std::ostream& err);

// Writes the files of `document` into `dir`, which must hold no team, game
// or settings file and is claimed while the files are written. All or none:
// a failure removes the files already written.
int importSeason(const std::filesystem::path& dir, const std::string& document, const std::string& source,
                 std::ostream& out, std::ostream& err);
