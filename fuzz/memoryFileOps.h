// File operations served from memory, for the fuzz targets: the readers
// and the save run as in the program, and no data file touches the disk (a
// save's short lock of the directory is taken in the working directory,
// which run-fuzz makes for the run).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/fileOps.h"

namespace fuzzing {

class memoryFile : public WriteFile {
public:
    memoryFile(std::filesystem::path path, long long version) : path(std::move(path)), version(version) {}
    std::filesystem::path path;
    long long version;
    std::string bytes;
};

// Files in memory. A file's stamp is its version: every file written is a
// new one, so a save checks against the version it read, as against the
// identity of a file on disk.
class memoryFileOps : public SystemFileOps {
public:
    struct entry {
        std::string bytes;
        long long version = 0;
    };
    std::map<std::filesystem::path, entry> files;
    long long clock = 0;

    void put(const std::filesystem::path& path, std::string bytes) {
        files[path] = {std::move(bytes), ++clock};
    }
    const std::string& bytesOf(const std::filesystem::path& path) { return files[path].bytes; }

    static FileStamp stampFor(long long version, std::size_t size) {
        FileStamp stamp;
        stamp.exists = true;
        stamp.device = 1;
        stamp.inode = static_cast<unsigned long long>(version);
        stamp.size = static_cast<long long>(size);
        stamp.modifiedNs = version;
        return stamp;
    }

    using SystemFileOps::readFile;
    bool readFile(const std::filesystem::path& path, std::string& bytes, FileStamp* stamp) override {
        if (stamp) *stamp = FileStamp();
        const auto it = files.find(path);
        if (it == files.end()) return false;
        bytes = it->second.bytes;
        if (stamp) *stamp = stampFor(it->second.version, bytes.size());
        return true;
    }
    std::unique_ptr<WriteFile> create(const std::filesystem::path& path) override {
        return std::make_unique<memoryFile>(path, ++clock);
    }
    std::unique_ptr<WriteFile> createNew(const std::filesystem::path& path, unsigned) override {
        if (files.count(path)) return nullptr;
        return std::make_unique<memoryFile>(path, ++clock);
    }
    bool write(WriteFile& file, std::string_view bytes) override {
        static_cast<memoryFile&>(file).bytes.append(bytes);
        return true;
    }
    bool flush(WriteFile&) override { return true; }
    bool fsyncFile(WriteFile&) override { return true; }
    bool close(WriteFile& file) override {
        auto& f = static_cast<memoryFile&>(file);
        files[f.path] = {f.bytes, f.version};
        return true;
    }
    bool setMode(WriteFile&, unsigned, unsigned, unsigned) override { return true; }
    bool stampOf(WriteFile& file, FileStamp& stamp) override {
        auto& f = static_cast<memoryFile&>(file);
        stamp = stampFor(f.version, f.bytes.size());
        return true;
    }
    bool fileInfo(const std::filesystem::path& path, FileInfo& info) override {
        info = FileInfo();
        info.where = path;
        const auto it = files.find(path);
        if (it == files.end()) return true;
        info.stamp = stampFor(it->second.version, it->second.bytes.size());
        info.regularFile = true;
        info.mode = 0644;
        return true;
    }
    bool fsyncDir(const std::filesystem::path&) override { return true; }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const auto it = files.find(from);
        if (it == files.end()) return false;
        files[to] = it->second;
        files.erase(it);
        return true;
    }
    bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                         bool& existed) override {
        existed = files.count(to) > 0;
        return !existed && rename(from, to);
    }
    bool remove(const std::filesystem::path& path) override { return files.erase(path) > 0; }
};

}  // namespace fuzzing
