// The records of many names found game by game, as findPlayer finds each.
#include "core/analytics/seasonGames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/analyticsFixture.h"

namespace {

// A name given twice, a name no game has, a game with two records of one
// name (the first counts) and a game with no records; then games whose
// records stand where the last game's did (the finder tries those places
// first), one of them the same but for one name, and one in another order.
TEST(SeasonGamesTest, APlayerFinderFindsWhatFindPlayerFinds) {
    const std::vector<std::string> names = {"Baker, Al",  "Cole, Ed", "Baker, Al",
                                            "Nobody, No", "",         "Ünal, Ada"};
    std::vector<seasonGame> games;
    games.push_back(fixtureGame("1/5/26", "Lincoln", true, catConference, 4, 2,
                                {{"Cole, Ed", playerValues({4, 1})},
                                 {"Baker, Al", playerValues({3, 2})},
                                 {"Baker, Al", playerValues({2, 3})},
                                 {"", playerValues({1})},
                                 {"Ünal, Ada", playerValues({4})}}));
    games.push_back(fixtureGame("1/9/26", "Central", false, catTournament, 0, 0));
    games.push_back(fixtureGame("1/12/26", "Westfield", true, catNonConference, 6, 8,
                                {{"Baker, Al ", playerValues({1})}, {"Cole, Ed", playerValues({2})}}));
    std::vector<std::pair<std::string, statVector>> firstOrder;
    for (const playerLine& p : games.front().players) firstOrder.emplace_back(p.name, p.stats);
    for (const char* date : {"1/15/26", "1/19/26"})
        games.push_back(fixtureGame(date, "Lincoln", false, catConference, 4, 2, firstOrder));
    auto oneRenamed = firstOrder;
    oneRenamed[1].first = "Nobody, No";
    games.push_back(fixtureGame("1/22/26", "Central", true, catConference, 4, 2, oneRenamed));
    games.push_back(fixtureGame("1/26/26", "Central", true, catConference, 4, 2, firstOrder));
    games.push_back(fixtureGame("1/29/26", "Westfield", false, catTournament, 6, 8,
                                {firstOrder.rbegin(), firstOrder.rend()}));
    playerFinder finder(names);
    for (const seasonGame& g : games) {
        SCOPED_TRACE(g.label);
        const std::vector<const playerLine*>& found = finder.in(g);
        ASSERT_EQ(found.size(), names.size());
        for (std::size_t n = 0; n < names.size(); ++n)
            EXPECT_EQ(found[n], g.findPlayer(names[n])) << names[n];
    }
}

}  // namespace
