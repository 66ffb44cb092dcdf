/*
 * Checks a player's name, the sorted roster that holds such names, and the splitting of the
 * display form "Last, First" back into its parts. A name cuts its parts to 20 and 10 characters,
 * and is stored as three lines: last name, first name and two flags. Reading accepts short or
 * damaged text and fills the gaps with the values of a new name. The same reading works on a
 * stream and on text in memory, and several tests hold the two against each other. The roster
 * sorts by bytes and refuses a name it already has.
 */
#include "core/teams/playerName.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"

namespace {

// Gives the names in the order of the list, so one comparison checks both content and sorting.
std::vector<std::string> fullNames(const playerList& list) {
    std::vector<std::string> names;
    list.forEach([&](const playerName& p) { names.push_back(p.fullName); });
    return names;
}

std::string textForm(const playerName& p) {
    std::ostringstream out;
    p.write(out);
    return out.str();
}

// A name with both parts empty has an empty display form, while a last name alone still gets its
// separator, as in "Smith, ".
TEST(PlayerName, NewNamesAreOnTheRosterWithoutStatistics) {
    const playerName empty;
    EXPECT_EQ(empty.lastName, "");
    EXPECT_EQ(empty.firstName, "");
    EXPECT_EQ(empty.fullName, "");
    EXPECT_EQ(empty.onRoster, 1);
    EXPECT_EQ(empty.dataEntered, 0);
    const playerName smith("Smith", "John");
    EXPECT_EQ(smith.fullName, "Smith, John");
    EXPECT_EQ(smith.onRoster, 1);
    EXPECT_EQ(smith.dataEntered, 0);
}

TEST(PlayerName, NamesAreCutToTheirLimitsInCharactersNotBytes) {
    struct Case {
        const char* name;
        std::string last, first;
        // An empty wantFull stands for the two wanted parts joined by a comma and a blank. The
        // loop fills it in, which is why it takes the cases by non-const reference.
        std::string wantLast, wantFirst, wantFull;
    } cases[] = {
        {"short", "Smith", "", "Smith", "", "Smith, "},
        {"exact limits", "Abcdefghijklmnopqrst", "Abcdefghij", "Abcdefghijklmnopqrst", "Abcdefghij",
         "Abcdefghijklmnopqrst, Abcdefghij"},
        {"too long", "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklm", "Abcdefghijklmnopqrst", "Abcdefghij",
         "Abcdefghijklmnopqrst, Abcdefghij"},
        // Twenty two-byte letters are twenty characters, not forty bytes to cut at twenty.
        {"accented",
         "\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6"
         "\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6",
         "Ren\xC3\xA9",
         "\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6"
         "\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6",
         "Ren\xC3\xA9", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wantFull.empty()) c.wantFull = c.wantLast + ", " + c.wantFirst;
        const playerName p(c.last, c.first);
        EXPECT_EQ(p.lastName, c.wantLast);
        EXPECT_EQ(p.firstName, c.wantFirst);
        EXPECT_EQ(p.fullName, c.wantFull);
        // The setters must cut and join just as the constructor does, and leave the roster flag
        // alone; 0 is used because a new name has 1.
        playerName set;
        set.onRoster = 0;
        set.setLastName(c.last);
        set.setFirstName(c.first);
        EXPECT_EQ(set.fullName, c.wantFull);
        EXPECT_EQ(set.onRoster, 0);
    }
}

// 20 letters, a comma, a blank and 10 letters make 32. A text one letter short, or different in
// case, must not match.
TEST(PlayerName, TheWhole32CharacterDisplayFormFindsThePlayer) {
    const playerName p("Abcdefghijklmnopqrst", "Abcdefghij");
    EXPECT_EQ(p.fullName.size(), 32u);
    EXPECT_EQ(p.compareS("Abcdefghijklmnopqrst, Abcdefghij"), 0);
    EXPECT_NE(p.compareS("Abcdefghijklmnopqrst, Abcdefghi"), 0);
    EXPECT_NE(p.compareS("abcdefghijklmnopqrst, Abcdefghij"), 0);
}

// Zero means equal here. A difference in case or a blank at the end makes another name.
TEST(PlayerName, CompareIsZeroOnlyForTheSameBytes) {
    const playerName smith("Smith", "John");
    EXPECT_EQ(smith.compare(playerName("Smith", "John")), 0);
    EXPECT_NE(smith.compare(playerName("smith", "John")), 0);
    EXPECT_NE(smith.compare(playerName("Smith", "Jon")), 0);
    EXPECT_NE(smith.compare(playerName("Smith", "John ")), 0);
}

// An empty first name still gets its line; without it the flags would be read back as the first
// name.
TEST(PlayerName, TextFormIsThreeCrLfLines) {
    playerName p("Smith", "John");
    EXPECT_EQ(textForm(p), "Smith\r\nJohn\r\n1 0\r\n");
    p.onRoster = 0;
    p.dataEntered = 1;
    EXPECT_EQ(textForm(playerName("Baker", "")), "Baker\r\n\r\n1 0\r\n");
    EXPECT_EQ(textForm(p), "Smith\r\nJohn\r\n0 1\r\n");
    // Flags are written as the numbers they hold and are not reduced to 0 or 1.
    p.onRoster = -2;
    EXPECT_EQ(textForm(p), "Smith\r\nJohn\r\n-2 1\r\n");
}

// Reading takes three lines and leaves what follows for the next name. Missing or unreadable flags
// give 1 and 0, and numbers beyond 16 bits stop at 32767 or -32768.
TEST(PlayerName, ReadTakesWhatTheLinesGiveAndSurvivesDamage) {
    struct Case {
        const char* name;
        std::string text;
        std::string last, first, full;
        int onRoster, dataEntered;
        std::string rest;  // what is left in the stream
    } cases[] = {
        {"crlf", "Smith\r\nJohn\r\n0 1\r\nNext", "Smith", "John", "Smith, John", 0, 1, "Next"},
        {"lf", "Smith\nJohn\n1 1\nNext", "Smith", "John", "Smith, John", 1, 1, "Next"},
        {"empty first name", "Baker\r\n\r\n1 0\r\n", "Baker", "", "Baker, ", 1, 0, ""},
        {"long lines are cut", "Abcdefghijklmnopqrstuvwxyz\r\nAbcdefghijklm\r\n1 0\r\n",
         "Abcdefghijklmnopqrst", "Abcdefghij", "Abcdefghijklmnopqrst, Abcdefghij", 1, 0, ""},
        {"no number line", "Smith\r\nJohn\r\n", "Smith", "John", "Smith, John", 1, 0, ""},
        {"only a last name", "Smith", "Smith", "", "Smith, ", 1, 0, ""},
        {"one number", "Smith\r\nJohn\r\n0\r\n", "Smith", "John", "Smith, John", 0, 0, ""},
        {"words", "Smith\r\nJohn\r\nyes no\r\n", "Smith", "John", "Smith, John", 1, 0, ""},
        {"huge numbers", "Smith\r\nJohn\r\n99999999999999999999 -70000\r\n", "Smith", "John", "Smith, John",
         32767, -32768, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        playerName p;
        p.read(in);
        EXPECT_EQ(p.lastName, c.last);
        EXPECT_EQ(p.firstName, c.first);
        EXPECT_EQ(p.fullName, c.full);
        EXPECT_EQ(p.onRoster, c.onRoster);
        EXPECT_EQ(p.dataEntered, c.dataEntered);
        // Reads the stream's buffer directly, so blanks and line ends count, and it also works
        // when reading the name has already reached the end of the stream.
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rest, c.rest);
    }
}

// A flags line of two single digits and a blank is taken as it stands,
// any other number by number: every line gives the flags lineNumbers
// gives, held within 16 bits, from the text in memory and from a stream
// alike; flags without a line of their own keep a new name's.
namespace {

// `text` read as a name from memory and from a stream.
std::array<playerName, 2> readBothWays(const std::string& text) {
    // Element 0 comes from memory and element 1 from the stream.
    std::array<playerName, 2> names;
    textLines inMemory(text);
    names[0].read(inMemory);
    std::istringstream stream(text);
    names[1].read(stream);
    return names;
}

}  // namespace

TEST(PlayerName, EveryFlagsLineGivesTheNumbersItHolds) {
    const std::string lines[] = {"1 0",  "0 1",  "9 9",  "1 0 ", " 1 0", "10 1", "1 10", "1  0",
                                 "1\t0", "-1 0", "+1 0", "1 x",  "x 1",  "1",    "",     "1 0 5",
                                 "12",   "1 -",  "a b",  "1 0x", "1 +",  "0-1",  "1 02", "7 70000"};
    for (const std::string& line : lines) {
        // Prints the line in quotes with escapes, so that tabs, blanks at the ends and the empty
        // line can be told apart in a failure.
        SCOPED_TRACE(::testing::PrintToString(line));
        // The wanted flags are worked out from lineNumbers and not listed by hand, so the quick
        // way for simple lines is held to the general one.
        const std::vector<std::int64_t> numbers = lineNumbers(line);
        const auto flag = [](std::int64_t n) { return static_cast<int>(clampTo(n, -32768, 32767)); };
        // A line with one number sets the roster flag and leaves the other at 0. For "7 70000" the
        // second flag becomes 32767.
        const int onRoster = numbers.empty() ? 1 : flag(numbers[0]);
        const int dataEntered = numbers.size() < 2 ? 0 : flag(numbers[1]);
        for (const playerName& p : readBothWays("Smith\r\nJohn\r\n" + line + "\r\n")) {
            EXPECT_EQ(p.onRoster, onRoster);
            EXPECT_EQ(p.dataEntered, dataEntered);
        }
    }
    // No flags line: the first name's line is no flags line.
    for (const playerName& p : readBothWays("Smith\r\n0 1")) {
        EXPECT_EQ(p.firstName, "0 1");
        EXPECT_EQ(p.onRoster, 1);
        EXPECT_EQ(p.dataEntered, 0);
    }
}

// Capitals sort before small letters, so "smith" follows "Zeller". The accented name starts with
// byte 0xC3 and comes last, which needs bytes compared as unsigned. An empty first name comes
// before the others of the same last name.
TEST(PlayerList, OrderIsByLastThenFirstNameByteForByte) {
    playerList list;
    for (auto [last, first] : std::vector<std::pair<const char*, const char*>>{{"smith", "John"},
                                                                               {"Smithson", "Al"},
                                                                               {"Smith", "John"},
                                                                               {"Smith", ""},
                                                                               {"Adams", "Tom"},
                                                                               {"Smith", "Adam"},
                                                                               {"Smith", "adam"},
                                                                               {"\xC3\x96hlin", "Per"},
                                                                               {"Zeller", "Cody"}})
        EXPECT_GE(list.insert(std::make_unique<playerName>(last, first)), 0);
    EXPECT_EQ(fullNames(list),
              (std::vector<std::string>{"Adams, Tom", "Smith, ", "Smith, Adam", "Smith, John", "Smith, adam",
                                        "Smithson, Al", "Zeller, Cody", "smith, John", "\xC3\x96hlin, Per"}));
}

// insert returns the position of the new name, or -1 when an equal one is there. The entry already
// held stays, as its dataEntered of 1 shows.
TEST(PlayerList, AnEqualNameIsRefused) {
    playerList list;
    auto first = std::make_unique<playerName>("Smith", "John");
    first->dataEntered = 1;
    ASSERT_EQ(list.insert(std::move(first)), 0);
    EXPECT_EQ(list.insert(std::make_unique<playerName>("Smith", "John")), -1);
    ASSERT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.at(0)->dataEntered, 1);
    EXPECT_GE(list.insert(std::make_unique<playerName>("smith", "John")), 0);
    EXPECT_EQ(list.getCount(), 2);
}

TEST(PlayerList, ReadSortsAndKeepsTheFirstOfEqualNames) {
    std::istringstream in(
        "Smith\r\nJohn\r\n1 1\r\n"
        "Adams\r\nTom\r\n1 0\r\n"
        "Smith\r\nJohn\r\n0 0\r\n"
        "Baker\r\nAl\r\n0 1\r\n");
    playerList list;
    // read replaces what the list holds, so this entry must be gone afterwards.
    list.insert(std::make_unique<playerName>("Old", "Entry"));
    list.read(in);
    EXPECT_EQ(fullNames(list), (std::vector<std::string>{"Adams, Tom", "Baker, Al", "Smith, John"}));
    // The first Smith has the flags 1 1 and the second 0 0, so these values show which of them was
    // kept.
    EXPECT_EQ(list.at(2)->onRoster, 1);
    EXPECT_EQ(list.at(2)->dataEntered, 1);
    std::ostringstream out;
    list.write(out);
    EXPECT_EQ(out.str(), "Adams\r\nTom\r\n1 0\r\nBaker\r\nAl\r\n0 1\r\nSmith\r\nJohn\r\n1 1\r\n");
}

// The roster is read from the team file's text in memory, or from a stream:
// both give the same list, in order or not, whatever the line ends.
TEST(PlayerList, ReadFromTextOrStreamGivesTheSameList) {
    // Besides sorted text there are unsorted and repeated names, different line ends, names over
    // the limits, a byte that is not valid UTF-8, blank lines and a text that ends without a line
    // end.
    const char* const texts[] = {
        "Adams\r\nTom\r\n1 0\r\nBaker\r\nAl\r\n0 1\r\nSmith\r\nJohn\r\n1 1\r\n",
        "Smith\nJohn\n1 1\nAdams\nTom\n1 0\nSmith\nJohn\n0 0\nBaker\nAl\n0 1",
        "Adams\rTom\r1 0\rAdams\rTom\r0 1\rBaker\rAl\r",
        "Baker\r\nAl\r\n1 1\r\nBake\r\nAl\r\n0 0\r\n\r\n\r\n\r\n",
        "Abercrombie-Fitzgerald-Smythe\nMaximiliano\n0 1\n\xC3\x89lodie\n\xFF\n7 -3\n",
        "",
        "\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        playerList fromStream;
        fromStream.read(in);
        textLines lines(text);
        playerList fromText;
        fromText.read(lines);
        std::ostringstream streamForm, textForm;
        fromStream.write(streamForm);
        fromText.write(textForm);
        // The two results are compared with each other, not with a fixed list. The written form
        // includes the flags, which the display names do not show.
        EXPECT_EQ(textForm.str(), streamForm.str());
        EXPECT_EQ(fullNames(fromText), fullNames(fromStream));
    }
}

TEST(PlayerList, ReadOfAnEmptyStreamGivesAnEmptyList) {
    std::istringstream in("");
    playerList list;
    list.insert(std::make_unique<playerName>("Old", "Entry"));
    list.read(in);
    EXPECT_EQ(list.getCount(), 0);
}

TEST(PlayerList, ReadOfManyNamesStaysFast) {
    // A damaged file may hold a great many lines; reading must not take
    // quadratic time.
    std::string text;
    // The names are counted down, so they arrive largely in reverse order, where inserting one at
    // a time into a sorted array would move nearly everything already there. No time is asserted;
    // a slow read shows in how long the test runs.
    for (int i = 200000; i > 0; --i) text += 'P' + std::to_string(i) + "\nF\n1 0\n";
    std::istringstream in(text);
    playerList list;
    list.read(in);
    EXPECT_EQ(list.getCount(), 200000);
    // In byte order "P1" comes before "P10" and "P2", because a shorter text sorts before its
    // extensions.
    EXPECT_EQ(list.at(0)->lastName, "P1");
}

// The last name runs to the first comma, or to 21 characters. Commas and blanks after it are
// skipped, and up to 11 characters then make the first name. Without a comma the 26 letters split
// after "u" and leave "vwxyz" as the first name. These limits are one above the 20 and 10 that
// playerName keeps.
TEST(StringToName, SplitsTheDisplayFormAtItsFirstComma) {
    struct Case {
        const char* name;
        std::string display, last, first;
    } cases[] = {
        {"plain", "Smith, John", "Smith", "John"},
        {"empty first name", "Smith, ", "Smith", ""},
        {"no comma", "Smith", "Smith", ""},
        {"comma in the last name", "Smith,Jr, John", "Smith", "Jr, John"},
        {"blanks leading the first name are lost", "Smith,   John", "Smith", "John"},
        {"repeated commas are skipped", "Smith,, ,John", "Smith", "John"},
        {"32 characters", "Abcdefghijklmnopqrst, Abcdefghij", "Abcdefghijklmnopqrst", "Abcdefghij"},
        {"at most 21 characters of last name", "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstu",
         "vwxyz"},
        {"at most 11 characters of first name", "A, Abcdefghijklmno", "A", "Abcdefghijk"},
        {"accented letters count as one", "\xC3\x96hlin, Ren\xC3\xA9", "\xC3\x96hlin", "Ren\xC3\xA9"},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both outputs start with old text, so a part that is empty must be cleared and not just
        // left alone.
        std::string last = "stale", first = "stale";
        stringToName(c.display, last, first);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(first, c.first);
    }
}

}  // namespace
