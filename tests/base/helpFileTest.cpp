/*
 * Checks the help file from its bytes to its displayed lines: topics are written to an image, read
 * back through a stream, fetched by context number and laid out for a width. Damaged images are
 * built by editing good ones or by assembling a record by hand with a matching checksum, which
 * gets it past the checksum to the record parser. A topic that is absent or unsound comes back as
 * a "No Help Available" topic, so callers get something to show. The later tests cover line
 * breaking, link positions and the search for the file on disk.
 */
#include "base/helpFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>

namespace {

THelpTopic topic(std::string title, std::vector<THelpParagraph> paragraphs,
                 std::vector<THelpLink> links = {}) {
    THelpTopic t;
    t.title = std::move(title);
    t.paragraphs = std::move(paragraphs);
    t.links = std::move(links);
    return t;
}

// Two topics that link to each other, the second being the index.
std::map<unsigned short, THelpTopic> sampleTopics() {
    std::map<unsigned short, THelpTopic> topics;
    // A link gives its paragraph, byte offset, length and target context. In {0, 36, 5, 57} the
    // five bytes from 36 of the first paragraph are "Index", and the target is the index topic 57.
    topics[1] = topic("How to Use Help",
                      {{THelpParagraph::wrapped, "Press Tab to choose a link, see the Index."},
                       {THelpParagraph::wrapped, ""},
                       {THelpParagraph::verbatim, "  Esc   closes"}},
                      {{0, 36, 5, 57}});
    topics[57] = topic("Help Index", {{THelpParagraph::verbatim, "  How to Use Help"}}, {{0, 2, 15, 1}});
    return topics;
}

// The stream ends with this function, so the returned object must have read all it needs during
// construction.
THelpFile readImage(const std::string& image) {
    std::istringstream in(image);
    return THelpFile(in);
}

bool sameTopic(const THelpTopic& a, const THelpTopic& b) {
    // The sizes are compared first, which keeps the index loops below within both topics.
    if (a.title != b.title || a.paragraphs.size() != b.paragraphs.size() || a.links.size() != b.links.size())
        return false;
    for (std::size_t i = 0; i < a.paragraphs.size(); ++i) {
        if (a.paragraphs[i].kind != b.paragraphs[i].kind || a.paragraphs[i].text != b.paragraphs[i].text)
            return false;
    }
    for (std::size_t i = 0; i < a.links.size(); ++i) {
        const THelpLink& x = a.links[i];
        const THelpLink& y = b.links[i];
        if (x.paragraph != y.paragraph || x.offset != y.offset || x.length != y.length ||
            x.target != y.target)
            return false;
    }
    return true;
}

// Code points of a UTF-8 text: one display column each in the help text.
int utf8Columns(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so C3 A9 counts as one
    // column.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::vector<std::string> lineTexts(const std::vector<THelpLine>& lines) {
    std::vector<std::string> out;
    for (const THelpLine& l : lines) out.push_back(l.text);
    return out;
}

// Writes the lowest byte first, so 32 becomes 20 00 00 00 whatever the byte order of the machine.
void putU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// The upper 16 bits are dropped; callers pass values that fit.
void putU16(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 2; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A file of one topic (context 5) whose record is exactly `record`, with a
// correct checksum, so that only the record's own consistency is tested.
std::string fileWithRecord(const std::string& record) {
    // The header takes 16 bytes: 8 of magic, 2 of version, 2 for the index context and 4 for the
    // topic count. The one index entry takes another 16: context, two zero bytes, offset, size and
    // checksum.
    std::string image(helpFileMagic);
    putU16(image, helpFormatVersion);
    putU16(image, 0);
    putU32(image, 1);
    putU16(image, 5);
    putU16(image, 0);
    // The record starts right after header and entry, 16 + 16 = 32. This offset must change if
    // either of them grows.
    putU32(image, 32);
    putU32(image, static_cast<std::uint32_t>(record.size()));
    putU32(image, helpCrc32(record));
    return image + record;
}

// Lays out one record: title length and title, a paragraph count of 1, a kind byte, text length
// and text, then the link count and 14 bytes for each link. Nothing is checked here, so tests can
// pass links or kinds that contradict the text.
std::string recordOf(const std::string& title, const std::string& text, std::uint32_t kind,
                     std::vector<std::array<std::uint32_t, 4>> links) {
    std::string r;
    putU32(r, static_cast<std::uint32_t>(title.size()));
    r += title;
    putU32(r, 1);
    r.push_back(static_cast<char>(kind));
    putU32(r, static_cast<std::uint32_t>(text.size()));
    r += text;
    putU32(r, static_cast<std::uint32_t>(links.size()));
    for (const auto& l : links) {
        putU32(r, l[0]);
        putU32(r, l[1]);
        putU32(r, l[2]);
        putU16(r, l[3]);
    }
    return r;
}

}  // namespace

TEST(HelpFileTest, WrittenTopicsReadBackUnchanged) {
    const auto topics = sampleTopics();
    // The second argument names the index topic; it is stored in the header apart from the topics
    // themselves.
    const THelpFile file = readImage(writeHelpFile(topics, 57));
    ASSERT_TRUE(file.valid());
    EXPECT_EQ(file.indexContext(), 57);
    EXPECT_EQ(file.contexts(), (std::vector<unsigned short>{1, 57}));
    for (const auto& [context, t] : topics) {
        SCOPED_TRACE(context);
        EXPECT_TRUE(file.hasTopic(context));
        EXPECT_TRUE(sameTopic(file.getTopic(context), t));
    }
}

TEST(HelpFileTest, HeaderBytesAreTheDocumentedLayout) {
    const std::string image = writeHelpFile(sampleTopics(), 57);
    // The explicit length is needed because the bytes contain zeros, at which a plain literal
    // would end. After the magic come version 1, index context 57 (39 00) and a count of 2 in four
    // bytes.
    EXPECT_EQ(image.substr(0, 16), std::string("HTHELP\r\n\x01\x00\x39\x00\x02\x00\x00\x00", 16));
}

TEST(HelpFileTest, MissingTopicReadsAsNoHelpTopicLinkingToTheIndex) {
    const THelpFile file = readImage(writeHelpFile(sampleTopics(), 57));
    EXPECT_FALSE(file.hasTopic(23));
    const THelpTopic t = file.getTopic(23);
    EXPECT_EQ(t.title, "No Help Available");
    EXPECT_EQ(lineTexts(t.layout(60)),
              (std::vector<std::string>{"No Help Available", "", "There is no help for this item.", "",
                                        "See the Help Index for the topics there are."}));
    ASSERT_EQ(t.links.size(), 1u);
    EXPECT_EQ(t.links[0].target, 57);
    // Cutting the text at the link's own offset and length proves that the link covers the words
    // it should, not merely that it has the right target.
    EXPECT_EQ(t.paragraphs[t.links[0].paragraph].text.substr(t.links[0].offset, t.links[0].length),
              "Help Index");
}

TEST(HelpFileTest, NoHelpTopicHasNoLinkWhenTheIndexIsUnreadable) {
    auto topics = sampleTopics();
    // The header still names 57 as the index, but no such topic is in the file, so a link to it
    // would lead nowhere.
    topics.erase(57);
    const THelpFile file = readImage(writeHelpFile(topics, 57));
    const THelpTopic t = file.getTopic(2);
    EXPECT_TRUE(t.links.empty());
    EXPECT_EQ(lineTexts(t.layout(60)),
              (std::vector<std::string>{"No Help Available", "", "There is no help for this item."}));
}

TEST(HelpFileTest, BadHeadersGiveAFileWithoutTopics) {
    const std::string good = writeHelpFile(sampleTopics(), 57);
    std::string badVersion = good;
    // Byte 8 is the low byte of the version, directly after the eight bytes of magic.
    badVersion[8] = 2;
    std::string hugeCount = good;
    // Bytes 12 to 15 hold the count, here 0x7FFFFFFF. It has to be checked against the file's size
    // before it is used to reserve memory or to loop.
    hugeCount.replace(12, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    // The cuts fall in different parts of the layout: after the magic, one byte before the
    // header's end, and at 16 + 16 + 7 = 39, inside the second index entry.
    const struct {
        const char* name;
        std::string image;
    } cases[] = {
        {"empty", ""},
        {"magic only", good.substr(0, 8)},
        {"header cut", good.substr(0, 15)},
        {"other magic", "HTHELQ\r\n" + good.substr(8)},
        {"text file", "This is not a help file.\n"},
        {"unknown version", badVersion},
        {"count beyond the file", hugeCount},
        {"index cut", good.substr(0, 16 + 16 + 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const THelpFile file = readImage(c.image);
        EXPECT_FALSE(file.valid());
        EXPECT_TRUE(file.contexts().empty());
        EXPECT_FALSE(file.hasTopic(1));
        EXPECT_EQ(file.getTopic(1).title, "No Help Available");
    }
}

TEST(HelpFileTest, EveryTruncationAndEveryByteFlipIsSafe) {
    const auto topics = sampleTopics();
    const std::string good = writeHelpFile(topics, 57);
    // Each damaged image must read without fault, and each topic must come
    // back either exactly as written or as the no-help topic.
    const auto check = [&](const std::string& image) {
        const THelpFile file = readImage(image);
        for (const auto& [context, t] : topics) {
            const THelpTopic got = file.getTopic(context);
            EXPECT_TRUE(sameTopic(got, t) || got.title == "No Help Available");
            // The lines are not compared; the call runs the line breaking on whatever was read.
            got.layout(20);
        }
    };
    // Starts with the empty image and stops one byte short of the whole, so each proper prefix is
    // tried.
    for (std::size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE("cut at " + std::to_string(n));
        check(good.substr(0, n));
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        // These masks flip the lowest bit, the highest bit and the whole byte. None of them turns
        // context 1 into 57 or back, which would need 0x38, so a damaged index entry cannot pass
        // one topic off as the other.
        for (unsigned char mask : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE("byte " + std::to_string(i) + " mask " + std::to_string(mask));
            std::string image = good;
            image[i] = static_cast<char>(image[i] ^ mask);
            check(image);
        }
    }
}

TEST(HelpFileTest, ChecksummedButInconsistentRecordsAreMissingTopics) {
    // Each record breaks one rule. The first link, for instance, starts at 2 with length 5 and so
    // ends at 7, past the three bytes of "abc"; the long title claims 255 bytes where one follows.
    const struct {
        const char* name;
        std::string record;
    } cases[] = {
        {"link beyond its paragraph", recordOf("T", "abc", 0, {{0, 2, 5, 1}})},
        {"link in a paragraph that does not exist", recordOf("T", "abc", 0, {{1, 0, 1, 1}})},
        {"empty link", recordOf("T", "abc", 0, {{0, 1, 0, 1}})},
        {"unknown paragraph kind", recordOf("T", "abc", 7, {})},
        {"bytes after the links", recordOf("T", "abc", 0, {}) + "x"},
        {"title longer than the record", std::string("\xFF\x00\x00\x00T", 5)},
        {"paragraph count beyond the record", std::string("\x01\x00\x00\x00T\xFF\xFF\xFF\xFF", 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const THelpFile file = readImage(fileWithRecord(c.record));
        // Header and index are sound, so the file is valid and lists context 5. The record is what
        // fails, and hasTopic and getTopic are what show it.
        EXPECT_TRUE(file.valid());
        EXPECT_EQ(file.contexts(), (std::vector<unsigned short>{5}));
        EXPECT_FALSE(file.hasTopic(5));
        EXPECT_EQ(file.getTopic(5).title, "No Help Available");
    }
    // A link may cover the whole paragraph, 0 to 3, and its target need not be in the file:
    // context 9 is kept although only 5 exists.
    const THelpFile sound = readImage(fileWithRecord(recordOf("T", "abc", 1, {{0, 0, 3, 9}})));
    EXPECT_TRUE(sound.hasTopic(5));
    EXPECT_EQ(sound.getTopic(5).links.at(0).target, 9);
}

TEST(HelpFileTest, RandomRecordsBehindAGoodChecksumAreSafe) {
    // The checksum keeps chance damage away from the record parser; records
    // made on purpose (or by a faulty writer) must still never do harm.
    std::mt19937 random(20261222);
    const std::string good = recordOf("Title", "Some text with a link.", 0, {{0, 17, 4, 3}});
    // Each round starts again from the sound record and makes one to six edits: overwrite a byte,
    // erase up to four, or insert one. Few edits keep many records close to valid, where they get
    // further into the parser.
    for (int round = 0; round < 1000; ++round) {
        std::string record = good;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % record.size();
            switch (random() % 3) {
                case 0:
                    record[at] = static_cast<char>(random());
                    break;
                case 1:
                    record.erase(at, 1 + random() % 4);
                    break;
                default:
                    record.insert(at, 1, static_cast<char>(random()));
                    break;
            }
            // The next edit takes a remainder by the record's size, which must not be zero.
            if (record.empty()) record = 'x';
        }
        // fileWithRecord computes size and checksum from the edited record, so the damage reaches
        // the parser and is not stopped earlier.
        const THelpFile file = readImage(fileWithRecord(record));
        const THelpTopic t = file.getTopic(5);
        // Whether the record was accepted or replaced by the no-help topic, its lines and link
        // spans must stay within the width. The title is part of the layout, so the limit applies
        // to it as well, even at width 1.
        for (int width : {1, 7, 72}) {
            for (const THelpLine& line : t.layout(width)) {
                EXPECT_LE(utf8Columns(line.text), width);
                for (const THelpLinkSpan& span : line.spans) EXPECT_LE(span.column + span.width, width);
            }
        }
    }
}

TEST(HelpFileTest, RecordOutsideTheFileIsAMissingTopic) {
    std::string image = fileWithRecord(recordOf("T", "abc", 0, {}));
    // The index entry begins at 16 and its offset field at 20, after the context and two zero
    // bytes. Size and checksum stay right, so the position alone makes the topic missing.
    image.replace(20, 4, std::string("\x00\x10\x00\x00", 4));  // offset 4096
    const THelpFile file = readImage(image);
    EXPECT_FALSE(file.hasTopic(5));
}

TEST(HelpFileTest, BadTextIsMadeSafeWithoutMovingLinks) {
    // An invalid byte, a lone continuation byte and control characters.
    const std::string text = std::string("a\xFF") + "b\x80" + "\x1b[2J\tz";
    const THelpFile file = readImage(fileWithRecord(recordOf("Ti\x07tle", text, 0, {{0, 7, 2, 1}})));
    const THelpTopic t = file.getTopic(5);
    EXPECT_EQ(t.title, "Ti tle");
    // Each bad byte is replaced by exactly one byte, a question mark for invalid UTF-8 and a blank
    // for a control character. Offsets therefore still hold: the link at 7 with length 2 covers J
    // and the former tab.
    EXPECT_EQ(t.paragraphs.at(0).text, "a?b? [2J z");
    EXPECT_EQ(t.paragraphs.at(0).text.substr(t.links.at(0).offset, t.links.at(0).length), "J ");
}

TEST(HelpFileTest, OversizedStreamIsRefused) {
    std::string image = writeHelpFile(sampleTopics(), 57);
    // The image is one byte over the limit and its beginning is still a good help file, so its
    // size is the reason for refusal.
    image.resize(helpFileMaxSize + 1, '\0');
    const THelpFile file = readImage(image);
    EXPECT_FALSE(file.valid());
}

TEST(HelpFileTest, Crc32IsTheStandardOne) {
    // This is the usual check value of CRC-32 for the nine digits; an empty input gives 0.
    EXPECT_EQ(helpCrc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(helpCrc32(""), 0u);
}

TEST(HelpTopicLayoutTest, LinesForAWidth) {
    // Wrapped text breaks at blanks and drops those at the break, while verbatim text keeps its
    // indentation and hangs its later lines. In the Tab case the description starts at column 9,
    // so the next line gets nine blanks; the quoted message gets three, to stand under the letter
    // after the quotation mark.
    const struct {
        const char* name;
        THelpParagraph::Kind kind;
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"wraps between words",
         THelpParagraph::wrapped,
         "one two three four",
         9,
         {"one two", "three", "four"}},
        {"exact fit", THelpParagraph::wrapped, "one two", 7, {"one two"}},
        {"keeps two blanks inside a line",
         THelpParagraph::wrapped,
         "Check the disk.  Then retry.",
         40,
         {"Check the disk.  Then retry."}},
        {"drops blanks at a break", THelpParagraph::wrapped, "ab  cd", 3, {"ab", "cd"}},
        {"cuts a word longer than the line",
         THelpParagraph::wrapped,
         "abcdefghij k",
         4,
         {"abcd", "efgh", "ij k"}},
        {"counts code points, not bytes",
         THelpParagraph::wrapped,
         "caf\xC3\xA9 ol\xC3\xA9",
         8,
         {"caf\xC3\xA9 ol\xC3\xA9"}},
        {"empty paragraph is an empty line", THelpParagraph::wrapped, "", 10, {""}},
        {"verbatim keeps its blanks", THelpParagraph::verbatim, "  Esc     closes", 30, {"  Esc     closes"}},
        {"verbatim goes on under its description",
         THelpParagraph::verbatim,
         "  Tab    select the next link",
         20,
         {"  Tab    select the", "         next link"}},
        {"quoted message goes on under its first letter",
         THelpParagraph::verbatim,
         "  \"Enter a team name or Cancel.\"",
         20,
         {"  \"Enter a team name", "   or Cancel.\""}},
        {"verbatim without blanks is cut", THelpParagraph::verbatim, "abcdefgh", 3, {"abc", "def", "gh"}},
        {"width below one is one", THelpParagraph::wrapped, "ab", 0, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const THelpTopic t = topic("T", {{c.kind, c.text}});
        // A layout opens with the title and an empty line, so each case lists just the lines of
        // its paragraph.
        std::vector<std::string> expected{"T", ""};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lineTexts(t.layout(c.width)), expected);
    }
}

TEST(HelpTopicLayoutTest, LinkSpansFollowTheWrappedText) {
    // "see Team Select now": the link "Team Select" breaks across two lines.
    const THelpTopic t = topic("T", {{THelpParagraph::wrapped, "see Team Select now"}}, {{0, 4, 11, 11}});
    // The link covers bytes 4 to 15. "Team" ends the first line at column 4 + 4 = 8 and "Select"
    // starts the next at 0; the blank between them is dropped at the break, so the spans add up to
    // 10 columns for 11 bytes.
    const auto lines = t.layout(8);
    ASSERT_EQ(lineTexts(lines), (std::vector<std::string>{"T", "", "see Team", "Select", "now"}));
    ASSERT_EQ(lines[2].spans.size(), 1u);
    EXPECT_EQ(lines[2].spans[0].column, 4);
    EXPECT_EQ(lines[2].spans[0].width, 4);
    ASSERT_EQ(lines[3].spans.size(), 1u);
    EXPECT_EQ(lines[3].spans[0].column, 0);
    EXPECT_EQ(lines[3].spans[0].width, 6);
    // A span refers to its link by position in the topic's list, which is how the pieces of a
    // broken link stay together.
    EXPECT_EQ(lines[3].spans[0].link, 0u);
    EXPECT_TRUE(lines[4].spans.empty());

    // On one line the blank inside the link belongs to it.
    const auto wide = t.layout(40);
    ASSERT_EQ(wide[2].spans.size(), 1u);
    EXPECT_EQ(wide[2].spans[0].column, 4);
    EXPECT_EQ(wide[2].spans[0].width, 11);
}

TEST(HelpTopicLayoutTest, SpansCountColumnsAfterWideCharacters) {
    // The offset counts bytes and the span counts columns: each accented letter takes two bytes
    // but one column, so offset 6 becomes column 4.
    const THelpTopic t = topic("T", {{THelpParagraph::wrapped, "\xC3\xA9t\xC3\xA9 link"}}, {{0, 6, 4, 3}});
    const auto lines = t.layout(40);
    ASSERT_EQ(lines[2].spans.size(), 1u);
    EXPECT_EQ(lines[2].spans[0].column, 4);
    EXPECT_EQ(lines[2].spans[0].width, 4);
}

class HelpFileLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be an array that can be
        // changed, not a pointer to a literal.
        char pattern[] = "/tmp/helplookupXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // An install unpacked under root_: bin/ holds the program, share/hooptally
        // its data; "data" stands for the directory the program was built for.
        for (const char* d : {"start", "data", "bin", "share/hooptally"})
            std::filesystem::create_directories(root_ / d);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // search looks for it.
    void put(const char* dir) { std::ofstream(root_ / dir / "HELP.HLP") << "x"; }
    std::filesystem::path find() const {
        // The share/hooptally directory is not passed in; findHelpFile reaches it from the
        // program's directory, as a neighbour of bin.
        return findHelpFile(root_ / "start", root_ / "data", root_ / "bin");
    }
    std::filesystem::path at(const char* dir) const { return root_ / dir / "HELP.HLP"; }

    std::filesystem::path root_;
};

// Files are added from the least to the most preferred place and none is removed, so each new one
// has to win over all those before it.
TEST_F(HelpFileLookupTest, StartDirectoryThenInstallThenDataDirectoryThenExecutable) {
    EXPECT_EQ(find(), std::filesystem::path());
    put("bin");
    EXPECT_EQ(find(), at("bin"));
    put("data");
    EXPECT_EQ(find(), at("data"));
    put("share/hooptally");
    EXPECT_EQ(find(), at("share/hooptally"));
    put("start");
    EXPECT_EQ(find(), at("start"));
}

TEST_F(HelpFileLookupTest, SkipsWhatIsNotAReadableFile) {
    std::filesystem::create_directory(at("start"));            // a directory of that name
    std::filesystem::create_directory(at("share/hooptally"));  // and another
    put("bin");
    EXPECT_EQ(find(), at("bin"));
    // With the other two places empty, the directory named HELP.HLP is the one candidate left, and
    // skipping it gives an empty path.
    EXPECT_EQ(findHelpFile(root_ / "start", "", ""), std::filesystem::path());
}

TEST_F(HelpFileLookupTest, OpenReadsTheFileAndRefusesWhatIsNoFile) {
    {
        // The inner block closes the stream, so the whole image is on disk before open reads it.
        // Binary mode keeps the line-end bytes in the magic unchanged.
        std::ofstream out(at("data"), std::ios::binary);
        out << writeHelpFile(sampleTopics(), 57);
    }
    const auto file = THelpFile::open(at("data"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->hasTopic(57));
    // Nothing of that name exists here, and the next path is a directory; both give null, unlike a
    // damaged image in a stream, which gives an object that is not valid.
    EXPECT_EQ(THelpFile::open(at("start")), nullptr);
    EXPECT_EQ(THelpFile::open(root_ / "start"), nullptr);
}

TEST(HelpFileLookup, ExecutableDirectoryHoldsThisTest) {
    const std::filesystem::path dir = executableDir();
    ASSERT_FALSE(dir.empty());
    // Where the test program lies depends on the build, so the path is checked only for being a
    // directory.
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}
