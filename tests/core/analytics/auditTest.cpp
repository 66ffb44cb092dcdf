/*
 * Checks the audit that looks for contradictions in a season's games, by damaging a consistent
 * game and comparing the exact text of what is found. Every game starts from cleanGame() or
 * fixtureGame(), goes through auditSeason(), and comes back as findings that pair a game's label
 * with a text. Other tests pass findings, audited or written by hand, to auditTable() or
 * auditText() and print the result with writeAnalyticsText(), which settles the order, the line
 * breaks and the message for an empty list. Because whole texts are compared, a change of wording,
 * order or width in the audit shows up here.
 */
#include "core/analytics/audit.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "core/analytics/analyticsText.h"
#include "tests/support/analyticsFixture.h"

namespace {

using texts = std::vector<std::string>;

// There are exactly five because the audit reports a game in which fewer played: taking one away,
// or giving one 0 quarters, yields "only 4 players played".
const char* const names[] = {"Adams, Tom", "Baker, Al", "Cole, Ed", "Dunn, Lee", "Evans, Ray"};

// A game with nothing to find: five players with 4 quarters, each 0 of 1
// threes, 1 of 2 twos, 2 of 2 free throws (4 points, 20 together, the team's
// final); the opponent 1 of 2 threes, 5 of 10 twos, 2 of 4 free throws (15
// points, its final).
seasonGame cleanGame() {
    std::vector<std::pair<std::string, statVector>> players;
    // Attempts stand before made shots in these lists: after the 4 quarters come threes 1 and 0,
    // twos 2 and 1, free throws 2 and 2. That is 0 * 3 + 1 * 2 + 2 * 1 = 4 points a player.
    for (const char* name : names)
        players.push_back({name, playerValues({4, 1, 0, 2, 1, 2, 2, 1, 2, 1, 1, 0, 1})});
    // The fixture puts each final score into the first quarter and leaves the rest at zero. The
    // cases depend on it: setting scTeamQ1 to 18 makes the quarters add up to 18, and 3 points of
    // overtime bring the opponent to 15 + 3 = 18.
    return fixtureGame("1/5/26", "Lincoln", true, catConference, 20, 15, players,
                       opponentValues({2, 1, 10, 5, 4, 2, 3, 6, 8, 9, 1, 4, 4}));
}

// One kind of damage and everything the audit must say about it.
struct auditCase {
    const char* name;
    // Gets a fresh clean game and changes it in place, or replaces it altogether.
    std::function<void(seasonGame&)> damage;
    // The complete list in the audit's order; empty means that nothing may be reported.
    texts findings;
};

TEST(AuditTest, EachInconsistencyHasItsOwnText) {
    // To get a single finding, a case keeps the other sums in agreement, for example by moving the
    // first quarter together with the final. Where that is not possible, both findings are listed:
    // a three made without an attempt also adds 3 points, so the players reach 23 against a final
    // of 20.
    const std::vector<auditCase> cases = {
        {"nothing wrong", [](seasonGame&) {}, {}},
        {"team quarters",
         [](seasonGame& g) { g.scores[scTeamQ1] = 18; },
         {"team quarters add up to 18, final is 20"}},
        {"opponent quarters and overtime",
         [](seasonGame& g) { g.scores[scOpntOT] = 3; },
         {"opponent quarters add up to 18, final is 15"}},
        {"player points",
         [](seasonGame& g) { g.scores[scTeamQ1] = g.scores[scTeamFinal] = 22; },
         {"player points add up to 20, final is 22"}},
        {"opponent shots",
         [](seasonGame& g) { g.scores[scOpntQ1] = g.scores[scOpntFinal] = 17; },
         {"opponent shots add up to 15 points, final is 17"}},
        {"score without player statistics",
         [](seasonGame& g) {
             // Clears the statistics but keeps the players. Their points would now add up to 0
             // against 20, yet only the missing statistics are reported, not the sum as well.
             for (playerLine& p : g.players) p.stats = {};
         },
         {"has a score but no player statistics"}},
        {"player statistics without score",
         [](seasonGame& g) { g.scores = {}; },
         {"has player statistics but no score"}},
        {"player statistics without opponent statistics",
         [](seasonGame& g) {
             // The opponent's won-lost record is not a statistic of the game.
             g.opnt = opponentValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4});
         },
         {"has player statistics but no opponent statistics"}},
        {"threes made over attempts",
         [](seasonGame& g) { g.players[0].stats[pl3ptAtt] = 0, g.players[0].stats[pl3ptMade] = 1; },
         {"player points add up to 23, final is 20", "Adams, Tom: 3-point made 1 is more than attempts 0"}},
        {"twos made over attempts",
         [](seasonGame& g) { g.players[1].stats[pl2ptAtt] = 0; },
         {"Baker, Al: 2-point made 1 is more than attempts 0"}},
        {"free throws made over attempts",
         [](seasonGame& g) { g.players[2].stats[plFtAtt] = 1; },
         {"Cole, Ed: free throw made 2 is more than attempts 1"}},
        {"statistics without quarters",
         [](seasonGame& g) { g.players[3].stats[plQuarters] = 0; },
         {"Dunn, Lee: statistics with 0 quarters", "only 4 players played"}},
        {"more than four quarters",
         [](seasonGame& g) { g.players[4].stats[plQuarters] = 5; },
         {"Evans, Ray: 5 quarters"}},
        {"a record of zeros is no statistic",
         [](seasonGame& g) {
             // The sixth player is neither reported for 0 quarters nor counted among those who
             // played.
             g.players.push_back(playerLine{"Ford, Ann", playerValues({})});
         },
         {}},
        {"opponent threes",
         [](seasonGame& g) { g.opnt[op3ptAtt] = 0; },
         {"opponent: 3-point made 1 is more than attempts 0"}},
        {"opponent twos",
         [](seasonGame& g) { g.opnt[op2ptAtt] = 4; },
         {"opponent: 2-point made 5 is more than attempts 4"}},
        {"opponent free throws",
         [](seasonGame& g) { g.opnt[opFtAtt] = 1; },
         {"opponent: free throw made 2 is more than attempts 1"}},
        {"four players",
         [](seasonGame& g) {
             g.players.pop_back();
             // Four players are left with 4 * 4 = 16 points, so quarter and final move to 16 and
             // only the number of players is wrong.
             g.scores[scTeamQ1] = g.scores[scTeamFinal] = 16;
         },
         {"only 4 players played"}},
        {"an empty game",
         [](seasonGame& g) { g = fixtureGame("1/5/26", "Lincoln", true, catConference, 0, 0); },
         {}},
        {"a tie without statistics",
         [](seasonGame& g) { g = fixtureGame("1/5/26", "Lincoln", true, catConference, 40, 40); },
         {"has a score but no player statistics"}},
    };
    for (const auditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no damage carries over to the next.
        seasonGame g = cleanGame();
        c.damage(g);
        texts found;
        for (const auditFinding& f : auditSeason({g})) {
            // The label is the one the fixture makes from the date 1/5/26, the opponent and the
            // home flag.
            EXPECT_EQ(f.game, "Jan 5 Lincoln HOME");
            found.push_back(f.text);
        }
        // Compares the whole list, so an extra, missing or misplaced finding fails too.
        EXPECT_EQ(found, c.findings);
    }
}

// Per game: the score checks, the statistics checks, each record in the
// game's order, the opponent, then the players who played.
TEST(AuditTest, FindingsComeGameByGameInTheirFixedOrder) {
    seasonGame first = cleanGame();
    // The final stays at 20, so the players' points still agree with it.
    first.scores[scTeamQ1] = 10;                              // team quarters
    // Both move together, so the quarters agree and only the 15 points from shots differ from 16.
    first.scores[scOpntQ1] = first.scores[scOpntFinal] = 16;  // opponent shots
    // This also leaves four players who played, which gives the game's last finding.
    first.players[0].stats[plQuarters] = 0;                   // 0 quarters
    // Only attempts are lowered here and below. Points come from made shots, so no points finding
    // joins in.
    first.players[0].stats[plFtAtt] = 1;                      // free throws
    first.players[1].stats[pl2ptAtt] = 0;                     // twos
    first.players[1].stats[plQuarters] = 6;                   // six quarters
    first.opnt[opFtAtt] = 0;                                  // opponent free throws
    seasonGame second = cleanGame();
    // The schedule item and the label are separate fields, so both are changed to describe the
    // same game.
    second.item = scheduleItem("1/12/26", "Central", false, catNonConference);
    second.label = "Jan 12 Central AWAY";
    // With no opponent statistics at all, the audit reports just that and does not compare 0
    // points from shots with the final of 15.
    second.opnt = {};
    const std::vector<auditFinding> found = auditSeason({first, second});
    std::ostringstream text;
    writeAnalyticsText(text, auditTable("Eagles", found));
    EXPECT_EQ(text.str(),
              "Jan 5 Lincoln HOME: team quarters add up to 10, final is 20\n"
              "Jan 5 Lincoln HOME: opponent shots add up to 15 points, final is 16\n"
              "Jan 5 Lincoln HOME: Adams, Tom: free throw made 2 is more than attempts 1\n"
              "Jan 5 Lincoln HOME: Adams, Tom: statistics with 0 quarters\n"
              "Jan 5 Lincoln HOME: Baker, Al: 2-point made 1 is more than attempts 0\n"
              "Jan 5 Lincoln HOME: Baker, Al: 6 quarters\n"
              "Jan 5 Lincoln HOME: opponent: free throw made 2 is more than attempts 0\n"
              "Jan 5 Lincoln HOME: only 4 players played\n"
              "Jan 12 Central AWAY: has player statistics but no opponent statistics\n");
}

TEST(AuditTest, TheTableNumbersTheFindingsAndALongLineGoesOnIndented) {
    seasonGame g = cleanGame();
    g.item.opponent = "Saint Bartholomew Preparatory";
    g.label = "Jan 5 Saint Bartholomew Preparatory HOME";
    // The label takes 40 columns and this name 33, so label, name and their colons reach column
    // 76. The 26 columns of "statistics with 0 quarters" no longer fit into 80 and go to the next
    // line.
    g.players[0].name = "Abercrombie-Fitzgerald, Maximilia";
    // Causes two findings: the player's own, and the one about only four players.
    g.players[0].stats[plQuarters] = 0;
    const analyticsTable t = auditTable("Eagles", auditSeason({g}));
    // Stops here on a wrong count, since the second row is read next.
    ASSERT_EQ(t.doc.rows.size(), 2u);
    // The number leads the row's texts but is not a column of its own: the first column is already
    // the game. The printed text below has no numbers.
    EXPECT_EQ(rowTexts(t.doc, 1),
              (texts{"2", "Jan 5 Saint Bartholomew Preparatory HOME", "only 4 players played"}));
    EXPECT_EQ(t.doc.columns[0].label, "Game");
    EXPECT_EQ(t.doc.columns[1].label, "Finding");
    std::ostringstream text;
    writeAnalyticsText(text, t);
    EXPECT_EQ(text.str(),
              "Jan 5 Saint Bartholomew Preparatory HOME: Abercrombie-Fitzgerald, Maximilia:\n"
              "    statistics with 0 quarters\n"
              "Jan 5 Saint Bartholomew Preparatory HOME: only 4 players played\n");
}

// The text breaks a finding by display columns, not bytes, at the limit:
// an accent takes a column of two bytes (or none, combining), a wide
// character two columns of three bytes, a byte that is not UTF-8 one.
TEST(AuditTest, ALongFindingBreaksByDisplayColumns) {
    // After the indent of 4, these 73, a space and two stray bytes fill exactly 80 columns. The
    // last finding has one more x, so its stray bytes move to a third line.
    const std::string xs(73, 'x');
    // Written by hand to meet the limit exactly. The first takes 80 columns and stays on one line;
    // one more letter makes 81 and breaks it. The third also takes 80; the fourth has one more
    // wide character and one digit less, 80 + 2 - 1 = 81. The one with combining accents takes 76
    // columns but 84 bytes, so counting bytes would break it.
    const std::vector<auditFinding> found = {
        {"Jan 5 École Supérieure HOME", "Müller-Lüñé, Jürgén Émi: statistics with 0 quarters"},
        {"Jan 5 École Supérieure HOME", "Müller-Lüñé, Jürgén Émil: statistics with 0 quarters"},
        {"Jan 5 東京 HOME", "山田太郎山田太郎, 太郎: 2-point made 4 is more than attempts 22"},
        {"Jan 5 東京 HOME", "山田太郎山田太郎, 太郎太: 2-point made 4 is more than attempts 2"},
        {"Jan 5 Lincoln HOME",
         "Rene\u0301e Ame\u0301lie Do\u0302me, Se\u0301bastien: statistics with 0 quarters"},
        {"Jan 5 Lincoln\xFF HOME", xs + " \xFF\xFE"},
        {"Jan 5 Lincoln\xFF HOME", xs + "x \xFF\xFE"},
    };
    std::ostringstream text;
    writeAnalyticsText(text, auditTable("Eagles", found));
    EXPECT_EQ(text.str(),
              "Jan 5 École Supérieure HOME: Müller-Lüñé, Jürgén Émi: statistics with 0 quarters\n"
              "Jan 5 École Supérieure HOME: Müller-Lüñé, Jürgén Émil:\n"
              "    statistics with 0 quarters\n"
              "Jan 5 東京 HOME: 山田太郎山田太郎, 太郎: 2-point made 4 is more than attempts 22\n"
              "Jan 5 東京 HOME: 山田太郎山田太郎, 太郎太:\n"
              "    2-point made 4 is more than attempts 2\n"
              "Jan 5 Lincoln HOME: Rene\u0301e Ame\u0301lie Do\u0302me, Se\u0301bastien: statistics with 0 "
              "quarters\n"
              "Jan 5 Lincoln\xFF HOME:\n"
              "    " +
                  xs +
                  " \xFF\xFE\n"
                  "Jan 5 Lincoln\xFF HOME:\n"
                  "    " +
                  xs +
                  "x\n"
                  "    \xFF\xFE\n");
}

// The tool writes its text from the lines alone: they are the table's, for
// findings that fit a line, that go on on the next, and for none at all.
TEST(AuditTest, TheTextAloneHasTheTablesLinesAndNoRows) {
    // The three findings are a short one, one broken after the player's name, and one that is a
    // single column too wide. The second list is empty.
    const std::vector<std::vector<auditFinding>> cases = {
        {{"Jan 5 Lincoln HOME", "only 4 players played"},
         {"Jan 5 Saint Bartholomew Preparatory HOME",
          "Abercrombie-Fitzgerald, Maximilia: statistics with 0 quarters"},
         {"Jan 5 東京 HOME", "山田太郎山田太郎, 太郎太: 2-point made 4 is more than attempts 2"}},
        {}};
    for (const std::vector<auditFinding>& found : cases) {
        SCOPED_TRACE(found.size());
        const analyticsTable table = auditTable("Eagles", found);
        const analyticsTable text = auditText("Eagles", found);
        // This is the one intended difference from the table; lines, notes and printed text must
        // be equal.
        EXPECT_TRUE(text.doc.rows.empty());
        EXPECT_EQ(text.plainLines, table.plainLines);
        EXPECT_EQ(text.notes, table.notes);
        std::ostringstream fromTable, alone;
        writeAnalyticsText(fromTable, table);
        writeAnalyticsText(alone, text);
        EXPECT_EQ(alone.str(), fromTable.str());
    }
}

TEST(AuditTest, NoFindingSaysSo) {
    std::ostringstream text;
    // The empty list comes from a real audit, so this also fails if the audit objects to the game
    // that the other tests damage.
    writeAnalyticsText(text, auditTable("Eagles", auditSeason({cleanGame()})));
    EXPECT_EQ(text.str(), "No problems found.\n");
}

}  // namespace
