/*
 * Checks how player, opponent and season statistics are held, written as text lines and read back.
 * Records are filled from a vector or from text, then compared through their getters, their fields
 * or the output of write(). The list tests pass text through textLines into playerRecordList and
 * look at order, equal names, lookup and a second read of the same list. All values are 16 bits
 * wide, and the two ways of meeting that edge differ: numbers read from text are held within 0 to
 * 65535, whereas points and season sums wrap around.
 */
#include "core/games/statRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "tests/support/fileBytes.h"

namespace {

// Holds 2 threes, 3 twos and 1 free throw, which make 13 points. With threes and twos swapped the
// total would be 14, so a mix-up of the two shows in the points test.
statVector smithValues() { return {4, 5, 2, 6, 3, 2, 1, 2, 3, 2, 4, 1, 2, 0, 1, 6}; }

// The expected text fixes the file layout: last name, first name, a line of two flags, then the
// sixteen values. Reading the same text into a second record shows that read() takes exactly what
// write() gives.
TEST(PlayerRecordTest, TextFormOfTheExampleRecord) {
    playerName smith("Smith", "John");
    playerRecord record(smith);
    record.setStatRecord(smithValues());
    std::ostringstream out;
    record.write(out);
    EXPECT_EQ(out.str(), crlfLines({"Smith", "John", "1 1", "4 5 2 6 3 2 1 2 3 2 4 1 2 0 1 6"}));

    const std::string text = out.str();
    textLines in(text);
    playerRecord back;
    back.read(in);
    EXPECT_EQ(back.name->fullName, "Smith, John");
    EXPECT_EQ(back.name->dataEntered, 1);
    EXPECT_EQ(back.statRec, smithValues());
}

TEST(PlayerRecordTest, PlayedAndTheDataEnteredMark) {
    playerRecord record;
    EXPECT_EQ(record.played(), 0);
    statVector fouls{};
    // A single foul with zero quarters is enough for played() to give 1, so it cannot depend on
    // the quarters alone.
    fouls[plFouls] = 1;
    record.setStatRecord(fouls);
    EXPECT_EQ(record.played(), 1);
    EXPECT_EQ(record.name->dataEntered, 1);
    // Storing zeros takes no earlier mark away.
    record.setStatRecord(statVector{});
    EXPECT_EQ(record.played(), 0);
    EXPECT_EQ(record.name->dataEntered, 1);
    statVector out{};
    // The 9 shows that getStatRecord overwrites what the caller's vector held. Without it, a
    // getter that did nothing would pass, since the vector starts out as zeros.
    out[0] = 9;
    record.getStatRecord(out);
    EXPECT_EQ(out, statVector{});
}

TEST(PlayerRecordTest, ANewRecordStartsWithTheFlagsOfANewName) {
    playerName marked("Jones", "Al");
    // Both flags are set to the opposite of what a new name has, so a constructor that copied them
    // along with the name would be caught.
    marked.onRoster = 0;
    marked.dataEntered = 1;
    const playerRecord record(marked);
    EXPECT_EQ(record.name->fullName, "Jones, Al");
    EXPECT_EQ(record.name->onRoster, 1);
    EXPECT_EQ(record.name->dataEntered, 0);
    EXPECT_EQ(record.statRec, statVector{});
}

TEST(PlayerRecordTest, PointsOfAPlayer) {
    EXPECT_EQ(playerPoints(smithValues()), 3 * 2 + 2 * 3 + 1);
    statVector many{};
    // Each count fits into 16 bits, and it is the total that does not: 3 * 30000 + 2 * 10000 =
    // 110000, and 110000 - 65536 = 44464.
    many[pl3ptMade] = 30000;
    many[pl2ptMade] = 10000;
    // 16-bit arithmetic: 110000 wraps to 44464.
    EXPECT_EQ(playerPoints(many), 44464);
}

TEST(PlayerRecordListTest, ReadingDropsNamelessRecordsAndKeepsTheFirstOfEqualNames) {
    // The first value, 1 to 5, tells the records apart. Record 2 goes because its last name is
    // empty, although it has a first name; record 4 goes because record 1 has the same name.
    // Record 5 stays, since names differ by case, and it comes last because capitals sort before
    // small letters.
    const std::string text = crlfLines({"Smith", "John",   "1 1", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  //
                                        "",      "Nobody", "1 0", "2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  //
                                        "Adams", "Tom",    "1 0", "3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",  //
                                        "Smith", "John",   "1 0", "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                                        "smith", "john",   "1 0", "5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"});
    textLines in(text);
    playerRecordList list;
    list.read(in);
    ASSERT_EQ(list.getCount(), 3);
    EXPECT_EQ(list.at(0)->name->fullName, "Adams, Tom");
    EXPECT_EQ(list.at(1)->name->fullName, "Smith, John");
    EXPECT_EQ(list.at(1)->statRec[plQuarters], 1);
    EXPECT_EQ(list.at(2)->name->fullName, "smith, john");

    EXPECT_EQ(list.findPlayerRec("Smith, John"), list.at(1));
    // Lookup needs the whole name: neither a shortened first name nor an empty one finds a longer
    // entry.
    EXPECT_EQ(list.findPlayerRec("Smith, Joh"), nullptr);
    EXPECT_EQ(list.findByName(playerName("smith", "john")), list.at(2));
    EXPECT_EQ(list.findByName(playerName("Adams", "")), nullptr);

    // Reading replaces the contents instead of adding to them, so an empty text leaves an empty
    // list.
    textLines empty("");
    list.read(empty);
    EXPECT_EQ(list.getCount(), 0);
}

// A file in the list's order is taken as it is read, any other is sorted:
// both give the list sorted by last then first name with the first record of
// equal names.
TEST(PlayerRecordListTest, RecordsInOrderOrNotGiveTheSameList) {
    struct record {
        const char* last;
        const char* first;
        // Becomes the first value of the record and marks where it stood in the file, which shows
        // which of two equal names was kept.
        int quarters;
    };
    struct Case {
        const char* name;
        std::vector<record> file;
        std::vector<std::pair<std::string, int>> list;
    } cases[] = {
        {"in order",
         {{"Adams", "Tom", 1}, {"Baker", "Al", 2}, {"Baker", "Bo", 3}},
         {{"Adams, Tom", 1}, {"Baker, Al", 2}, {"Baker, Bo", 3}}},
        {"reversed",
         {{"Baker", "Bo", 3}, {"Baker", "Al", 2}, {"Adams", "Tom", 1}},
         {{"Adams, Tom", 1}, {"Baker, Al", 2}, {"Baker, Bo", 3}}},
        {"equal names side by side",
         {{"Adams", "Tom", 1}, {"Adams", "Tom", 2}, {"Baker", "Al", 3}},
         {{"Adams, Tom", 1}, {"Baker, Al", 3}}},
        {"equal names apart",
         {{"Adams", "Tom", 1}, {"Baker", "Al", 2}, {"Adams", "Tom", 3}},
         {{"Adams, Tom", 1}, {"Baker, Al", 2}}},
        {"the last one out of place",
         {{"Baker", "Al", 1}, {"Cole", "Ed", 2}, {"Adams", "Tom", 3}},
         {{"Adams, Tom", 3}, {"Baker, Al", 1}, {"Cole, Ed", 2}}},
        {"a prefix sorts first",
         {{"Baker", "Al", 1}, {"Bake", "Al", 2}, {"Baker", "A", 3}},
         {{"Bake, Al", 2}, {"Baker, A", 3}, {"Baker, Al", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (const record& r : c.file) {
            // The values line carries just one number. The flags line must still be there, because
            // a record is read by the position of its lines.
            lines.insert(lines.end(), {r.last, r.first, "1 1", std::to_string(r.quarters)});
        }
        const std::string text = crlfLines(lines);
        textLines in(text);
        playerRecordList list;
        list.read(in);
        std::vector<std::pair<std::string, int>> got;
        list.forEach(
            [&](const playerRecord& r) { got.emplace_back(r.name->fullName, r.statRec[plQuarters]); });
        EXPECT_EQ(got, c.list);
    }
}

// A list read again reads into the records it held: whatever those held
// (marks, values, long names, more or fewer records), every text gives what
// a new list gives, the last record's missing lines and the dropped
// nameless ones included.
TEST(PlayerRecordListTest, ReadingAgainGivesWhatANewListGives) {
    // The texts differ in what they leave out: one stops after the name, one has a nameless record
    // first, others have short value lines or a flags line without a number. Anything a reused
    // record failed to reset would show up in those gaps.
    const std::string texts[] = {
        crlfLines({"Smith", "John", "0 1", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",  //
                   "Abernathy-Wolcott", "Maximilian", "1 1", "65535 4 4 4 4 4 4 4 4 4 4 4 4 4 4 65535"}),
        crlfLines({"Adams", "Tom"}),
        crlfLines({"", "Nobody", "0 1", "9 9 9", "Cole", "Ed"}),
        crlfLines({"Cole", "Ed", "1 0", "3", "Baker", "Al", "", "", "Cole", "Ed", "0 1", "4"}),
        "",
        crlfLines({"Zed", "", "0 0", "1", "Abel", "Al", "x", "2 2"}),
    };
    // Turns a list into comparable strings through write(), so the flags and all sixteen values
    // count, not just the names. The full name is added because write() puts out the last and
    // first name separately.
    const auto image = [](const playerRecordList& list) {
        std::vector<std::string> out;
        list.forEach([&](const playerRecord& r) {
            std::ostringstream record;
            r.write(record);
            out.push_back(r.name->fullName + "|" + record.str());
        });
        return out;
    };
    // All 36 ordered pairs are tried, each text followed by itself included. The list is made
    // inside the loop, so exactly one earlier read can influence the result.
    for (const std::string& before : texts)
        for (const std::string& text : texts) {
            SCOPED_TRACE(::testing::PrintToString(before) + " then " + ::testing::PrintToString(text));
            playerRecordList again;
            textLines first(before);
            again.read(first);
            textLines second(text);
            again.read(second);
            playerRecordList fresh;
            textLines only(text);
            fresh.read(only);
            EXPECT_EQ(image(again), image(fresh));
        }
}

TEST(PlayerRecordListTest, ReadingDamagedInputNeitherCrashesNorHangs) {
    // The binary text is given with its length, as it would otherwise end at its leading zero
    // byte. The eight line ends make two records without a name, which are dropped; the other
    // texts hold at most one named record.
    const std::string inputs[] = {
        "Smith",                             // a truncated record
        "Smith\nJohn\n1 1\n4 5",             // missing values stay 0
        std::string("\0\x01\xff\n\n\n", 7),  // binary
        "A\nB\n1 1\n99999999999999999999 -4 65536 65535\n",
        "\n\n\n\n\n\n\n\n",
    };
    for (const auto& text : inputs) {
        SCOPED_TRACE(text);
        textLines in(text);
        playerRecordList list;
        list.read(in);
        EXPECT_LE(list.getCount(), 1);
    }
    // A number too long for 64 bits ends at 65535 just as 65536 does, and -4 becomes 0. The value
    // after them is still read into its own place, so a number out of range does not shift the
    // rest.
    textLines in("A\nB\n1 1\n99999999999999999999 -4 65536 65535\n");
    playerRecordList list;
    list.read(in);
    ASSERT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.at(0)->statRec[0], 65535);
    EXPECT_EQ(list.at(0)->statRec[1], 0);
    EXPECT_EQ(list.at(0)->statRec[2], 65535);
    EXPECT_EQ(list.at(0)->statRec[3], 65535);
}

TEST(PlayerRecordListTest, ReadOfManyRecordsInReverseOrderStaysFast) {
    // A damaged game file may hold a great many records; each one placed at
    // the front of the sorted list must not make reading quadratic.
    std::string text;
    // P1 is the last record of the loop and gets 1 % 7 = 1, which the 9 of the extra P1 below must
    // not replace.
    for (int i = 200000; i > 0; --i)
        text += 'P' + std::to_string(i) + "\nF\n1 0\n" + std::to_string(i % 7) + "\n";
    text += "P1\nF\n1 0\n9\n";
    textLines in(text);
    playerRecordList list;
    list.read(in);
    ASSERT_EQ(list.getCount(), 200000);
    EXPECT_EQ(list.at(0)->name->fullName, "P1, F");
    // The first of the two records of P1 is kept.
    EXPECT_EQ(list.at(0)->statRec[plQuarters], 1);
    // Names compare as text and not as numbers, so P10 comes right after P1, ahead of P2.
    EXPECT_EQ(list.at(1)->name->fullName, "P10, F");
}

// The values of a data line are read a byte at a time; every line made of
// up to four of these pieces, into room for none to five values, gives what
// lineNumbers gives, held within 0 to 65535, and leaves the rest untouched.
TEST(ReadValues, GiveTheLinesNumbersHeldWithinSixteenBits) {
    const std::string pieces[] = {"0", "7", "12", "65535", "65536", "99999999999999999999999",      "-",
                                  "+", " ", "  ", "\t",    "x",     "0000000000000000000000000042", "\r\n"};
    // Grows the lines by one piece per round: shorter holds just the lines of the previous length,
    // lines collects them all. With 14 pieces this gives 1 + 14 + 196 + 2744 + 38416 = 41371
    // lines, each tried with six sizes of room.
    std::vector<std::string> lines{""};
    std::vector<std::string> shorter{""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& line : shorter)
            for (const std::string& piece : pieces) longer.push_back(line + piece);
        lines.insert(lines.end(), longer.begin(), longer.end());
        shorter = std::move(longer);
    }
    for (const std::string& line : lines)
        for (std::size_t room = 0; room <= 5; ++room) {
            // Six places are filled with 7 while the span covers five at most, so a write past its
            // end, or into a place for which the line has no number, changes a 7 and is seen.
            std::vector<std::uint16_t> expected(6, 7);
            const std::vector<std::int64_t> numbers = lineNumbers(line);
            for (std::size_t i = 0; i < room && i < numbers.size(); ++i)
                expected[i] = static_cast<std::uint16_t>(clampTo(numbers[i], 0, 65535));
            std::vector<std::uint16_t> got(6, 7);
            readValues(line, std::span<std::uint16_t>(got.data(), room));
            // Stops at the first difference, as one mistake could otherwise be reported for
            // thousands of lines. PrintToString makes tabs and line ends visible in the message.
            ASSERT_EQ(got, expected) << ::testing::PrintToString(line) << " into " << room;
        }
}

// The points are 3 * 4 + 2 * 10 + 7 = 39. The line read back ends in a blank before its line end,
// which must not count as a further value after the thirteen.
TEST(OpntRecordTest, PointsDataEnteredAndTextForm) {
    opntRecord rec;
    EXPECT_EQ(rec.dataEntered(), 0);
    opntVector v{};
    v[op3ptMade] = 4;
    v[op2ptMade] = 10;
    v[opFtMade] = 7;
    rec.setOpntRecord(v);
    EXPECT_EQ(rec.getTotalPts(), 39);
    EXPECT_EQ(rec.dataEntered(), 1);
    std::ostringstream out;
    rec.write(out);
    EXPECT_EQ(out.str(), "0 4 0 10 0 7 0 0 0 0 0 0 0\r\n");
    textLines in("10 3 35 18 10 6 8 20 14 11 2 9 7 \n");
    opntRecord back;
    back.read(in);
    opntVector got{};
    back.getOpntRecord(got);
    EXPECT_EQ(got, (opntVector{10, 3, 35, 18, 10, 6, 8, 20, 14, 11, 2, 9, 7}));
}

TEST(SeasonRecordTest, KeepsTheWholeDisplayFormAndAddsUpGames) {
    // 20-character last name and 10-character first name: 32 characters.
    const std::string longest = "Abcdefghijklmnopqrst, Abcdefghij";
    ASSERT_EQ(longest.size(), 32u);
    seasonRecord season(longest);
    EXPECT_EQ(season.name, longest);
    // A longer name is cut to its first 32 characters.
    EXPECT_EQ(seasonRecord(longest + "xyz").name, longest);

    statVector a{};
    a[plQuarters] = 4;
    a[plAssists] = 65535;
    season.incStatRec(a);
    EXPECT_FALSE(season.wrapped);
    statVector b{};
    b[plQuarters] = 2;
    // 65535 + 2 = 65537, which leaves 1 in 16 bits. The quarters in the same call add up normally
    // to 6, so the flag speaks for the season as a whole and not for one value.
    b[plAssists] = 2;
    season.incStatRec(b);
    EXPECT_EQ(season.nGames, 2);
    statVector sums{};
    season.getStatRec(sums);
    EXPECT_EQ(sums[plQuarters], 6);
    EXPECT_EQ(sums[plAssists], 1);  // wraps around
    EXPECT_TRUE(season.wrapped);
    season.incStatRec(statVector{});
    EXPECT_TRUE(season.wrapped);  // once wrapped, it stays so

    // A sum that reaches 65535 exactly has not wrapped; the last value's
    // sum wraps as any other's.
    seasonRecord last("Last, Value");
    // 65534 + 1 = 65535 still fits; the next 1 makes 65536, which does not.
    statVector most{};
    most[plPtsAgainst] = 65534;
    last.incStatRec(most);
    statVector one{};
    one[plPtsAgainst] = 1;
    last.incStatRec(one);
    EXPECT_FALSE(last.wrapped);
    last.incStatRec(one);
    EXPECT_TRUE(last.wrapped);
}

TEST(PlayerGameStatsTest, LabelAndValues) {
    playerRecord record(playerName("Smith", "John"));
    record.setStatRecord(smithValues());
    // The label is one character shorter than a season's name may be: 31 of the 35 characters
    // remain.
    const playerGameStats row(std::string(35, 'L'), record);
    EXPECT_EQ(row.name, std::string(31, 'L'));
    statVector out{};
    row.getPlStats(out);
    EXPECT_EQ(out, smithValues());
}

}  // namespace
