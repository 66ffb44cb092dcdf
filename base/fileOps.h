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
    create,      // create a file for writing: a new one, or an existing one truncated
    write,       // write bytes into it
    flush,       // flush its buffer and check the stream
    fsyncFile,   // force its content to the disk
    close,       // close it
    fsyncDir,    // force a directory's entries to the disk
    rename,      // rename a file over another (atomic)
    remove,      // remove a file
    listDir,     // list a directory
    currentDir,  // ask for the current directory
    stat,        // learn what a file is: its identity, kind and permissions
    setMode,     // give a file open for writing another file's permissions and owner
    openAppend,  // open an existing file to add bytes at its end
};

// One entry of a directory listing.
struct DirEntry {
    std::string name;
    bool regularFile = false;  // an ordinary file (a link to one counts), not a directory or device
};

// Which file a name stood for when it was looked at: a file replaced or
// changed since (by another program, an editor) has another stamp. The
// change time is in it because an edit in place that keeps the size and puts
// the modification time back (touch -r) changes nothing else: the system
// sets the change time on every change and never lets it be put back.
struct FileStamp {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;  // last change of the content, in nanoseconds
    long long changedNs = 0;   // last change of the content or the file's entry (mode, links, name)

    bool operator==(const FileStamp&) const = default;
};

// What a name is on disk.
struct FileInfo {
    FileStamp stamp;              // of the file the name leads to; exists false when none
    bool link = false;            // the name itself is a symbolic link
    bool regularFile = false;     // it leads to an ordinary file
    std::filesystem::path where;  // the file it leads to, every link followed (the name itself when none)
    unsigned mode = 0;            // permission bits
    unsigned owner = 0;
    unsigned group = 0;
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

    // Reads the whole file into `bytes` and, when `stamp` is given, tells
    // which file it was. False when it cannot be opened or read, or is no
    // ordinary file (a directory, a FIFO, a device).
    virtual bool readFile(const std::filesystem::path& path, std::string& bytes, FileStamp* stamp) = 0;
    bool readFile(const std::filesystem::path& path, std::string& bytes) {
        return readFile(path, bytes, nullptr);
    }

    // Opens `path` for writing, creating it or truncating an ordinary file of
    // that name. Never waits (a FIFO without a reader fails at once) and
    // takes nothing but an ordinary file: null on failure.
    virtual std::unique_ptr<WriteFile> create(const std::filesystem::path& path) = 0;
    // Creates `path` as a new, empty file with `mode` (less the umask): null
    // when anything of that name exists, a symbolic link included, which is
    // never followed.
    virtual std::unique_ptr<WriteFile> createNew(const std::filesystem::path& path, unsigned mode) = 0;
    // Opens the existing ordinary file `path` so that every flush adds its
    // bytes at the end (a log); null when it is missing or no ordinary file.
    virtual std::unique_ptr<WriteFile> openAppend(const std::filesystem::path& path) = 0;
    virtual bool write(WriteFile& file, std::string_view bytes) = 0;
    virtual bool flush(WriteFile& file) = 0;
    virtual bool fsyncFile(WriteFile& file) = 0;
    // Closes the file; false when closing reported an error. The file is
    // closed afterwards either way.
    virtual bool close(WriteFile& file) = 0;

    // Gives the open file the permission bits `mode` and, where allowed, the
    // owner and group; false when the permissions could not be set.
    virtual bool setMode(WriteFile& file, unsigned mode, unsigned owner, unsigned group) = 0;
    // The stamp of the open file's content as written so far.
    virtual bool stampOf(WriteFile& file, FileStamp& stamp) = 0;
    // What `path` is; false only when that cannot be found out (a missing
    // file is no failure: its stamp says it does not exist).
    virtual bool fileInfo(const std::filesystem::path& path, FileInfo& info) = 0;

    virtual bool fsyncDir(const std::filesystem::path& dir) = 0;
    // Replaces `to` by `from` in one step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Gives `from` the name `to` in one step, only when nothing is named `to`
    // yet; `existed` tells that this was why it failed.
    virtual bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                                 bool& existed) = 0;
    virtual bool remove(const std::filesystem::path& path) = 0;
    // Every entry of `dir` except "." and ".."; false when it cannot be read.
    virtual bool listDir(const std::filesystem::path& dir, std::vector<DirEntry>& entries) = 0;
    // The current directory; false (and `dir` empty) when it cannot be found.
    virtual bool currentDir(std::filesystem::path& dir) = 0;
};

// The real file system.
class SystemFileOps : public FileOps {
public:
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
};

// The file operations in use: SystemFileOps unless a test installed others.
FileOps& fileOps();

// Installs `ops` (not owned; null puts the real file system back) and returns
// the previously installed operations (null when those were the real ones).
FileOps* setFileOps(FileOps* ops);

// Reads a text file through fileOps() and returns it as UTF-8: bytes that are
// valid UTF-8 as they are, anything else read as code page 437 and converted.
// A leading UTF-8 byte order mark is dropped. False when the file cannot be
// read. `stamp`, when given, tells which file was read.
bool readTextFile(const std::filesystem::path& path, std::string& utf8, FileStamp* stamp = nullptr);

// The current directory through fileOps(), empty when it cannot be found.
std::filesystem::path currentDirectory();
