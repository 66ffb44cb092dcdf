/*
 * Checks the path of the online help from its source text to the file the program reads.
 * compileHelpSource turns the text into topics keyed by context number, a map from names to
 * contexts, and a list of errors; checkHelpTopics then looks for missing topics and gaps in the
 * index, and writeHelpFile and THelpFile carry the topics out and back in. The HelpSourceTest
 * cases work on short sources written in place. The DeliveredHelpTest cases compile the real help
 * source, so an edit of that text alone can make them fail.
 */
#include "help/helpSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// The offset counts in the finished text of the paragraph, after lines are joined and the link's
// braces and topic name are removed. A wrong paragraph number throws and so fails the test.
std::string linkText(const THelpTopic& t, const THelpLink& l) {
    return t.paragraphs.at(l.paragraph).text.substr(l.offset, l.length);
}

// Read as binary, so line ends reach the compiler as they are in the file. A file that can't be
// opened gives an empty string, not an error; a caller has to check for that.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The help source delivered with the program, found from this file's place.
std::filesystem::path deliveredSource() {
    // The three steps up drop the file name, help and tests, which leaves the root of the source
    // tree. Moving this test to another depth breaks the path.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "help" /
           "hooptally.help";
}

}  // namespace

TEST(HelpSourceTest, ParagraphsVerbatimLinesAndLinks) {
    // One source for many rules: a comment, a link to a topic defined further down, two empty
    // lines in a row, indented lines, doubled braces, a line ending in CR LF and an empty line
    // just before the next topic.
    const THelpSource s = compileHelpSource(
        "; a comment\n"
        ".topic 11 teamSelect Team > Select...\n"
        "Makes a team the selected team;\n"
        "see {Add Team:addTeam}.\n"
        "\n"
        "\n"
        "  OK      selects\n"
        "  Cancel  closes\n"
        "\n"
        "Braces {{like this}} stay.\r\n"
        "\n"
        ".topic 16 addTeam Add Team\n"
        "Back to {Team > Select...:teamSelect}\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    ASSERT_EQ(s.topics.size(), 2u);
    EXPECT_EQ(s.names.at("teamSelect"), 11);
    EXPECT_EQ(s.names.at("addTeam"), 16);

    const THelpTopic& t = s.topics.at(11);
    EXPECT_EQ(t.title, "Team > Select...");
    // The first two text lines are joined with a blank. The two empty lines become one empty
    // paragraph, while the empty line before .topic 16 leaves none. Each indented line stays a
    // paragraph of its own with its blanks, and the CR is gone.
    const std::vector<std::pair<THelpParagraph::Kind, std::string>> expected{
        {THelpParagraph::wrapped, "Makes a team the selected team; see Add Team."},
        {THelpParagraph::wrapped, ""},
        {THelpParagraph::verbatim, "  OK      selects"},
        {THelpParagraph::verbatim, "  Cancel  closes"},
        {THelpParagraph::wrapped, ""},
        {THelpParagraph::wrapped, "Braces {like this} stay."},
    };
    // Has to stop the test on a difference, because the loop below indexes both lists by the
    // expected length.
    ASSERT_EQ(t.paragraphs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.paragraphs[i].kind, expected[i].first);
        EXPECT_EQ(t.paragraphs[i].text, expected[i].second);
    }
    // The doubled braces must not count as a link. The link was on the second source line, but its
    // place is in the joined paragraph 0: "Add Team" starts at offset 36 and is 8 long.
    ASSERT_EQ(t.links.size(), 1u);
    EXPECT_EQ(t.links[0].paragraph, 0u);
    EXPECT_EQ(linkText(t, t.links[0]), "Add Team");
    // Links hold the context number, not the topic name, so names are resolved once the whole
    // source is known.
    EXPECT_EQ(t.links[0].target, 16);

    const THelpTopic& back = s.topics.at(16);
    ASSERT_EQ(back.links.size(), 1u);
    EXPECT_EQ(linkText(back, back.links[0]), "Team > Select...");
    EXPECT_EQ(back.links[0].target, 11);
}

// The full error list is compared in each case: a fault must give its own message and no others
// following from it.
TEST(HelpSourceTest, FaultsAreReportedWithTheirLine) {
    // The contexts 0 and 65536 lie just outside the allowed range on either side. The last case
    // has two bad links and expects both, in the order of their lines: compiling goes on after an
    // error.
    const struct {
        const char* source;
        std::vector<std::string> errors;
    } cases[] = {
        {"text\n.topic 1 a A\n", {"line 1: text before the first topic"}},
        {".topic 1 a A\n.topic 1 b B\n", {"line 2: help context 1 already has a topic"}},
        {".topic 1 a A\n.topic 2 a B\n", {"line 2: topic name a is already used"}},
        {".topic 0 a A\n", {"line 1: a topic reads .topic CONTEXT NAME TITLE with CONTEXT from 1 to 65535"}},
        {".topic 65536 a A\n",
         {"line 1: a topic reads .topic CONTEXT NAME TITLE with CONTEXT from 1 to 65535"}},
        {".topic x a A\n", {"line 1: a topic reads .topic CONTEXT NAME TITLE with CONTEXT from 1 to 65535"}},
        {".topic 1 a-b A\n", {"line 1: a topic name is letters, digits and '_'"}},
        {".topic 1 a\n", {"line 1: the topic has no title"}},
        {".topics 1 a A\n", {"line 1: unknown directive"}},
        {".topic 1 a A\n.index\n", {"line 2: unknown directive"}},
        {".topic 1 a A\nsee {B:b}\n", {"line 2: link to unknown topic b"}},
        {".topic 1 a A\nsee {B}\n", {"line 2: a link reads {Text:topicName}"}},
        {".topic 1 a A\nsee {:a}\n", {"line 2: a link reads {Text:topicName}"}},
        {".topic 1 a A\nsee {B:\n", {"line 2: link not closed on its line"}},
        {".topic 1 a A\nsee {x{B:a}\n", {"line 2: '{' inside a link"}},
        {".topic 1 a A\nsee } here\n", {"line 2: '}' without '{' (write }} for a brace)"}},
        {".topic 1 a A\n\tindented\n", {"line 2: tab character (use blanks)"}},
        {".topic 1 a A\n{B:x}\n{C:y}\n",
         {"line 2: link to unknown topic x", "line 3: link to unknown topic y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(compileHelpSource(c.source).errors, c.errors);
    }
}

// The last colon divides the link: "Note: this" is the text and "a" the topic. Dividing at the
// first would look for a topic named " this:a".
TEST(HelpSourceTest, LinkTextMayHoldAColon) {
    const THelpSource s = compileHelpSource(".topic 1 a A\n{Note: this:a}\n");
    ASSERT_TRUE(s.errors.empty());
    EXPECT_EQ(linkText(s.topics.at(1), s.topics.at(1).links.at(0)), "Note: this");
}

TEST(HelpSourceTest, CheckNamesMissingTopicsAndIndexGaps) {
    const THelpSource s = compileHelpSource(
        ".topic 1 help How to Use Help\nText.\n"
        ".topic 5 other Other\nText.\n"
        ".topic 57 index Help Index\n{Help:help}\n");
    ASSERT_TRUE(s.errors.empty());
    // Context 2 is required but has no topic. Topic 5 is not in the required list and is reported
    // all the same, since the index has to link to every topic of the source; the index topic
    // itself is exempt.
    EXPECT_EQ(checkHelpTopics(s.topics, {1, 2, 57}, 57),
              (std::vector<std::string>{"help context 2 has no topic",
                                        "the index does not link to topic 5 (Other)"}));
    // Without an index topic there is one message for that, not a further one for each topic it
    // fails to link to.
    EXPECT_EQ(checkHelpTopics(s.topics, {1}, 58),
              (std::vector<std::string>{"the index topic 58 is missing"}));
    // An index context of 0 leaves the index out of the check, so the unlinked topic 5 passes.
    EXPECT_TRUE(checkHelpTopics(s.topics, {1, 5, 57}, 0).empty());
}

// A list is numbers and ranges divided by commas, with both ends of a range included: "1,11-14"
// gives 1, 11, 12, 13 and 14. A range may hold a single number, as in "3-3", but not run
// backwards; empty entries, open ranges and numbers outside 1 to 65535 are refused.
TEST(HelpSourceTest, ContextLists) {
    const struct {
        const char* text;
        bool ok;
        std::vector<unsigned short> contexts;
    } cases[] = {
        {"1", true, {1}},   {"1,11-14", true, {1, 11, 12, 13, 14}},
        {"3-3", true, {3}}, {"65535", true, {65535}},
        {"", false, {}},    {"0", false, {}},
        {"5-4", false, {}}, {"1,,2", false, {}},
        {"1-", false, {}},  {"65536", false, {}},
        {"a", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<unsigned short> out;
        EXPECT_EQ(parseContextList(c.text, out), c.ok);
        // What is in out after a refusal is left open, so callers can't rely on it being empty.
        if (c.ok) {
            EXPECT_EQ(out, c.contexts);
        }
    }
}

// The delivered help: every context the program gives its menus and dialogs
// has a topic, the index reaches every topic, and the file written from it
// reads back topic for topic.
TEST(DeliveredHelpTest, EveryProgramContextHasATopicAndTheIndexLinksToAll) {
    const std::string source = readFile(deliveredSource());
    // readFile gives an empty string for a missing file; stopping here shows the path that was
    // tried.
    ASSERT_FALSE(source.empty()) << deliveredSource();
    const THelpSource s = compileHelpSource(source);
    // Each error becomes a failure of its own and the test goes on, so one run lists them all.
    for (const std::string& e : s.errors) ADD_FAILURE() << e;

    // The contexts that must have a topic: 1, 11 to 57 and 110 to 118. A new menu or dialog
    // context outside these ranges has to be added here, or its missing topic goes unnoticed.
    std::vector<unsigned short> required{1};
    for (unsigned short c = 11; c <= 57; ++c) required.push_back(c);
    for (unsigned short c = 110; c <= 118; ++c) required.push_back(c);
    for (unsigned short c : required) {
        SCOPED_TRACE(c);
        // Stops before at(), which would throw for a missing context and hide which one it was.
        ASSERT_EQ(s.topics.count(c), 1u);
        const THelpTopic& t = s.topics.at(c);
        EXPECT_FALSE(t.title.empty());
        EXPECT_FALSE(t.paragraphs.empty());
    }
    EXPECT_EQ(s.topics.at(1).title, "How to Use Help");
    EXPECT_EQ(s.topics.at(57).title, "Help Index");

    // Contexts the index links to. A set, because it doesn't matter whether a topic is linked once
    // or several times.
    std::set<unsigned short> fromIndex;
    for (const THelpLink& l : s.topics.at(57).links) fromIndex.insert(l.target);
    for (const auto& [context, t] : s.topics) {
        // The index need not link to itself.
        if (context != 57) {
            EXPECT_EQ(fromIndex.count(context), 1u) << "index misses " << context;
        }
    }
    // The same rules once more through checkHelpTopics, which has to agree with the checks made by
    // hand above.
    EXPECT_TRUE(checkHelpTopics(s.topics, required, 57).empty());

    // The help file is written and read back in memory. Titles, paragraph texts and link targets
    // are compared; the kind of a paragraph and the position of a link are not.
    std::istringstream image(writeHelpFile(s.topics, 57));
    const THelpFile file(image);
    ASSERT_TRUE(file.valid());
    for (const auto& [context, t] : s.topics) {
        SCOPED_TRACE(context);
        ASSERT_TRUE(file.hasTopic(context));
        const THelpTopic back = file.getTopic(context);
        EXPECT_EQ(back.title, t.title);
        // The two counts are asserted before their loops, which index what was read back by the
        // length of the original.
        ASSERT_EQ(back.paragraphs.size(), t.paragraphs.size());
        for (std::size_t i = 0; i < t.paragraphs.size(); ++i)
            EXPECT_EQ(back.paragraphs[i].text, t.paragraphs[i].text);
        ASSERT_EQ(back.links.size(), t.links.size());
        for (std::size_t i = 0; i < t.links.size(); ++i) EXPECT_EQ(back.links[i].target, t.links[i].target);
    }
}

TEST(DeliveredHelpTest, EveryCommandThatCanBeGreyedSaysWhenItBecomesAvailable) {
    // F1 on a greyed menu item shows its topic: that is where the user
    // learns what the command waits for.
    const THelpSource s = compileHelpSource(readFile(deliveredSource()));
    for (const unsigned short context :
         {13, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52}) {
        SCOPED_TRACE(context);
        ASSERT_EQ(s.topics.count(context), 1u);
        // Only the opening paragraph is searched, so the condition has to come first in the topic;
        // a mention further down does not count.
        const std::string& first = s.topics.at(context).paragraphs.at(0).text;
        EXPECT_NE(first.find("available"), std::string::npos) << first;
    }
}

TEST(DeliveredHelpTest, MessagesAreQuotedAsTheProgramShowsThem) {
    const THelpSource s = compileHelpSource(readFile(deliveredSource()));
    // The text has to lie within one paragraph. A message may run over several source lines of
    // wrapped text, since those are joined, but not over indented lines, which are separate
    // paragraphs. A context without a topic throws.
    const auto mentions = [&](unsigned short context, const std::string& text) {
        for (const THelpParagraph& p : s.topics.at(context).paragraphs) {
            if (p.text.find(text) != std::string::npos) return true;
        }
        return false;
    };
    // The messages are matched character for character, with the quotes around them and the two
    // blanks between sentences. NAME and "Last, First" are what the help text itself prints where
    // the program puts a real name. A message reworded in the program needs the same change here
    // and in the help.
    const struct {
        unsigned short context;
        const char* message;
    } cases[] = {
        {1, "\"Could not open help file\""},
        {11, "\"There are no teams in this directory.  Change directories or add a new team.\""},
        {14, "\"Enter a team name or Cancel.\""},
        {16, "\"The team name \"NAME\" already exists.  Use a different team name.\""},
        {15, "\"A team cannot be added.  This directory contains the maximum number of teams.\""},
        {17, "\"All statistics for the team \"NAME\" will be removed.  Continue?\""},
        {22,
         "\"There are no games entered for this team.  Games must be added before they can be selected.\""},
        {25, "\"A game with this opponent and date already exists--another cannot be added.\""},
        {27, "\"A game with this opponent, date, and location already exists--another cannot be added.\""},
        {27, "\"Invalid date.  Please reenter.\""},
        {31, "\"A player cannot be added without a last name.\""},
        {31, "\"This player is already a member of the roster.\""},
        {32, "\"Stats were entered for \"Last, First.\"  This player cannot be removed.\""},
        {37, "\"A zero to zero game score cannot be entered.\""},
        {37, "\"The opponent quarter scores entered do not add up to the final score.\""},
        {39, "\"The number of points entered is not the same as the total team score.\""},
        {41, "\"The maximum number of quarters is 4.\""},
        {41, "\"The maximum number of fouls is 5.\""},
        {42, "\"The number of points entered for players is less than the team score.\""},
        {45, "\"One or more report destinations must be selected.\""},
        {53, "\"The file name \"NAME\" already exists.  Replace?\""},
        {53, "\"Unable to create file.  Illegal file name or disk problem.\""},
        {55, "\"No games were selected.  Select games or cancel.\""},
        {17, "\"Unable to remove game information.  Check the disk.\""},
        {20, "\"Invalid directory.\""},
        {20, "\"Another copy of the program is using this directory.  Choose another directory.\""},
        {26, "\"This team contains the maximum number of games.  Remove games in order to add new ones.\""},
        {28, "\"All statistics for the game \"Jan 5 Lincoln HOME\" will be removed.  Continue?\""},
        {30,
         "\"This player was only partially added!  Fix the source of the error, remove the player, and add "
         "the player again.\""},
        {44, "\"No player data is entered for this game.\""},
        {50, "\"For the games selected, there are no stats entered for this player.\""},
        {101, "\"Number must contain numeric characters only.\""},
        {103, "\"Unable to print report.  Check the printer.\""},
        {103, "\"Unable to display game report.  Check the disk.\""},
        {103, "\"Unable to create report.  Check the disk or directory.\""},
        {104, "\"Error updating team information.  Check the disk.\""},
        {104, "\"Error updating game information.  Check the disk.\""},
        {104, "\"Unable to update report information.  Check the disk.\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Does not stop at the first miss, so one run names every message that is not quoted in
        // its topic.
        EXPECT_TRUE(mentions(c.context, c.message));
    }
}
