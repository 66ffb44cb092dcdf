#include "base/fileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

FileOps*& installed() {
    static FileOps* ops = nullptr;
    return ops;
}

}  // namespace

bool SystemFileOps::readFile(const std::filesystem::path& path, std::string& bytes) {
    bytes.clear();
    // Without O_NONBLOCK opening a FIFO that has taken a data file's name
    // would wait for a writer for ever; only ordinary files are data files.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
}

std::unique_ptr<WriteFile> SystemFileOps::create(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixWriteFile>(fd);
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

bool SystemFileOps::remove(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

bool SystemFileOps::listDir(const std::filesystem::path& dir, std::vector<DirEntry>& entries) {
    entries.clear();
    const std::filesystem::path where = dir.empty() ? std::filesystem::path(".") : dir;
    DIR* d = ::opendir(where.c_str());
    if (!d) return false;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        const bool regular = ::stat((where / name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        entries.push_back({name, regular});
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

bool readTextFile(const std::filesystem::path& path, std::string& utf8) {
    std::string bytes;
    if (!fileOps().readFile(path, bytes)) {
        utf8.clear();
        return false;
    }
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 && isValidUtf8(bytes))
        bytes.erase(0, 3);
    utf8 = toUtf8Text(bytes);
    return true;
}

std::filesystem::path currentDirectory() {
    std::filesystem::path dir;
    fileOps().currentDir(dir);
    return dir;
}
