// The analytics on the bundled sample season: the audit finds nothing in
// it and every kind of problem in a damaged copy; the rating terms add up
// to the season players report's Rtng for every player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/rating.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace {

// The checked-in season is only read in these tests. Every game that gets changed belongs to the
// fixture's copy.
const std::filesystem::path sampleDir = HOOPTALLY_SAMPLE_DIR;
const char* const sampleTeams[] = {"Alderwick Comets", "Quillmont Owls"};

// A newline ends a line and is dropped, so "a\nb\n" gives two entries, not three. An empty text
// gives none, while an empty line between others stays as an empty string.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A blank is dropped when another follows it, which leaves the last one of each run: "A   B"
// becomes "A B". A single blank at either end stays.
std::string compact(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')) out += text[i];
    return out;
}

class SampleAnalyticsToolTest : public ::testing::Test {
protected:
    // The member initialisers have already run here, so copy names a path inside the scratch
    // directory. The directory itself must be made before the first copy_file into it.
    SampleAnalyticsToolTest() {
        std::filesystem::create_directory(copy);
        for (const std::string& name : dirEntries(sampleDir))
            if (name.ends_with(".HTT") || name.ends_with(".HTG"))
                std::filesystem::copy_file(sampleDir / name, copy / name);
    }
    // This body runs before the members are destroyed, so the session ends while scratch still
    // exists.
    ~SampleAnalyticsToolTest() override { endSession(); }

    // Runs the tool on dir. The list is taken by value because "--dir" and its argument are put in
    // front of the caller's command.
    toolResult tool(const std::filesystem::path& dir, std::vector<std::string> args) {
        // No settings file in the scratch directory: the built-in weights.
        args.insert(args.begin(), {"--dir", dir.string()});
        return runTool(args, scratch.path());
    }

    ScratchDir scratch;
    // Built from scratch, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path copy = scratch.path() / "sample";
};

// A season without findings means exit status 0, an empty standard error and this one line. The
// damaged copy below gets status 1 from the same command.
TEST_F(SampleAnalyticsToolTest, TheSampleSeasonHasNoProblem) {
    for (const char* team : sampleTeams) {
        SCOPED_TRACE(team);
        const toolResult r = runTool({"--dir", sampleDir.string(), "audit", team}, scratch.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "No problems found.\n");
    }
}

// Twelve games of a copy, each damaged one way; the expected lines are
// made from the values the game holds.
TEST_F(SampleAnalyticsToolTest, ADamagedCopyShowsEveryKindOfFindingInItsExactText) {
    // Declared before the first game is opened and checked after the twelfth is written, so it
    // covers all the edits.
    NoticeRecorder notices;
    std::vector<std::string> expected;
    // Opens one game of the copy, lets change edit it and add the lines the audit should print,
    // then writes it back. The lines are later compared in order, so the calls must go by
    // ascending game number. A failed ASSERT in here leaves only this lambda, and one inside
    // change leaves only change.
    const auto damage = [&](int number, const std::function<void(gameFile&, const std::string&)>& change) {
        // The longest name used, such as T001G012.HTG, takes 12 characters and the terminating
        // null, so 16 are enough.
        char name[16];
        std::snprintf(name, sizeof name, "T001G%03d.HTG", number);
        gameFile g(copy / name);
        ASSERT_EQ(g.stale, 0);
        // The date and opponent string is padded with blanks. The expected lines need single ones,
        // hence compact.
        const std::string label = compact(g.schedItem.getDateOpntStr()) + ": ";
        change(g, label);
        ASSERT_EQ(g.writeGame(), 0);
    };
    const auto s = [](unsigned v) { return std::to_string(v); };
    // The pointers lead into the open game, so an edit through them is what writeGame stores. They
    // must not outlive g.
    const auto records = [](gameFile& g) {
        std::vector<playerRecord*> out;
        g.playerRecs->forEach([&](playerRecord& r) { out.push_back(&r); });
        return out;
    };
    // Only the first quarter changes. The quarters added up to the final before, so their sum is
    // now the final plus 1.
    damage(1, [&](gameFile& g, const std::string& at) {
        ++g.scores[scTeamQ1];
        expected.push_back(at + "team quarters add up to " + s(g.scores[scTeamFinal] + 1u) + ", final is " +
                           s(g.scores[scTeamFinal]));
    });
    // Overtime counts among the quarters: 2 more points there put the opponent's sum 2 above an
    // unchanged final.
    damage(2, [&](gameFile& g, const std::string& at) {
        g.scores[scOpntOT] = static_cast<std::uint16_t>(g.scores[scOpntOT] + 2);
        expected.push_back(at + "opponent quarters add up to " + s(g.scores[scOpntFinal] + 2u) +
                           ", final is " + s(g.scores[scOpntFinal]));
    });
    // The fourth quarter and the final rise together, so the quarters still add up and only the
    // players' points disagree. With a final of 60 the line would read 60 against 63.
    damage(3, [&](gameFile& g, const std::string& at) {
        const unsigned points = g.scores[scTeamFinal];
        g.scores[scTeamQ4] = static_cast<std::uint16_t>(g.scores[scTeamQ4] + 3);
        g.scores[scTeamFinal] = static_cast<std::uint16_t>(points + 3);
        expected.push_back(at + "player points add up to " + s(points) + ", final is " + s(points + 3));
    });
    // The same idea for the opponent: quarter and final both rise by 1, which leaves the points
    // from the shots 1 short.
    damage(4, [&](gameFile& g, const std::string& at) {
        const unsigned points = g.scores[scOpntFinal];
        ++g.scores[scOpntQ4];
        ++g.scores[scOpntFinal];
        expected.push_back(at + "opponent shots add up to " + s(points) + " points, final is " +
                           s(points + 1));
    });
    // Clearing every record also makes the players' points differ from the final, yet just one
    // line is expected: the missing statistics take the place of that finding.
    damage(5, [&](gameFile& g, const std::string& at) {
        for (playerRecord* r : records(g)) r->statRec = {};
        expected.push_back(at + "has a score but no player statistics");
    });
    // The reverse of game 5. With all scores at 0 the audit must again give this single line and
    // no difference in points.
    damage(6, [&](gameFile& g, const std::string& at) {
        g.scores = {};
        expected.push_back(at + "has player statistics but no score");
    });
    // The entries from opGamesWon on keep their values; those before it are cleared. No line about
    // the opponent's shots is expected beside this one.
    damage(7, [&](gameFile& g, const std::string& at) {
        for (int k = 0; k < opGamesWon; ++k) g.opntRec.opntRec[k] = 0;
        expected.push_back(at + "has player statistics but no opponent statistics");
    });
    // Damages the first player who made at least one basket of each kind. The made counts stay as
    // they are, so his points still fit the final and the three attempts lines are the only
    // findings.
    damage(8, [&](gameFile& g, const std::string& at) {
        for (playerRecord* r : records(g)) {
            statVector& v = r->statRec;
            // Each attempts count becomes made minus 1. From 0 made that would turn into 65535 in
            // 16 bits, which is more than made and so no finding.
            if (v[pl3ptMade] == 0 || v[pl2ptMade] == 0 || v[plFtMade] == 0) continue;
            const std::string who = at + r->name->fullName + ": ";
            v[pl3ptAtt] = static_cast<std::uint16_t>(v[pl3ptMade] - 1);
            v[pl2ptAtt] = static_cast<std::uint16_t>(v[pl2ptMade] - 1);
            v[plFtAtt] = static_cast<std::uint16_t>(v[plFtMade] - 1);
            expected.push_back(who + "3-point made " + s(v[pl3ptMade]) + " is more than attempts " +
                               s(v[pl3ptAtt]));
            expected.push_back(who + "2-point made " + s(v[pl2ptMade]) + " is more than attempts " +
                               s(v[pl2ptAtt]));
            expected.push_back(who + "free throw made " + s(v[plFtMade]) + " is more than attempts " +
                               s(v[plFtAtt]));
            // One damaged player is enough. Going on would add three more lines for every other
            // player who fits.
            return;
        }
        // Reached when no record fits. Without it the game would stay undamaged and the test would
        // lose this kind of finding unnoticed.
        FAIL() << "no record with every kind of basket";
    });
    damage(9, [&](gameFile& g, const std::string& at) {
        playerRecord* r = records(g).front();
        // The record has to belong to someone who played, or setting its quarters to 0 would
        // change nothing.
        ASSERT_GT(r->statRec[plQuarters], 0);
        r->statRec[plQuarters] = 0;
        expected.push_back(at + r->name->fullName + ": statistics with 0 quarters");
    });
    damage(10, [&](gameFile& g, const std::string& at) {
        playerRecord* r = records(g).front();
        r->statRec[plQuarters] = 5;
        expected.push_back(at + r->name->fullName + ": 5 quarters");
    });
    // Game 8's damage on the opponent's totals. The assertion keeps made minus 1 from wrapping
    // below 0, and the lines carry "opponent" where a player's name stood.
    damage(11, [&](gameFile& g, const std::string& at) {
        opntVector& o = g.opntRec.opntRec;
        ASSERT_TRUE(o[op3ptMade] > 0 && o[op2ptMade] > 0 && o[opFtMade] > 0);
        o[op3ptAtt] = static_cast<std::uint16_t>(o[op3ptMade] - 1);
        o[op2ptAtt] = static_cast<std::uint16_t>(o[op2ptMade] - 1);
        o[opFtAtt] = static_cast<std::uint16_t>(o[opFtMade] - 1);
        expected.push_back(at + "opponent: 3-point made " + s(o[op3ptMade]) + " is more than attempts " +
                           s(o[op3ptAtt]));
        expected.push_back(at + "opponent: 2-point made " + s(o[op2ptMade]) + " is more than attempts " +
                           s(o[op2ptAtt]));
        expected.push_back(at + "opponent: free throw made " + s(o[opFtMade]) + " is more than attempts " +
                           s(o[opFtAtt]));
    });
    damage(12, [&](gameFile& g, const std::string& at) {
        // Three players keep their lines, the others sat out; the score is
        // their points, so that only the number of players is wrong.
        int kept = 0;
        unsigned points = 0;
        for (playerRecord* r : records(g)) {
            // The first three records with quarters are kept and their points summed. All later
            // ones are cleared, as are any without quarters.
            if (r->statRec[plQuarters] > 0 && kept < 3) {
                ++kept;
                points += playerPoints(r->statRec);
            } else {
                r->statRec = {};
            }
        }
        // All quarters and overtime are emptied first, then each side's whole total goes into its
        // first quarter and its final. That way the quarters add up again for the smaller score.
        g.scores = {};
        g.scores[scTeamQ1] = g.scores[scTeamFinal] = static_cast<std::uint16_t>(points);
        // The opponent's statistics are untouched, so their own total is the score that agrees
        // with them.
        g.scores[scOpntQ1] = g.scores[scOpntFinal] = g.opntRec.getTotalPts();
        expected.push_back(at + "only 3 players played");
    });
    EXPECT_TRUE(notices.texts().empty());

    const toolResult r = tool(copy, {"audit", "Alderwick Comets"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    // A finding wider than 80 columns goes on, indented, on the next line.
    std::vector<std::string> found;
    // Undoes the wrapping before the comparison: a line that starts with four blanks is joined to
    // the finding before it with one blank. The first line has nothing before it and is taken as
    // it stands.
    for (const std::string& line : lines(r.out)) {
        EXPECT_LE(line.size(), 80u) << line;
        if (line.rfind("    ", 0) == 0 && !found.empty())
            found.back() += ' ' + line.substr(4);
        else
            found.push_back(line);
    }
    // Compares number, order and text at once, so a finding too many fails as surely as a missing
    // one.
    EXPECT_EQ(found, expected);
    const toolResult tsv = tool(copy, {"--format", "tsv", "audit", "Alderwick Comets"});
    EXPECT_EQ(tsv.status, 1);
    std::vector<std::string> records_ = lines(tsv.out);
    // One header record and one record per finding. It is an ASSERT because the loop below indexes
    // records_ by the size of expected.
    ASSERT_EQ(records_.size(), expected.size() + 1);
    EXPECT_EQ(records_[0], "Kind\tRow\tGame\tFinding");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // What follows the kind, that is row number, game and finding. The row number counts from
        // 1, hence i + 1.
        const std::string record = records_[i + 1].substr(records_[i + 1].find('\t') + 1);
        EXPECT_EQ(records_[i + 1].substr(0, records_[i + 1].find('\t')), "finding");
        EXPECT_EQ(record.substr(0, record.find('\t')), std::to_string(i + 1));
        std::string rest = record.substr(record.find('\t') + 1);
        // The one tab left stands between game and finding. Putting ": " in its place gives the
        // text report's line, so the same expected strings serve both formats.
        rest.replace(rest.find('\t'), 1, ": ");
        EXPECT_EQ(rest, expected[i]);
    }
}

// The Rtng column of the season players report by player, as printed: the
// last six characters of a player's line in the last section (a wide rating
// fills its column and touches the one before it).
std::map<std::string, long> printedRatings(const std::string& report, const std::vector<std::string>& names) {
    std::map<std::string, long> out;
    for (const std::string& line : lines(report)) {
        for (const std::string& name : names) {
            // Padding to the label column's 17 characters keeps a short name from matching a
            // longer one that starts with it: "Ann Lee" does not match the line of "Ann Leeds". A
            // name over 17 characters is compared by its first 17.
            const std::string label = (name + std::string(17, ' ')).substr(0, 17);
            if (line.rfind(label, 0) == 0 && line.size() >= 6)
                out[name] = std::stol(line.substr(line.size() - 6));
        }
    }
    return out;
}

// Both results must come from the same games and the same weights. Each ASSERT here ends only this
// function, not the calling test.
void expectTermsAddUpToTheReportsRtng(const toolResult& report, const toolResult& rating,
                                      const std::vector<std::string>& roster) {
    ASSERT_EQ(report.status, 0);
    ASSERT_EQ(rating.status, 0) << rating.err;
    const std::map<std::string, long> printed = printedRatings(report.out, roster);
    // Every player on the roster needs a printed rating. The map is keyed by name, so two players
    // of the same name would make this fail.
    ASSERT_EQ(printed.size(), roster.size());
    const nlohmann::json doc = nlohmann::json::parse(rating.out);
    std::map<std::string, long> explained;
    for (const nlohmann::json& row : doc["rows"]) {
        if (row["kind"] != "player") continue;
        // Summed in 64 bits, so that terms beyond the 16-bit range add up exactly before they are
        // cut down.
        std::int64_t sum = 0;
        for (const auto& [key, value] : row["values"].items())
            if (key != "rating") sum += value.get<std::int64_t>();
        // Keeps the low 16 bits and reads them as signed, the way the rating is stored: a sum of
        // 37800 becomes 37800 - 65536 = -27736, while 120 stays 120.
        const long rating16 = static_cast<std::int16_t>(static_cast<std::uint16_t>(sum & 0xFFFF));
        EXPECT_EQ(rating16, row["values"]["rating"].get<long>()) << row["label"];
        explained[row["label"]] = row["values"]["rating"].get<long>();
    }
    // Without any player row, the loop below would compare nothing but zeros.
    EXPECT_FALSE(explained.empty());
    for (const auto& [name, rtng] : printed) {
        SCOPED_TRACE(name);
        // A player without a game has no row, and the report rates his
        // zero sums 0.
        EXPECT_EQ(explained.count(name) ? explained[name] : 0, rtng);
    }
}

// The text form of "list players" gives one name a line, with no heading to skip.
std::vector<std::string> rosterOf(const toolResult& list) { return lines(list.out); }

TEST_F(SampleAnalyticsToolTest, TheRatingTermsAddUpToTheSeasonPlayersRtngOfEveryPlayer) {
    for (const char* team : sampleTeams) {
        SCOPED_TRACE(team);
        expectTermsAddUpToTheReportsRtng(tool(sampleDir, {"season-players", team}),
                                         tool(sampleDir, {"--format", "json", "rating", team}),
                                         rosterOf(tool(sampleDir, {"list", "players", team})));
    }
}

// A damaged record of 1400 threes made: at 9 a point its points term is
// 37800, and the report's Rtng has wrapped in 16 bits.
TEST_F(SampleAnalyticsToolTest, AWrappedRatingStillAddsUpAsTheReportPrintsIt) {
    {
        // The block closes the game file before the tool opens the same one.
        gameFile g(copy / "T001G001.HTG");
        playerRecord* r = g.playerRecs->at(0);
        // Attempts follow made, so the record stays consistent in itself and differs only in size.
        r->statRec[pl3ptAtt] = r->statRec[pl3ptMade] = 1400;
        ASSERT_EQ(g.writeGame(), 0);
    }
    reportMgr settings(scratch.path() / "NINE.RPT");
    std::array<int, ratingRecord::count> weights{};
    // The present weights are read first, so that the points weight is the only one that changes.
    settings.rteRec.getRatingRecord(weights);
    weights[rwPoints] = 9;
    settings.rteRec.setRatingRecord(weights);
    ASSERT_EQ(settings.write(), 0);
    // Like tool, but with the settings file named. Rating, report and roster all go through it,
    // since terms weighted by 9 could not add up to a report made with other weights.
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--dir", copy.string(), "--settings", (scratch.path() / "NINE.RPT").string()});
        return runTool(args, scratch.path());
    };
    const toolResult rating = run({"--format", "json", "rating", "Alderwick Comets"});
    const nlohmann::json doc = nlohmann::json::parse(rating.out);
    const nlohmann::json& first = doc["rows"][1];
    // The points term alone passes 32767, the largest signed 16-bit value. A negative rating
    // beside it shows that the sum wrapped, as any sum from 32768 to 65535 does.
    EXPECT_GT(first["values"]["per_point_term"].get<long>(), 32767);
    EXPECT_LT(first["values"]["rating"].get<long>(), 0);
    expectTermsAddUpToTheReportsRtng(run({"season-players", "Alderwick Comets"}), rating,
                                     rosterOf(run({"list", "players", "Alderwick Comets"})));
    // The text form has no separate field for the unwrapped sum, so it must say in words, after
    // the player's label, what the terms add up to.
    const toolResult text = run({"rating", "Alderwick Comets"});
    EXPECT_NE(text.out.find(first["label"].get<std::string>() + ": the terms add up to "), std::string::npos);
}

}  // namespace
