#include "core/settings/rating.h"

#include <cstdint>

namespace {

// The wrap of 16-bit arithmetic is the same whether it happens after every
// step or once at the end, so the terms are added up exactly and cut to
// 16 bits once.
std::int64_t term(int weight, std::int64_t quantity) { return static_cast<std::int64_t>(weight) * quantity; }

}  // namespace

short calculateRating(const statVector& stats, const ratingRecord& weights) {
    int w[ratingRecord::count];
    weights.getRatingRecord(w);
    auto s = [&stats](int index) {
        return static_cast<std::int64_t>(static_cast<std::int16_t>(stats[index]));
    };
    const std::int64_t points = 3 * s(pl3ptMade) + 2 * s(pl2ptMade) + s(plFtMade);
    const std::int64_t sum =
        term(w[rw3ptMade], s(pl3ptMade)) + term(w[rw3ptMissed], s(pl3ptAtt) - s(pl3ptMade)) +
        term(w[rw2ptMade], s(pl2ptMade)) + term(w[rw2ptMissed], s(pl2ptAtt) - s(pl2ptMade)) +
        term(w[rwFtMade], s(plFtMade)) + term(w[rwFtMissed], s(plFtAtt) - s(plFtMade)) +
        term(w[rwPoints], points) + term(w[rwOffReb], s(plOffReb)) + term(w[rwDefReb], s(plDefReb)) +
        term(w[rwRebounds], s(plOffReb) + s(plDefReb)) + term(w[rwFouls], s(plFouls)) +
        term(w[rwAssists], s(plAssists)) + term(w[rwSteals], s(plSteals)) +
        term(w[rwTurnovers], s(plTurnovers)) + term(w[rwBlkShots], s(plBlkShots)) +
        term(w[rwChgTaken], s(plChgTaken)) + term(w[rwPtsAgainst], s(plPtsAgainst));
    return static_cast<short>(static_cast<std::uint16_t>(sum & 0xFFFF));
}
