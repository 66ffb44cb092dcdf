#include "core/settings/rating.h"

#include <cstdint>

#include "core/games/statRecords.h"
#include "core/session.h"

namespace {

// The wrap of 16-bit arithmetic is the same whether it happens after every
// step or once at the end, so the terms are added up exactly and cut to
// 16 bits once.
std::int64_t term(int weight, std::int64_t quantity) { return static_cast<std::int64_t>(weight) * quantity; }

}  // namespace

short calculateRating(const unsigned short* stats, const ratingRecord& weights) {
    int w[ratingRecord::count];
    weights.getRatingRecord(w);
    auto s = [stats](int index) {
        return static_cast<std::int64_t>(static_cast<std::int16_t>(stats[index]));
    };
    const std::int64_t points = 3 * s(pl3ptMade) + 2 * s(pl2ptMade) + s(plFtMade);
    const std::int64_t sum =
        term(w[0], s(pl3ptMade)) + term(w[1], s(pl3ptAtt) - s(pl3ptMade)) + term(w[2], s(pl2ptMade)) +
        term(w[3], s(pl2ptAtt) - s(pl2ptMade)) + term(w[4], s(plFtMade)) +
        term(w[5], s(plFtAtt) - s(plFtMade)) + term(w[6], points) + term(w[7], s(plOffReb)) +
        term(w[8], s(plDefReb)) + term(w[9], s(plOffReb) + s(plDefReb)) + term(w[10], s(plFouls)) +
        term(w[11], s(plAssists)) + term(w[12], s(plSteals)) + term(w[13], s(plTurnovers)) +
        term(w[14], s(plBlkShots)) + term(w[15], s(plChgTaken)) + term(w[16], s(plPtsAgainst));
    return static_cast<short>(static_cast<std::uint16_t>(sum & 0xFFFF));
}

short calculateRating(const unsigned short* stats) { return calculateRating(stats, rptMgr.rteRec); }
