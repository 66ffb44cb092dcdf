/*
 * The current directory belongs to the whole process, so nested objects must end in reverse order.
 */
#include "tests/support/scratchDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

ScratchDir::ScratchDir() {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "hooptally-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, leaving the created name in pattern.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    // Restores owner rights a test may have removed; remove_all needs them to empty the directory.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path_, ec);
}
