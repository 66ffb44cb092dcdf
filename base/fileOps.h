// The one seam through which storage code touches the file system.
//
// Every operation the data files need goes through fileOps(), so a test can
// install its own FileOps and make any single step fail. SystemFileOps is the
// real implementation; an overriding class calls it for the steps it lets pass.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The kinds of operation, so a fault injector can count and fail them.
enum class FileOp {
    openRead,    // open an existing file for reading
    read,        // read its bytes
    create,      // create (or truncate) a file for writing
    write,       // write bytes into it
    flush,       // flush its buffer and check the stream
    fsyncFile,   // force its content to the disk
    close,       // close it
    fsyncDir,    // force a directory's entries to the disk
    rename,      // rename a file over another (atomic)
    remove,      // remove a file
    listDir,     // list a directory
    currentDir,  // ask for the current directory
};

// One entry of a directory listing.
struct DirEntry {
    std::string name;
    bool regularFile = false;  // an ordinary file (a link to one counts), not a directory or device
};

// A file open for writing. Owned by the caller; destroying it closes it
// without any check (use FileOps::close to learn whether closing worked).
class WriteFile {
public:
    virtual ~WriteFile() = default;
};

class FileOps {
public:
    virtual ~FileOps() = default;

    // Reads the whole file into `bytes`. False when it cannot be opened or
    // read, or is no ordinary file (a directory, a FIFO, a device).
    virtual bool readFile(const std::filesystem::path& path, std::string& bytes) = 0;

    // Creates `path` for writing, truncating a file of that name. Null on failure.
    virtual std::unique_ptr<WriteFile> create(const std::filesystem::path& path) = 0;
    virtual bool write(WriteFile& file, std::string_view bytes) = 0;
    virtual bool flush(WriteFile& file) = 0;
    virtual bool fsyncFile(WriteFile& file) = 0;
    // Closes the file; false when closing reported an error. The file is
    // closed afterwards either way.
    virtual bool close(WriteFile& file) = 0;

    virtual bool fsyncDir(const std::filesystem::path& dir) = 0;
    // Replaces `to` by `from` in one step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool remove(const std::filesystem::path& path) = 0;
    // Every entry of `dir` except "." and ".."; false when it cannot be read.
    virtual bool listDir(const std::filesystem::path& dir, std::vector<DirEntry>& entries) = 0;
    // The current directory; false (and `dir` empty) when it cannot be found.
    virtual bool currentDir(std::filesystem::path& dir) = 0;
};

// The real file system.
class SystemFileOps : public FileOps {
public:
    bool readFile(const std::filesystem::path& path, std::string& bytes) override;
    std::unique_ptr<WriteFile> create(const std::filesystem::path& path) override;
    bool write(WriteFile& file, std::string_view bytes) override;
    bool flush(WriteFile& file) override;
    bool fsyncFile(WriteFile& file) override;
    bool close(WriteFile& file) override;
    bool fsyncDir(const std::filesystem::path& dir) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
    bool listDir(const std::filesystem::path& dir, std::vector<DirEntry>& entries) override;
    bool currentDir(std::filesystem::path& dir) override;
};

// The file operations in use: SystemFileOps unless a test installed others.
FileOps& fileOps();

// Installs `ops` (not owned; null puts the real file system back) and returns
// the previously installed operations (null when those were the real ones).
FileOps* setFileOps(FileOps* ops);

// Reads a text file through fileOps() and returns it as UTF-8: bytes that are
// valid UTF-8 as they are, anything else read as code page 437 and converted.
// A leading UTF-8 byte order mark is dropped. False when the file cannot be read.
bool readTextFile(const std::filesystem::path& path, std::string& utf8);

// The current directory through fileOps(), empty when it cannot be found.
std::filesystem::path currentDirectory();
