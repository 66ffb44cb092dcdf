// Feeds arbitrary bytes to the settings file reader. The reader must never
// crash or hang, and whatever it makes of the bytes must survive a write and
// a second read unchanged, byte for byte.
//
// The file operations are served from memory, so nothing touches the disk.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "base/fileOps.h"
#include "base/notice.h"
#include "core/settings/reportMgr.h"

namespace {

class memoryFile : public WriteFile {
public:
    explicit memoryFile(std::filesystem::path path) : path(std::move(path)) {}
    std::filesystem::path path;
    std::string bytes;
};

class memoryFileOps : public SystemFileOps {
public:
    std::map<std::filesystem::path, std::string> files;

    bool readFile(const std::filesystem::path& path, std::string& bytes) override {
        const auto it = files.find(path);
        if (it == files.end()) return false;
        bytes = it->second;
        return true;
    }
    std::unique_ptr<WriteFile> create(const std::filesystem::path& path) override {
        return std::make_unique<memoryFile>(path);
    }
    bool write(WriteFile& file, std::string_view bytes) override {
        static_cast<memoryFile&>(file).bytes.append(bytes);
        return true;
    }
    bool flush(WriteFile&) override { return true; }
    bool fsyncFile(WriteFile&) override { return true; }
    bool close(WriteFile& file) override {
        auto& f = static_cast<memoryFile&>(file);
        files[f.path] = f.bytes;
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
    bool remove(const std::filesystem::path& path) override { return files.erase(path) > 0; }
};

const std::filesystem::path settingsPath = "HTSTAT.RPT";

bool sameRecords(const reportMgr& a, const reportMgr& b) {
    return a.gmRpt == b.gmRpt && a.tsgRpt == b.tsgRpt && a.tsRpt == b.tsRpt && a.psRpt == b.psRpt &&
           a.rteRec == b.rteRec;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        // A rewrite never fails in memory; should it, that is a finding too.
        setMessageBoxHandler([](const std::string&, unsigned short) -> unsigned short { std::abort(); });
        return true;
    }();
    (void)quiet;

    memoryFileOps ops;
    FileOps* const previous = setFileOps(&ops);
    ops.files[settingsPath] = std::string(reinterpret_cast<const char*>(data), size);

    reportMgr first(settingsPath);
    if (first.write() != 0) std::abort();
    const std::string written = ops.files[settingsPath];

    const reportMgr second(settingsPath);
    if (!sameRecords(first, second)) std::abort();
    reportMgr third(settingsPath);
    if (third.write() != 0 || ops.files[settingsPath] != written) std::abort();

    setFileOps(previous);
    return 0;
}
