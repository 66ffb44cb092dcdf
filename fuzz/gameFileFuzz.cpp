// Feeds arbitrary bytes to the game file reader, through the file seam as
// the program reads a file (served from memory: fuzz/memoryFileOps.h). Whatever it reads must write
// out and read back to the same image, and every query on it must work.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/notice.h"
#include "base/text.h"
#include "core/games/gameFile.h"
#include "fuzz/memoryFileOps.h"

namespace {

const char* const fileName = "T001G001.HTG";
// A game whose records hold marks, values and long names, for another
// game to be read into.
const char* const crlfText =
    "1 5 26\r\nLincoln\r\n1 0\r\n1 2 3 4 5 6 7 8 9 10 11 12\r\n1 2 3 4 5 6 7 8 9 10 11 12 13\r\n"
    "Abernathy-Wolcottson\r\nMaximilian\r\n0 1\r\n4 9 9 9 9 9 9 9 9 9 9 9 9 9 9 65535\r\n"
    "Baker\r\nAl\r\n1 1\r\n3 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
    "Cole\r\nEd\r\n0 0\r\n0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        setMessageBoxHandler([](const std::string&, unsigned short) -> unsigned short { return cmOK; });
        return true;
    }();
    (void)quiet;
    fuzzing::memoryFileOps ops;
    FileOps* const previous = setFileOps(&ops);
    ops.put(fileName, std::string(reinterpret_cast<const char*>(data), size));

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

    // What is written reads back to the same image.
    if (!first.writeGame().ok() || ops.bytesOf(fileName) != written) std::abort();
    gameFile second(fileName);
    if (second.content() != written) std::abort();
    if (second.getPlayerRecList()->getCount() != first.getPlayerRecList()->getCount()) std::abort();

    // Read into the records of another game, as a season's pass reads its
    // games, either text gives the image it gives on its own.
    const std::string other = crlfText;
    gameFile earlier(fileName, other, FileStamp());
    const std::string otherWritten = earlier.content();
    gameFile third(fileName, written, FileStamp(), std::move(earlier.playerRecs));
    if (third.content() != written) std::abort();
    gameFile fourth(fileName, other, FileStamp(), std::move(third.playerRecs));
    if (fourth.content() != otherWritten) std::abort();
    setFileOps(previous);
    return 0;
}
