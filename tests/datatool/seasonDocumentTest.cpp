// A whole season as one JSON document: the sample season exported and
// imported again is every file byte for byte; a directory holding data and
// a document that is not one the tool writes are refused, nothing written.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/dataToolFixture.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace fs = std::filesystem;

namespace {

// The sample season's data files: the team and game files.
std::map<std::string, std::string> sampleFiles() {
    // Keyed by file name, so the result can be compared directly with a dirSnapshot of a
    // directory: equal maps mean the same names and the same bytes.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(HOOPTALLY_SAMPLE_DIR)) {
        const std::string name = e.path().filename().string();
        // Anything else lying in the sample directory stays out, so it can't disturb the file
        // counts or the comparisons. The endings are matched in upper case only.
        if (name.ends_with(".HTT") || name.ends_with(".HTG")) files[name] = fileBytes(e.path());
    }
    return files;
}

// The tests name their files by relative paths such as season and copy, and so count on the base
// fixture for a scratch working directory.
class SeasonDocumentTest : public ScratchDirTest {};

// The document is checked on its way: first its shape after the export, then the directory that
// the import makes from it.
TEST_F(SeasonDocumentTest, ExportThenImportSeasonIsEverySampleFileByteForByte) {
    const std::map<std::string, std::string> sample = sampleFiles();
    // Two team files, 15 games of the first team and 4 of the second make 21. The check also keeps
    // the comparison at the end from passing on an empty sample.
    ASSERT_EQ(sample.size(), 21u);
    fs::create_directory("season");
    for (const auto& [name, bytes] : sample) writeBytes("season/" + name, bytes);
    dataToolResult r = runDataInProcess({"--dir", "season", "export", "--out", "season.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const nlohmann::json doc = nlohmann::json::parse(fileBytes("season.json"));
    EXPECT_EQ(doc["schema_version"], 1);
    EXPECT_EQ(doc["teams"].size(), 2u);
    EXPECT_EQ(doc["teams"][0]["games"].size(), 15u);
    // Only team and game files were copied into season, no HTSTAT.RPT, so the export has no
    // options to put here and writes null.
    EXPECT_TRUE(doc["settings"].is_null());

    // The directory copy does not exist yet: the import has to create it.
    r = runDataInProcess({"--dir", "copy", "import-season", "season.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "written: 21 files\n");
    // The whole directory is compared, so a file too many fails the test just as a missing or
    // altered one does.
    EXPECT_EQ(dirSnapshot("copy"), sample);
}

// Only the second team is copied, so the file numbers start at 002. The import has to take them
// from the document; numbering the teams afresh would give TEAM001.HTT and fail the comparison.
TEST_F(SeasonDocumentTest, SettingsAndNamedTeamsRoundTrip) {
    fs::create_directory("season");
    for (const auto& [name, bytes] : sampleFiles())
        if (name.starts_with("TEAM002") || name.starts_with("T002")) writeBytes("season/" + name, bytes);
    // Options as the program writes them, with a file destination and a
    // negative rating weight.
    std::string line42 = "0 0 1";
    // Three values are there already and i runs from 3 to 41, which adds 39 and makes 42. The
    // zeros at 5, 10 and so on break the run of ones, so that a shifted option shows. The next
    // three lines are filled up to their counts in the same way.
    for (int i = 3; i < 42; ++i) line42 += i % 5 == 0 ? " 0" : " 1";
    std::string line40 = "1 0 0";
    for (int i = 3; i < 40; ++i) line40 += " 1";
    std::string line51 = "0 1 0";
    for (int i = 3; i < 51; ++i) line51 += " 1";
    std::string line36 = "0 1 0";
    for (int i = 3; i < 36; ++i) line36 += " 0";
    // 17 weights, the last being the negative one of more than one digit.
    const std::string weights = "0 -1 0 -1 0 -1 1 0 0 1 -1 1 1 -1 1 1 -7";
    writeBytes("season/HTSTAT.RPT", crlfLines({line42, line40, line51, line36, weights}));
    // Taken after the options file is written, so the comparison below covers the settings as well
    // as the team.
    const std::map<std::string, std::string> before = dirSnapshot("season");

    dataToolResult r = runDataInProcess({"--dir", "season", "export", "Quillmont Owls", "--out", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The document goes from standard output to standard input without a file. r.out is read by
    // the call before its result replaces r.
    r = runDataInProcess({"--dir", "copy", "import-season", "-"}, r.out);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dirSnapshot("copy"), before);

    r = runDataInProcess({"--dir", "season", "export", "Nobody", "--out", "x.json"});
    // A team name that is not known gives status 2, unlike the refused imports of the next test,
    // which give 1.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "hooptally-data: unknown team \"Nobody\"\n");
    EXPECT_FALSE(fs::exists("x.json"));
}

TEST_F(SeasonDocumentTest, RefusedDocumentsAndDirectoriesWriteNothing) {
    fs::create_directory("season");
    for (const auto& [name, bytes] : sampleFiles()) writeBytes("season/" + name, bytes);
    ASSERT_EQ(runDataInProcess({"--dir", "season", "export", "--out", "season.json"}).status, 0);
    // The unchanged document from which the cases below are made. It comes from a real export, so
    // each case differs from a good document in the one value it changes.
    const nlohmann::json doc = nlohmann::json::parse(fileBytes("season.json"));

    // Into a directory that holds data.
    fs::create_directory("full");
    // A team file with nothing but a name line is enough to count as data, and the message has to
    // name it.
    writeBytes("full/TEAM004.HTT", "Other\r\n");
    dataToolResult r = runDataInProcess({"--dir", "full", "import-season", "season.json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "hooptally-data: the directory already holds data (TEAM004.HTT); a season is imported into one "
              "that holds none.\n");
    EXPECT_EQ(dirEntries("full"), std::vector<std::string>{"TEAM004.HTT"});

    // Works on its own copy of doc, so the changes of one case don't carry over into the next.
    const auto changed = [&](auto change) {
        nlohmann::json d = doc;
        change(d);
        return d.dump();
    };
    const std::string none = "hooptally-data: nothing was changed.\n";
    // err is the complete error output: the path of the faulty value inside the document, counted
    // from 0, and then the closing line that nothing was changed.
    const struct {
        const char* name;
        std::string document;
        std::string err;
    } cases[] = {
        {"another version", changed([](nlohmann::json& d) { d["schema_version"] = 2; }),
         "doc.json: schema_version is 2; this program reads version 1.\n" + none},
        {"a file name leading elsewhere",
         changed([](nlohmann::json& d) { d["teams"][1]["games"][0]["file"] = "/T00/G01.HTG"; }),
         "doc.json: teams[1].games[0].file \"/T00/G01.HTG\" is not a game file of TEAM002.HTT.\n" + none},
        {"a game of another team",
         changed([](nlohmann::json& d) { d["teams"][1]["games"][0]["file"] = "T001G099.HTG"; }),
         "doc.json: teams[1].games[0].file \"T001G099.HTG\" is not a game file of TEAM002.HTT.\n" + none},
        {"a file twice", changed([](nlohmann::json& d) { d["teams"][1]["file"] = "team001.htt"; }),
         "doc.json: teams[1].file \"team001.htt\" comes twice.\n" + none},
        {"a value beyond 16 bits", changed([](nlohmann::json& d) {
             // One more than the largest value 16 bits hold, 65535. Cut down to 16 bits it would
             // become 0 and pass for a real count.
             d["teams"][0]["games"][2]["players"][0]["stats"]["fouls"] = 65536;
         }),
         "doc.json: teams[0].games[2].players[0].stats.fouls is 65536, not one of 0 to 65535.\n" + none},
        {"a line end in a name",
         changed([](nlohmann::json& d) { d["teams"][0]["players"][1]["first"] = "A\nB"; }),
         "doc.json: teams[0].players[1].first holds a line end.\n" + none},
        {"a value missing", changed([](nlohmann::json& d) { d["teams"][0]["games"][0].erase("opponent"); }),
         "doc.json: teams[0].games[0] has no \"opponent\".\n" + none},
        {"no JSON", "{\"schema_version\": 1,",
         "doc.json: not a JSON document: [json.exception.parse_error.101] parse error at line 1, column 22: "
         "syntax error while parsing object key - unexpected end of input; expected string literal\n" +
             none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("doc.json", c.document);
        r = runDataInProcess({"--dir", "empty", "import-season", "doc.json"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        // The test never makes this directory. The tool may leave it absent or create it empty,
        // and dirEntries is asked only when it exists. All cases share it, so a file left by one
        // would fail the later ones too.
        EXPECT_TRUE(!fs::exists("empty") || dirEntries("empty").empty());
    }
}

}  // namespace
