// Finding data files in a directory.
//
// Names are matched without regard to the letter case of ASCII letters
// (files copied from old media may be lower-case), and listings come in
// file-name order so that every listing is stable.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// True when `name` matches `pattern`: '#' stands for one digit 0-9, every
// other character for itself in either letter case. There is no other
// wildcard, so a pattern built from a file's name (a team's game files from
// its team file) never matches more than that name says, whatever it holds.
bool matchesPattern(std::string_view name, std::string_view pattern);

// True when the names are equal apart from the case of ASCII letters.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The ordinary files of `dir` whose names match `pattern`, sorted by name
// with letter case ignored (names equal but for case: byte order). Empty when
// the directory cannot be read.
std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern);

// The names present in a directory, read once, for testing many names.
class DirNames {
public:
    explicit DirNames(const std::filesystem::path& dir);
    // False when the directory could not be read (then no name is free).
    bool readable() const { return readable_; }
    // True when an entry of that name exists in any letter case, or when the
    // directory could not be read.
    bool taken(std::string_view name) const;

private:
    bool readable_ = false;
    std::vector<std::string> names_;
};

// True only when `dir` can be read and holds no entry named `name` in any
// letter case.
bool nameIsFree(const std::filesystem::path& dir, std::string_view name);
