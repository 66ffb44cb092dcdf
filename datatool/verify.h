// The check of a data directory's files: every team, game and settings file
// parses as the program writes it, every game belongs to a team and matches
// its roster, and the names follow the rules. Numbers are the report tool's
// audit's business; this is about the files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The findings, one a line ("TEAM001.HTT:4: The last name is longer than 20
// characters."), in file-name order; none for a sound directory.
std::vector<std::string> verifySeason(const std::filesystem::path& dir);
