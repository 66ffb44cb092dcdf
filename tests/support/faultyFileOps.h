// File operations that fail on request: the Nth operation of a given kind
// fails, every other one reaches the real file system. Installs itself for
// its lifetime.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/fileOps.h"

class FaultyFileOps : public SystemFileOps {
public:
    FaultyFileOps();   // installs itself as fileOps()
    ~FaultyFileOps();  // puts the previous operations back
    FaultyFileOps(const FaultyFileOps&) = delete;
    FaultyFileOps& operator=(const FaultyFileOps&) = delete;

    // The `nth` (counting from 1) operation of `kind` from now on fails; 0
    // makes every one of that kind fail. A failing write first writes half
    // of its bytes, as a full disk would.
    void failNth(FileOp kind, int nth = 1);
    // Every read of a file of this name (in any directory) fails, as for a
    // file this user may not read.
    void failReading(const std::string& fileName) { unreadable_.push_back(fileName); }
    // No more failures.
    void clearFailures() {
        failures_.clear();
        unreadable_.clear();
    }
    // How many operations of `kind` were asked for so far.
    int count(FileOp kind) const;
    // Every operation asked for, in order.
    const std::vector<FileOp>& calls() const { return calls_; }

    using FileOps::readFile;
    bool readFile(const std::filesystem::path& path, std::string& bytes, FileStamp* stamp) override;
    std::unique_ptr<WriteFile> create(const std::filesystem::path& path) override;
    std::unique_ptr<WriteFile> createNew(const std::filesystem::path& path, unsigned mode) override;
    std::unique_ptr<WriteFile> openAppend(const std::filesystem::path& path) override;
    bool write(WriteFile& file, std::string_view bytes) override;
    bool flush(WriteFile& file) override;
    bool fsyncFile(WriteFile& file) override;
    bool close(WriteFile& file) override;
    bool setMode(WriteFile& file, unsigned mode, unsigned owner, unsigned group) override;
    bool stampOf(WriteFile& file, FileStamp& stamp) override;
    bool fileInfo(const std::filesystem::path& path, FileInfo& info) override;
    bool fsyncDir(const std::filesystem::path& dir) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                         bool& existed) override;
    bool remove(const std::filesystem::path& path) override;
    bool listDir(const std::filesystem::path& dir, std::vector<DirEntry>& entries) override;
    bool currentDir(std::filesystem::path& dir) override;

private:
    // Counts the call; true when it is to fail.
    bool fails(FileOp kind);

    FileOps* previous_;
    std::map<FileOp, int> counts_;
    std::map<FileOp, int> failures_;  // kind -> call number that fails (0: all)
    std::vector<FileOp> calls_;
    std::vector<std::string> unreadable_;
};

// Every kind of file operation with its name, for tables of cases.
struct NamedFileOp {
    FileOp kind;
    const char* name;
};
extern const std::vector<NamedFileOp> allFileOps;
