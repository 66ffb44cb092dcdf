/*
 * Compares file names with ASCII letters folded to upper case and applies this to directory
 * listings obtained through fileOps(). Equality, sort order and the free-name tests all rest on
 * compareFolded, so they agree on which names are the same. DirNames works on a snapshot: entries
 * made after its construction go unseen.
 */
#include "base/dirSearch.h"

#include <algorithm>

#include "base/fileOps.h"

namespace {

char foldCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool match(std::string_view name, std::string_view pattern) {
    // Each pattern character uses up exactly one of the name, so "G##" matches "g07" but not "g7".
    if (name.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool ok =
            pattern[i] == '#' ? name[i] >= '0' && name[i] <= '9' : foldCase(pattern[i]) == foldCase(name[i]);
        if (!ok) return false;
    }
    return true;
}

int compareFolded(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
        const auto ca = static_cast<unsigned char>(foldCase(a[i]));
        const auto cb = static_cast<unsigned char>(foldCase(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) { return match(name, pattern); }

bool sameNameIgnoringCase(std::string_view a, std::string_view b) { return compareFolded(a, b) == 0; }

std::vector<std::string> findFiles(const std::filesystem::path& dir, std::string_view pattern) {
    std::vector<DirEntry> entries;
    std::vector<std::string> names;
    if (!fileOps().listDir(dir, entries)) return names;
    for (const DirEntry& e : entries)
        if (e.regularFile && match(e.name, pattern)) names.push_back(e.name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = compareFolded(a, b);
        // Without the tie-break "A1" and "a1" would count as equal, and std::sort, which is not
        // stable, could leave them in either order.
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

DirNames::DirNames(const std::filesystem::path& dir) {
    std::vector<DirEntry> entries;
    readable_ = fileOps().listDir(dir, entries);
    for (DirEntry& e : entries) names_.push_back(std::move(e.name));
}

bool DirNames::taken(std::string_view name) const {
    if (!readable_) return true;
    return std::any_of(names_.begin(), names_.end(),
                       [&](const std::string& n) { return sameNameIgnoringCase(n, name); });
}

bool nameIsFree(const std::filesystem::path& dir, std::string_view name) {
    // Lists the directory anew on every call.
    return !DirNames(dir).taken(name);
}
