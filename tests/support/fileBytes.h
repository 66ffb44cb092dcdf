// Reading and writing whole files byte for byte in tests, past the file seam.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The file's exact bytes; empty when it cannot be read.
std::string fileBytes(const std::filesystem::path& path);
// Writes exactly `bytes` (no line-end translation).
void writeBytes(const std::filesystem::path& path, std::string_view bytes);
// Names of the entries in `dir`, sorted by byte order. The directory's lock
// file, which every save may make and which stays by design, is left out.
std::vector<std::string> dirEntries(const std::filesystem::path& dir = ".");
// Joins lines, each followed by CR LF: the content of a data file.
std::string crlfLines(const std::vector<std::string>& lines);
