// The csv reader: RFC 4180 records with their line numbers, the encodings
// spreadsheets save, and what makes a file unreadable.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "datatool/csvTable.h"

namespace {

TEST(CsvTableTest, QuotedFieldsKeepCommasQuotesAndLineEnds) {
    csvTable t;
    std::vector<csvProblem> problems;
    ASSERT_TRUE(
        readCsv("\xEF\xBB\xBFName,Note\r\n\"O\"\"Hara, Liam\",\"two\r\nlines\"\n\nBaker,\r\n,,\r\nLast,x", t,
                problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(t.fromWindows1252);
    EXPECT_EQ(t.header.fields, (std::vector<std::string>{"Name", "Note"}));
    ASSERT_EQ(t.rows.size(), 3u);
    // A record starts on the line of its first field; empty lines and lines
    // of commas are no records.
    EXPECT_EQ(t.rows[0].line, 2);
    EXPECT_EQ(t.rows[0].fields, (std::vector<std::string>{"O\"Hara, Liam", "two\r\nlines"}));
    EXPECT_EQ(t.rows[1].line, 5);
    EXPECT_EQ(t.rows[1].fields, (std::vector<std::string>{"Baker", ""}));
    EXPECT_EQ(t.rows[2].line, 7);
    EXPECT_EQ(t.rows[2].fields, (std::vector<std::string>{"Last", "x"}));
}

TEST(CsvTableTest, UnreadableFilesNameTheirLines) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<csvProblem> problems;
    } cases[] = {
        {"a quote inside an unquoted field",
         "Name\r\nO\"Hara\r\nBell\"\r\n",
         {{2, "A double quote inside a field that does not start with one."},
          {3, "A double quote inside a field that does not start with one."}}},
        {"text after a closing quote",
         "Name\r\n\"Bell\" Jr\r\n",
         {{2, "A quoted field goes on after its closing quote."}}},
        {"more fields than the header",
         "A,B\r\n1,2,3\r\n4,5,,\r\n",
         {{2, "The line has 3 fields; the header has 2."}}},
        {"a byte order mark and a broken sequence",
         "\xEF\xBB\xBFName\r\nBell\xE9\r\n",
         {{2, "The file is not valid UTF-8."}}},
        {"a byte Windows-1252 does not define",
         "Name\r\nBell\x81\r\n",
         {{2, "The file is neither UTF-8 nor Windows-1252."}}},
        {"blank lines only", "\r\n , \r\n", {{0, "The file is empty."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        csvTable t;
        std::vector<csvProblem> problems;
        EXPECT_FALSE(readCsv(c.bytes, t, problems));
        EXPECT_EQ(problems, c.problems);
    }
}

TEST(CsvTableTest, Windows1252IsConverted) {
    csvTable t;
    std::vector<csvProblem> problems;
    ASSERT_TRUE(readCsv("Name\r\n\x93O'Neil\x94 Caf\xe9\r\n", t, problems));
    EXPECT_TRUE(t.fromWindows1252);
    EXPECT_EQ(t.rows.at(0).fields.at(0), "\u201cO'Neil\u201d Caf\u00e9");
}

}  // namespace
