#include "base/dirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
// link, a relative and an absolute name) is one entry. The lock belongs to
// one open descriptor: a second descriptor of this process on the same
// directory would find it taken, so every claim on it shares the first.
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

// A descriptor of the directory itself, to be locked; -1 (errno set) when it
// cannot be opened. Reading its entries is not needed, only a descriptor: a
// directory of mode 0711 cannot be opened, and is refused.
int openDir(const std::filesystem::path& dir) {
    return ::open(orCurrent(dir).c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

std::string dirUnlockableMessage(const std::string& why) {
    return "This directory cannot be locked against other copies of the program (" + why +
           ").  Choose another directory.";
}

claimResult dirClaim::claim(const std::filesystem::path& dir) {
    held_.reset();
    refusal_.clear();
    const auto unavailable = [&](int error) {
        refusal_ = dirUnlockableMessage(std::strerror(error));
        return claimResult::unavailable;
    };
    const int fd = openDir(dir);
    if (fd < 0) return unavailable(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return unavailable(error);
    }
    if (auto held = findHeld(st)) {
        ::close(fd);
        held_ = std::move(held);
        return claimResult::held;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            refusal_ = dirBusyMessage;
            return claimResult::busy;
        }
        return unavailable(error);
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
    fd_ = openDir(dir);
    if (fd_ < 0) {
        ok_ = errno == ENOENT || errno == ENOTDIR;
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
            ok_ = false;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

writeGuard::~writeGuard() {
    if (fd_ >= 0) ::close(fd_);
}
