// Replacing a data file so that it either fully happens or leaves the old
// file as it was.
#pragma once

#include <filesystem>
#include <string_view>

enum class RewriteResult {
    done,         // `target` holds the new content, no temporary file is left
    notWritten,   // the temporary file could not be made complete; `target` untouched
    notReplaced,  // the temporary file was complete but could not replace `target`; `target` untouched
};

// Writes `content` (the exact bytes) into `tempName` in the directory of
// `target`, flushes it, checks every step, forces it to the disk and renames
// it over `target`, then forces the directory to the disk. On any failure the
// temporary file is removed and `target` is left as it was. Once the rename
// has happened the result is `done` even if the directory could not be
// forced to the disk: the new content is in place and the old one is gone.
// All steps go through fileOps().
RewriteResult safeRewrite(const std::filesystem::path& target, std::string_view tempName,
                          std::string_view content);
