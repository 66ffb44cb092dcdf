// Feeds arbitrary bytes to the game file reader, through a file in the
// current directory as the program reads one. Whatever it reads must write
// out and read back to the same image, and every query on it must work.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/notice.h"
#include "base/text.h"
#include "core/games/gameFile.h"

namespace {

const char* const fileName = "T001G001.HTG";

bool writeRaw(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(fileName, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        setMessageBoxHandler([](const std::string&, unsigned short) -> unsigned short { return cmOK; });
        return true;
    }();
    (void)quiet;
    if (!writeRaw(data, size)) return 0;

    gameFile first(fileName);
    if (first.stale != 0) std::abort();
    const std::string written = first.content();
    if (!isValidUtf8(written)) std::abort();

    // The reading and text forms the reports use.
    first.schedItem.getDateOpntStr();
    first.schedItem.getDateStr();
    first.schedItem.getLDateStr();
    first.getTotalPts();
    statVector totals{};
    first.getStatTotals(totals);
    first.playersWhoPlayed();
    first.dataEntered();
    first.opntRec.getTotalPts();

    // What would be written reads back to the same image. (The rewrite
    // itself has its own tests; forcing every input to the disk would only
    // slow the fuzzer down.)
    if (!writeRaw(reinterpret_cast<const std::uint8_t*>(written.data()), written.size())) return 0;
    gameFile second(fileName);
    if (second.content() != written) std::abort();
    if (second.getPlayerRecList()->getCount() != first.getPlayerRecList()->getCount()) std::abort();
    return 0;
}
