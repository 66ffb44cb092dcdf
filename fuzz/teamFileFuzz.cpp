// Feeds arbitrary bytes to the team file reader. Whatever it reads must
// write out and read back to the same image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/text.h"
#include "core/teams/teamFile.h"

namespace {

std::string image(const teamFile& team) {
    std::ostringstream out;
    team.write(out);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The raw bytes, as a stream might hand them over without conversion.
    {
        teamFile raw;
        std::istringstream in(bytes);
        raw.read(in);
    }

    // The way a file is read: converted to UTF-8 first.
    teamFile first;
    std::istringstream in(toUtf8Text(bytes));
    first.read(in);
    const std::string written = image(first);
    if (!isValidUtf8(written)) std::abort();
    if (first.roster->getCount() > 0 && written.find("\r\n") == std::string::npos) std::abort();

    teamFile second;
    std::istringstream again(written);
    second.read(again);
    if (image(second) != written) std::abort();
    if (second.teamName != first.teamName || second.roster->getCount() != first.roster->getCount())
        std::abort();
    return 0;
}
