#include "base/fileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "base/text.h"

namespace {

// Bytes are gathered in memory and reach the descriptor on flush, so a
// failing disk shows up at flush (or fsync), before anything is renamed.
class PosixWriteFile : public WriteFile {
public:
    explicit PosixWriteFile(int fd) : fd(fd) {}
    ~PosixWriteFile() override {
        if (fd >= 0) ::close(fd);
    }
    int fd;
    std::string pending;
};

PosixWriteFile* posix(WriteFile& file) { return dynamic_cast<PosixWriteFile*>(&file); }

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

FileStamp stampFrom(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return stamp;
}

// Opens a file for writing and keeps it only when it is an ordinary file.
std::unique_ptr<WriteFile> openOrdinary(const char* path, int flags, unsigned mode) {
    const int fd = ::open(path, flags | O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixWriteFile>(fd);
}

FileOps*& installed() {
    static FileOps* ops = nullptr;
    return ops;
}

}  // namespace

bool SystemFileOps::readFile(const std::filesystem::path& path, std::string& bytes, FileStamp* stamp) {
    bytes.clear();
    if (stamp) *stamp = FileStamp();
    // Without O_NONBLOCK opening a FIFO that has taken a data file's name
    // would wait for a writer for ever; only ordinary files are data files.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The bytes go straight into the string, with room for the size the
    // file had at the open and one byte more, so that the read that finds
    // the end needs no more room (up to a megabyte at first: a larger
    // size is only believed as the bytes come).
    constexpr std::size_t firstRoomLimit = 1 << 20;
    const auto size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    bytes.resize(std::min(size, firstRoomLimit) + 1);
    std::size_t have = 0;
    bool ok = true;
    while (true) {
        if (have == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    // The stamp of what was read: a change after the open shows as another
    // modification time.
    if (ok && stamp) *stamp = stampFrom(st);
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
}

std::unique_ptr<WriteFile> SystemFileOps::create(const std::filesystem::path& path) {
    // A FIFO or a device would make the program wait, or take the report
    // somewhere else than a file; only an ordinary file is written. A FIFO
    // with a reader opens, and is then refused as well.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        const bool ordinary = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (!ordinary || ::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixWriteFile>(fd);
    }
    if (errno != ENOENT) return nullptr;
    return openOrdinary(path.c_str(), O_CREAT | O_EXCL, 0666);
}

std::unique_ptr<WriteFile> SystemFileOps::createNew(const std::filesystem::path& path, unsigned mode) {
    return openOrdinary(path.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW, mode);
}

std::unique_ptr<WriteFile> SystemFileOps::openAppend(const std::filesystem::path& path) {
    return openOrdinary(path.c_str(), O_APPEND, 0);
}

bool SystemFileOps::write(WriteFile& file, std::string_view bytes) {
    PosixWriteFile* f = posix(file);
    if (!f || f->fd < 0) return false;
    f->pending.append(bytes);
    return true;
}

bool SystemFileOps::flush(WriteFile& file) {
    PosixWriteFile* f = posix(file);
    if (!f || f->fd < 0) return false;
    const bool ok = writeAll(f->fd, f->pending.data(), f->pending.size());
    f->pending.clear();
    return ok;
}

bool SystemFileOps::fsyncFile(WriteFile& file) {
    PosixWriteFile* f = posix(file);
    return f && f->fd >= 0 && ::fsync(f->fd) == 0;
}

bool SystemFileOps::close(WriteFile& file) {
    PosixWriteFile* f = posix(file);
    if (!f || f->fd < 0) return false;
    const bool flushed = f->pending.empty() || flush(file);
    const int rc = ::close(f->fd);
    f->fd = -1;
    return flushed && rc == 0;
}

bool SystemFileOps::setMode(WriteFile& file, unsigned mode, unsigned owner, unsigned group) {
    PosixWriteFile* f = posix(file);
    if (!f || f->fd < 0) return false;
    // Only a privileged user may give a file away; a group of one's own may
    // always be set. Neither failing stops the save: the permissions below
    // are what keeps others out.
    if (::fchown(f->fd, owner, group) != 0 && ::fchown(f->fd, static_cast<uid_t>(-1), group) != 0) {
        // The file stays the saving user's, in the saving user's group.
    }
    return ::fchmod(f->fd, mode & 07777) == 0;
}

bool SystemFileOps::stampOf(WriteFile& file, FileStamp& stamp) {
    PosixWriteFile* f = posix(file);
    struct stat st {};
    if (!f || f->fd < 0 || ::fstat(f->fd, &st) != 0) return false;
    stamp = stampFrom(st);
    return true;
}

bool SystemFileOps::fileInfo(const std::filesystem::path& path, FileInfo& info) {
    info = FileInfo();
    info.where = path;
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) return errno == ENOENT || errno == ENOTDIR;
    info.link = S_ISLNK(own.st_mode);
    struct stat st = own;
    if (info.link) {
        if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
        char real[PATH_MAX];
        if (::realpath(path.c_str(), real) == nullptr) return false;
        info.where = real;
    }
    info.stamp = stampFrom(st);
    info.regularFile = S_ISREG(st.st_mode);
    info.mode = st.st_mode & 07777;
    info.owner = st.st_uid;
    info.group = st.st_gid;
    return true;
}

bool SystemFileOps::fsyncDir(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool SystemFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool SystemFileOps::renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                                    bool& existed) {
    existed = false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) {
        existed = true;
        return false;
    }
    // A file system without the flag: a hard link is made only under a free
    // name too, and then the temporary name goes.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    if (::link(from.c_str(), to.c_str()) != 0) {
        existed = errno == EEXIST;
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

bool SystemFileOps::remove(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

bool SystemFileOps::listDir(const std::filesystem::path& dir, std::vector<DirEntry>& entries) {
    entries.clear();
    const std::filesystem::path where = dir.empty() ? std::filesystem::path(".") : dir;
    DIR* d = ::opendir(where.c_str());
    if (!d) return false;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        // The entry's type saves a stat of every file (a directory of a
        // season holds hundreds); a link is followed, as a file name is,
        // and a file system that does not tell the type is asked.
        bool regular = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        entries.push_back({std::string(name), regular});
    }
    ::closedir(d);
    return true;
}

bool SystemFileOps::currentDir(std::filesystem::path& dir) {
    std::error_code ec;
    dir = std::filesystem::current_path(ec);
    if (ec) dir.clear();
    return !ec;
}

FileOps& fileOps() {
    static SystemFileOps real;
    FileOps* ops = installed();
    return ops ? *ops : real;
}

FileOps* setFileOps(FileOps* ops) {
    FileOps* previous = installed();
    installed() = ops;
    return previous;
}

bool readTextFile(const std::filesystem::path& path, std::string& utf8, FileStamp* stamp) {
    std::string bytes;
    if (!fileOps().readFile(path, bytes, stamp)) {
        utf8.clear();
        return false;
    }
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 && isValidUtf8(bytes))
        bytes.erase(0, 3);
    // The usual case, valid UTF-8, keeps the bytes read without a copy.
    utf8 = isValidUtf8(bytes) ? std::move(bytes) : cp437ToUtf8(bytes);
    return true;
}

std::filesystem::path currentDirectory() {
    std::filesystem::path dir;
    fileOps().currentDir(dir);
    return dir;
}
