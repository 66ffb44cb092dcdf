// Scratch directories and file faults for the report framework tests.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/fileOps.h"

// A fresh directory under the system's temporary directory, removed with
// everything in it at the end of the test.
class scratchDir {
public:
    scratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "htrptXXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~scratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    scratchDir(const scratchDir&) = delete;
    scratchDir& operator=(const scratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the entries, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The real file system, except that the `failAt`-th call (counted from 1) of
// one kind of operation fails. Installed for the lifetime of the object.
class failingFileOps : public SystemFileOps {
public:
    failingFileOps(FileOp op, int failAt) : op_(op), failAt_(failAt) { previous_ = setFileOps(this); }
    ~failingFileOps() override { setFileOps(previous_); }
    failingFileOps(const failingFileOps&) = delete;
    failingFileOps& operator=(const failingFileOps&) = delete;

    bool failed() const { return failed_; }

    bool readFile(const std::filesystem::path& path, std::string& bytes) override {
        if (fails(FileOp::read)) return false;
        return SystemFileOps::readFile(path, bytes);
    }
    std::unique_ptr<WriteFile> create(const std::filesystem::path& path) override {
        if (fails(FileOp::create)) return nullptr;
        return SystemFileOps::create(path);
    }
    bool write(WriteFile& file, std::string_view bytes) override {
        return !fails(FileOp::write) && SystemFileOps::write(file, bytes);
    }
    bool flush(WriteFile& file) override { return !fails(FileOp::flush) && SystemFileOps::flush(file); }
    bool fsyncFile(WriteFile& file) override {
        return !fails(FileOp::fsyncFile) && SystemFileOps::fsyncFile(file);
    }
    bool close(WriteFile& file) override {
        // The file is closed either way, as the real operation promises.
        const bool closed = SystemFileOps::close(file);
        return !fails(FileOp::close) && closed;
    }
    bool fsyncDir(const std::filesystem::path& dir) override {
        return !fails(FileOp::fsyncDir) && SystemFileOps::fsyncDir(dir);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !fails(FileOp::rename) && SystemFileOps::rename(from, to);
    }

private:
    bool fails(FileOp op) {
        if (op != op_ || ++seen_ != failAt_) return false;
        failed_ = true;
        return true;
    }

    FileOp op_;
    int failAt_;
    int seen_ = 0;
    bool failed_ = false;
    FileOps* previous_ = nullptr;
};
