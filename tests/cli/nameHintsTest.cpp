// The names an unknown one may have been meant for, and a name as one word
// for the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/nameHints.h"

namespace {

using names = std::vector<std::string>;

TEST(NameHintsTest, TheClosestNamesAreOffered) {
    // The games stand in date order, and offers that are equally close are expected in the order
    // of this list.
    const names games = {"Nov 25 Marrowby Academy HOME", "Dec 5 Dunmerrow HOME",  "Jan 9 Ostwick Bay AWAY",
                         "Jan 16 Thistlecombe HOME",     "Jan 30 Dunmerrow AWAY", "Feb 27 Ostwick Bay HOME"};
    const names players = {"Adams, Tom", "Adamson, Tim", "Baker, Al", "Cole, Ed"};
    const struct {
        const char* name;
        std::string typed;
        // A reference to one of the lists above, which therefore have to outlive the table.
        const names& among;
        names offered;
    } cases[] = {
        {"HOME or AWAY left out", "Jan 9 Ostwick Bay", games, {"Jan 9 Ostwick Bay AWAY"}},
        {"only the opponent: every game against it, in date order",
         "ostwick bay",
         games,
         {"Jan 9 Ostwick Bay AWAY", "Feb 27 Ostwick Bay HOME"}},
        {"a wrong day", "Jan 17 Thistlecombe HOME", games, {"Jan 16 Thistlecombe HOME"}},
        {"HOME for AWAY", "Jan 30 Dunmerrow HOME", games, {"Dec 5 Dunmerrow HOME", "Jan 30 Dunmerrow AWAY"}},
        {"first name first", "Tom Adams", players, {"Adams, Tom"}},
        {"no blank after the comma", "Cole,Ed", players, {"Cole, Ed"}},
        {"letter case", "BAKER, AL", players, {"Baker, Al"}},
        {"a last name alone", "Baker", players, {"Baker, Al"}},
        {"a letter off", "Adams, Tim", players, {"Adams, Tom", "Adamson, Tim"}},
        {"nothing like it", "Falcons", players, {}},
        {"nothing typed", "  ", players, {}},
    };
    // The vectors are compared whole, so the order of the offers counts as well. "Adams, Tim" is
    // one changed letter from "Adams, Tom" and two added letters from "Adamson, Tim", so Tom comes
    // first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(closestNames(c.typed, c.among), c.offered);
    }
    // At most three, the closest of them.
    const names many = {"Lincoln 1", "Lincoln 2", "Lincoln 3", "Lincoln 4"};
    // All four are equally close to the typed word, so the limit keeps the first three of the
    // list.
    EXPECT_EQ(closestNames("lincoln", many), (names{"Lincoln 1", "Lincoln 2", "Lincoln 3"}));
}

TEST(NameHintsTest, TheMessageNamesTheOffers) {
    const names players = {"Adams, Tom", "Adamson, Tim", "Adams, Ted", "Cole, Ed"};
    // Without a close name the question is left out altogether, and the text ends after the
    // unknown name.
    EXPECT_EQ(unknownNameText("player", "Falcons", players), "unknown player \"Falcons\"");
    EXPECT_EQ(unknownNameText("player", "Cole Ed", players),
              "unknown player \"Cole Ed\"; did you mean \"Cole, Ed\"?");
    // Adamson is not offered, since two players have exactly the last name typed. Two offers are
    // joined by "or"; three, as below, take a comma first and "or" before the last.
    EXPECT_EQ(unknownNameText("player", "Adams", players),
              "unknown player \"Adams\"; did you mean \"Adams, Tom\" or \"Adams, Ted\"?");
    EXPECT_EQ(
        unknownNameText("game", "Lincoln",
                        {"Jan 5 Lincoln HOME", "Jan 9 Lincoln AWAY", "Feb 2 Lincoln HOME"}),
        "unknown game \"Lincoln\"; did you mean \"Jan 5 Lincoln HOME\", \"Jan 9 Lincoln AWAY\" or \"Feb 2 "
        "Lincoln HOME\"?");
}

// A blank or an apostrophe calls for double quotes, and a double quote in the text for single
// quotes, where $x stays literal. An apostrophe inside single quotes has to close them, stand
// escaped and open them again, hence '\''. The empty text becomes a pair of quotes, because
// otherwise the shell would drop the argument.
TEST(NameHintsTest, ANameIsOneWordForTheShell) {
    const struct {
        std::string text;
        std::string word;
    } cases[] = {
        {"Eagles", "Eagles"},
        {"/home/coach/season-2026", "/home/coach/season-2026"},
        {"Alderwick Comets", "\"Alderwick Comets\""},
        {"Sainte-Zoé", "Sainte-Zoé"},
        {"St. Mary's", "\"St. Mary's\""},
        {"Bell \"Eagles\", Sainte-Zoé", "'Bell \"Eagles\", Sainte-Zoé'"},
        {"O'Neil \"$x\"", "'O'\\''Neil \"$x\"'"},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shellWord(c.text), c.word);
    }
}

}  // namespace
