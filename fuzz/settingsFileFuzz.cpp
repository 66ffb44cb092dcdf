// Feeds arbitrary bytes to the settings file reader. The reader must never
// crash or hang, and whatever it makes of the bytes must survive a write and
// a second read unchanged, byte for byte.
//
// The file operations are served from memory (fuzz/memoryFileOps.h).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "base/notice.h"
#include "core/settings/reportMgr.h"
#include "fuzz/memoryFileOps.h"

namespace {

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

    fuzzing::memoryFileOps ops;
    FileOps* const previous = setFileOps(&ops);
    ops.put(settingsPath, std::string(reinterpret_cast<const char*>(data), size));

    reportMgr first(settingsPath);
    if (!first.write().ok()) std::abort();
    const std::string written = ops.bytesOf(settingsPath);

    const reportMgr second(settingsPath);
    if (!sameRecords(first, second)) std::abort();
    reportMgr third(settingsPath);
    if (!third.write().ok() || ops.bytesOf(settingsPath) != written) std::abort();

    setFileOps(previous);
    return 0;
}
