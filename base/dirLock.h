// Claims on data directories, so that two copies of the program never write
// into one directory at the same time.
//
// A claim is an advisory lock (flock) on the directory itself, taken through
// a descriptor of the directory. Nothing in the directory can stand in its
// way or take it over: no file has to be made, so no planted file, link or
// FIFO and no umask matters, and no file can be removed from under a copy
// that holds the directory. This process holds the lock while any of its
// claims on that directory lives; the kernel lets go of it when the process
// ends, however it ends (kill -9 included), so a crash never leaves a
// directory locked.
//
// A directory that cannot be locked (it cannot be opened, or its file
// system takes no lock on a directory) is refused as one that another copy
// holds, with a message that says why: running unlocked there would let two
// copies save over each other.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

// The lock file of earlier versions. Nothing makes or locks it any more; one
// that is left in a directory is left alone.
inline constexpr const char* dirLockFileName = ".hooptally.lock";

// Said (on standard error at start, in a box on Change Dir, by the data
// tool and the live program) when another copy holds a directory; that
// copy's directory is never written.
inline constexpr const char* dirBusyMessage =
    "Another copy of the program is using this directory.  Choose another directory.";

// Said in the same places when no lock can be had on a directory; `why` is
// the system's reason ("Permission denied").
std::string dirUnlockableMessage(const std::string& why);

enum class claimResult {
    held,         // this process holds the directory now
    busy,         // another process holds it: nothing may be written there
    unavailable,  // no lock can be had there: refused as well, refusal() says why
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
    void release() {
        held_.reset();
        refusal_.clear();
    }
    bool holds() const { return held_ != nullptr; }
    // What the user is told of the last claim that was refused
    // (dirBusyMessage, or dirUnlockableMessage); empty while one is held.
    const std::string& refusal() const { return refusal_; }

private:
    std::shared_ptr<heldDir> held_;
    std::string refusal_;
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

    // False when another process held the directory all the while, or the
    // directory takes no lock (the save is refused: it could interleave with
    // another copy's). A directory that is not there is no reason: the save
    // fails on its own.
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = true;
};
