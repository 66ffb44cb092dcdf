/*
 * Counts each file operation, then either reports a failure or passes the call on to the real file
 * system. The constructor makes the object the current file operations and keeps the one it
 * replaced, so nested objects must be destroyed in the reverse order of their making. Each
 * override asks fails(), which logs the call and compares its number with the one failNth()
 * stored, before it calls SystemFileOps. Counts run for the whole life of the object, and clearing
 * the failures does not reset them.
 */
#include "tests/support/faultyFileOps.h"

const std::vector<NamedFileOp> allFileOps = {
    {FileOp::openRead, "openRead"}, {FileOp::read, "read"},         {FileOp::create, "create"},
    {FileOp::write, "write"},       {FileOp::flush, "flush"},       {FileOp::fsyncFile, "fsyncFile"},
    {FileOp::close, "close"},       {FileOp::fsyncDir, "fsyncDir"}, {FileOp::rename, "rename"},
    {FileOp::remove, "remove"},     {FileOp::listDir, "listDir"},   {FileOp::currentDir, "currentDir"},
    {FileOp::stat, "stat"},         {FileOp::setMode, "setMode"},   {FileOp::openAppend, "openAppend"},
};

FaultyFileOps::FaultyFileOps() : previous_(setFileOps(this)) {}

FaultyFileOps::~FaultyFileOps() { setFileOps(previous_); }

// The stored number is absolute: after 3 writes, failNth(FileOp::write, 2) stores 5, so the fifth
// write fails and the sixth works again. Each kind has one entry, so a second call for it replaces
// the first.
void FaultyFileOps::failNth(FileOp kind, int nth) { failures_[kind] = nth == 0 ? 0 : count(kind) + nth; }

int FaultyFileOps::count(FileOp kind) const {
    const auto it = counts_.find(kind);
    return it == counts_.end() ? 0 : it->second;
}

bool FaultyFileOps::fails(FileOp kind) {
    calls_.push_back(kind);
    const int number = ++counts_[kind];
    const auto it = failures_.find(kind);
    // Call numbers start at 1, which leaves 0 free to mean every call.
    return it != failures_.end() && (it->second == 0 || it->second == number);
}

bool FaultyFileOps::readFile(const std::filesystem::path& path, std::string& bytes, FileStamp* stamp) {
    if (stamp) *stamp = FileStamp();
    // Reading a file is an open and a read.
    if (fails(FileOp::openRead)) return bytes.clear(), false;
    // These files fail after the open is counted and before the read is, so count(FileOp::read)
    // does not grow.
    for (const std::string& name : unreadable_)
        if (path.filename() == name) return bytes.clear(), false;
    if (fails(FileOp::read)) return bytes.clear(), false;
    return SystemFileOps::readFile(path, bytes, stamp);
}

std::unique_ptr<WriteFile> FaultyFileOps::create(const std::filesystem::path& path) {
    if (fails(FileOp::create)) return nullptr;
    return SystemFileOps::create(path);
}

std::unique_ptr<WriteFile> FaultyFileOps::createNew(const std::filesystem::path& path, unsigned mode) {
    if (fails(FileOp::create)) return nullptr;
    return SystemFileOps::createNew(path, mode);
}

std::unique_ptr<WriteFile> FaultyFileOps::openAppend(const std::filesystem::path& path) {
    if (fails(FileOp::openAppend)) return nullptr;
    return SystemFileOps::openAppend(path);
}

bool FaultyFileOps::setMode(WriteFile& file, unsigned mode, unsigned owner, unsigned group) {
    if (fails(FileOp::setMode)) return false;
    return SystemFileOps::setMode(file, mode, owner, group);
}

bool FaultyFileOps::stampOf(WriteFile& file, FileStamp& stamp) {
    if (fails(FileOp::stat)) return false;
    return SystemFileOps::stampOf(file, stamp);
}

bool FaultyFileOps::fileInfo(const std::filesystem::path& path, FileInfo& info) {
    if (fails(FileOp::stat)) return info = FileInfo(), false;
    return SystemFileOps::fileInfo(path, info);
}

bool FaultyFileOps::write(WriteFile& file, std::string_view bytes) {
    if (fails(FileOp::write)) {
        // Half is rounded down, so 5 bytes leave 2 in the file and a single byte leaves none.
        SystemFileOps::write(file, bytes.substr(0, bytes.size() / 2));
        return false;
    }
    return SystemFileOps::write(file, bytes);
}

bool FaultyFileOps::flush(WriteFile& file) {
    if (fails(FileOp::flush)) {
        SystemFileOps::flush(file);
        return false;
    }
    return SystemFileOps::flush(file);
}

bool FaultyFileOps::fsyncFile(WriteFile& file) {
    if (fails(FileOp::fsyncFile)) return false;
    return SystemFileOps::fsyncFile(file);
}

bool FaultyFileOps::close(WriteFile& file) {
    // Asked before the real close and kept, so the call is counted even when the real close fails
    // as well.
    const bool failing = fails(FileOp::close);
    // The file is closed either way, as a failing close still closes.
    const bool ok = SystemFileOps::close(file);
    return ok && !failing;
}

bool FaultyFileOps::fsyncDir(const std::filesystem::path& dir) {
    if (fails(FileOp::fsyncDir)) return false;
    return SystemFileOps::fsyncDir(dir);
}

bool FaultyFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (fails(FileOp::rename)) return false;
    return SystemFileOps::rename(from, to);
}

bool FaultyFileOps::renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                                    bool& existed) {
    // Cleared first, so that a requested failure is not taken for a target that already exists.
    existed = false;
    if (fails(FileOp::rename)) return false;
    return SystemFileOps::renameNoReplace(from, to, existed);
}

bool FaultyFileOps::remove(const std::filesystem::path& path) {
    if (fails(FileOp::remove)) return false;
    return SystemFileOps::remove(path);
}

bool FaultyFileOps::listDir(const std::filesystem::path& dir, std::vector<DirEntry>& entries) {
    if (fails(FileOp::listDir)) return entries.clear(), false;
    return SystemFileOps::listDir(dir, entries);
}

bool FaultyFileOps::currentDir(std::filesystem::path& dir) {
    if (fails(FileOp::currentDir)) return dir.clear(), false;
    return SystemFileOps::currentDir(dir);
}
