// Claims on data directories, so that two copies of the program never write
// into one directory at the same time.
//
// A claim is an advisory lock (flock) on the file ".hooptally.lock" in the
// directory. This process holds the lock while any of its claims on that
// directory lives; the kernel lets go of it when the process ends, however it
// ends (kill -9 included), so a crash never leaves a directory locked. The
// lock file itself stays: removing it would let a second copy lock a new file
// of the same name while the first still holds the old one.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

inline constexpr const char* dirLockFileName = ".hooptally.lock";

// Said (on standard error at start, in a box on Change Dir, by the data
// tool and the live program) when another copy holds a directory; that
// copy's directory is never written.
inline constexpr const char* dirBusyMessage =
    "Another copy of the program is using this directory.  Choose another directory.";

enum class claimResult {
    held,         // this process holds the directory now
    busy,         // another process holds it: nothing may be written there
    unavailable,  // no lock can be taken there (no lock file can be made, as in a
                  // directory without write permission, or the file system has no
                  // locks): nothing is held and nothing is refused
};

struct heldDir;

class dirClaim {
public:
    dirClaim() = default;
    dirClaim(const dirClaim&) = default;
    dirClaim& operator=(const dirClaim&) = default;

    // Claims `dir` (empty: the current directory) in place of what this
    // claim held before. The first claim of the process on a directory
    // removes what killed runs left there (removeLeftoverTemporaryFiles).
    claimResult claim(const std::filesystem::path& dir);
    void release() { held_.reset(); }
    bool holds() const { return held_ != nullptr; }

private:
    std::shared_ptr<heldDir> held_;
};

// True when a claim of this process holds `dir`.
bool dirClaimed(const std::filesystem::path& dir);

// Kept for the length of one save into a directory: when this process holds
// no claim on it, the same lock is taken for that moment, so that two
// processes saving there never interleave their checks and renames. Waits at
// most `patience` for another process to let go.
class writeGuard {
public:
    explicit writeGuard(const std::filesystem::path& dir,
                        std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~writeGuard();
    writeGuard(const writeGuard&) = delete;
    writeGuard& operator=(const writeGuard&) = delete;

    // False when another process held the directory all the while.
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = true;
};
