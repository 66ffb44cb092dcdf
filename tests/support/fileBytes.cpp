/*
 * Works straight on streams and directory iterators, so these accesses are neither counted nor
 * failed by an installed FaultyFileOps.
 */
#include "tests/support/fileBytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/dirLock.h"

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> dirEntries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a directory that cannot be opened gives an empty list instead of an
    // exception, so a missing directory and an empty one look alike.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().filename() != dirLockFileName) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}
