#include "base/dirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#include "base/safeRewrite.h"

struct heldDir {
    dev_t device = 0;
    ino_t inode = 0;
    int fd = -1;
    ~heldDir() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

// Every directory this process holds; a directory reached by two paths (a
// link, a relative and an absolute name) is one entry.
std::vector<std::weak_ptr<heldDir>>& heldDirs() {
    static std::vector<std::weak_ptr<heldDir>> dirs;
    return dirs;
}

std::filesystem::path orCurrent(const std::filesystem::path& dir) { return dir.empty() ? "." : dir; }

std::shared_ptr<heldDir> findHeld(const struct stat& st) {
    auto& dirs = heldDirs();
    dirs.erase(std::remove_if(dirs.begin(), dirs.end(), [](const auto& w) { return w.expired(); }),
               dirs.end());
    for (const auto& w : dirs)
        if (auto held = w.lock(); held && held->device == st.st_dev && held->inode == st.st_ino) return held;
    return nullptr;
}

// The directory's lock file, never through a link and never a FIFO; -1 when
// there is none to be had.
int openLockFile(const std::filesystem::path& dir) {
    const std::filesystem::path path = orCurrent(dir) / dirLockFileName;
    constexpr int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | flags, 0666);
    // A lock file of another user's may still be locked through a read-only
    // descriptor.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

claimResult dirClaim::claim(const std::filesystem::path& dir) {
    held_.reset();
    struct stat st {};
    if (::stat(orCurrent(dir).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return claimResult::unavailable;
    if (auto held = findHeld(st)) {
        held_ = std::move(held);
        return claimResult::held;
    }
    const int fd = openLockFile(dir);
    if (fd < 0) return claimResult::unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? claimResult::busy : claimResult::unavailable;
    }
    auto held = std::make_shared<heldDir>();
    held->device = st.st_dev;
    held->inode = st.st_ino;
    held->fd = fd;
    heldDirs().push_back(held);
    held_ = std::move(held);
    // Holding the lock, no other copy of the program is saving here: what a
    // killed run left behind can go.
    removeLeftoverTemporaryFiles(dir);
    return claimResult::held;
}

bool dirClaimed(const std::filesystem::path& dir) {
    struct stat st {};
    return ::stat(orCurrent(dir).c_str(), &st) == 0 && findHeld(st) != nullptr;
}

writeGuard::writeGuard(const std::filesystem::path& dir, std::chrono::milliseconds patience) {
    if (dirClaimed(dir)) return;
    fd_ = openLockFile(dir);
    // Without a lock file no lock can be had; the save goes ahead as it
    // would without any lock.
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return;
        if (std::chrono::steady_clock::now() >= giveUp) {
            ok_ = false;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

writeGuard::~writeGuard() {
    if (fd_ >= 0) ::close(fd_);
}
