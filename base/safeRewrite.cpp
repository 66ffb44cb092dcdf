#include "base/safeRewrite.h"

#include "base/fileOps.h"

RewriteResult safeRewrite(const std::filesystem::path& target, std::string_view tempName,
                          std::string_view content) {
    FileOps& ops = fileOps();
    const std::filesystem::path dir = target.parent_path();
    const std::filesystem::path temp = dir / std::filesystem::path(tempName);

    std::unique_ptr<WriteFile> file = ops.create(temp);
    if (!file) {
        // A leftover of an earlier run may still be there.
        ops.remove(temp);
        return RewriteResult::notWritten;
    }
    bool complete = ops.write(*file, content);
    complete = complete && ops.flush(*file);
    complete = complete && ops.fsyncFile(*file);
    // Closing is always attempted so no descriptor is left open.
    const bool closed = ops.close(*file);
    file.reset();
    if (!complete || !closed) {
        ops.remove(temp);
        return RewriteResult::notWritten;
    }
    if (!ops.rename(temp, target)) {
        ops.remove(temp);
        return RewriteResult::notReplaced;
    }
    // The rename has happened: a failure here only leaves the new directory
    // entry less certain to survive a crash.
    ops.fsyncDir(dir);
    return RewriteResult::done;
}
