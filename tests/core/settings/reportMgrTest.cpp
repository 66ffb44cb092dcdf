/*
 * Checks how reportMgr loads, keeps and rewrites the settings file. The file has five lines: four
 * of report options and one of rating weights, and a value that cannot be used falls back to its
 * default. A setter stores its record in memory and rewrites the whole file, first taking in what
 * another program has stored there since. The rewrite goes through a temporary file and a rename,
 * so a failure before the new file is in place leaves the old one as it was. Results are passed
 * through notices.take, which lets a test check both the code and the message shown.
 */
#include "core/settings/reportMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

namespace {

// Goes with result code 2; the tests compare the text exactly.
const std::string updateFailed = "Unable to update report information.  Check the disk.";

// `head` followed by `count` values of " 1".
std::string onesAfter(const std::string& head, int count) {
    // Each added value brings its own leading blank, so the line has none at its end: a head of
    // "0" and a count of 2 give "0 1 1".
    std::string line = head;
    for (int i = 0; i < count; ++i) line += " 1";
    return line;
}

// The same numbers as defaultWeights, in the form the file holds them; the two must change
// together.
const std::string defaultRatingLine = "0 -1 0 -1 0 -1 1 0 0 1 -1 1 1 -1 1 1 -1";

// The settings file a fresh start writes: printer on, screen, file and the
// data choices off, every other choice on, and the default weights.
const std::string defaultSettingsFile = onesAfter("0 1 0 0", 38) + "\r\n" +    // team game, 42
                                        onesAfter("0 1 0 0", 36) + "\r\n" +    // season games, 40
                                        onesAfter("0 1 0 0 0", 46) + "\r\n" +  // season players, 51
                                        onesAfter("0 1 0 0", 32) + "\r\n" +    // player season, 36
                                        defaultRatingLine + "\r\n";

// Works for any record type with a static count and at(i), so one comparison serves both the
// option records and the weights.
template <class Record>
std::vector<int> valuesOf(const Record& rec) {
    std::vector<int> values;
    for (int i = 0; i < Record::count; ++i) values.push_back(rec.at(i));
    return values;
}

// Builds the defaults in memory as defaultSettingsFile does in text. Positions 0 and 2 are off,
// position 1 stays on, and leadingChoices positions from 3 onward are off: (51, 2) gives 0 1 0 0 0
// and then 46 ones. The count must be at least 3 + leadingChoices, or the loop writes past the
// end.
std::vector<int> reportDefaults(int count, int leadingChoices) {
    std::vector<int> values(count, 1);
    values[0] = 0;
    values[2] = 0;
    for (int i = 3; i < 3 + leadingChoices; ++i) values[i] = 0;
    return values;
}

const std::vector<int> defaultWeights = {0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1};

// The path is built from scratch, so scratch has to stay declared before settings: members are
// initialised in the order of their declaration.
class ReportMgrTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    std::filesystem::path settings = scratch.path() / "HTSTAT.RPT";
    NoticeRecorder notices;
};

// A missing file is a normal first start: it gives no message, and loading does not create the
// file.
TEST_F(ReportMgrTest, WithoutASettingsFileEveryRecordHasItsDefaultsSilently) {
    const reportMgr mgr(settings);
    EXPECT_EQ(mgr.rptPath, settings);
    EXPECT_EQ(valuesOf(mgr.gmRpt), reportDefaults(42, 1));
    EXPECT_EQ(valuesOf(mgr.tsgRpt), reportDefaults(40, 1));
    EXPECT_EQ(valuesOf(mgr.tsRpt), reportDefaults(51, 2));
    EXPECT_EQ(valuesOf(mgr.psRpt), reportDefaults(36, 1));
    EXPECT_EQ(valuesOf(mgr.rteRec), defaultWeights);
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST_F(ReportMgrTest, CopyOutAndCopyInMoveEveryValue) {
    gameReport gm;
    unsigned short values[gameReport::count];
    // Every position gets a different value, so one that is shifted or swapped would show.
    for (int i = 0; i < gameReport::count; ++i) values[i] = static_cast<unsigned short>(100 + i);
    gm.setGameReport(values);
    unsigned short back[gameReport::count] = {};
    gm.getGameReport(back);
    EXPECT_EQ(std::vector<unsigned short>(back, back + 42), std::vector<unsigned short>(values, values + 42));

    ratingRecord rating;
    int weights[ratingRecord::count];
    for (int i = 0; i < ratingRecord::count; ++i) weights[i] = i - 9;
    weights[16] = 65535 + 1 - 3;  // low 16 bits: -3
    rating.setRatingRecord(weights);
    int out[ratingRecord::count] = {};
    rating.getRatingRecord(out);
    EXPECT_EQ(out[0], -9);
    EXPECT_EQ(out[15], 6);
    EXPECT_EQ(out[16], -3);
}

// One setter call writes all five lines, not just the line of the record it was given.
TEST_F(ReportMgrTest, FirstConfirmedOptionsCreateTheWholeFileWithCrLf) {
    reportMgr mgr(settings);
    gameReport gm;
    EXPECT_EQ(notices.take(mgr.setGmRpt(&gm)), 0);
    EXPECT_EQ(fileBytes(settings), defaultSettingsFile);
    // Nothing but the settings file may be left, so the temporary file of the rewrite has to be
    // gone.
    EXPECT_EQ(dirEntries(scratch.path()), std::vector<std::string>{"HTSTAT.RPT"});
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(ReportMgrTest, RatingLineOfTheDefaultsRoundTripsByteForByte) {
    writeBytes(settings, defaultSettingsFile);
    reportMgr mgr(settings);
    EXPECT_EQ(valuesOf(mgr.rteRec), defaultWeights);
    EXPECT_EQ(notices.take(mgr.write()), 0);
    EXPECT_EQ(fileBytes(settings), defaultSettingsFile);
}

TEST_F(ReportMgrTest, EverySetterStoresItsRecordAndTheFileReadsBackUnchanged) {
    reportMgr mgr(settings);
    gameReport gm;
    TSGReport tsg;
    TSReport ts;
    PSReport ps;
    ratingRecord rte;
    unsigned short values[51];
    // Option values are unsigned 16-bit numbers; 65000 and 65535 would come back wrong if they
    // were handled as signed.
    for (int i = 0; i < 51; ++i) values[i] = static_cast<unsigned short>(i * 1300);  // up to 65000
    values[0] = 65535;
    // The four option records differ in length, so each takes the front part of the shared array
    // that it needs. TSReport is the longest and takes all 51.
    gm.setGameReport(std::span(values).first<gameReport::count>());
    tsg.setTSGReport(std::span(values).first<TSGReport::count>());
    ts.setTSReport(values);
    ps.setPSReport(std::span(values).first<PSReport::count>());
    // These stay within -9 to 9, because a weight outside that range is replaced by its default
    // when the file is read back.
    int weights[17] = {9, -9, 0, -1, 5, -5, 1, 2, 3, 4, 5, 6, 7, 8, -7, -8, -9};
    rte.setRatingRecord(weights);
    EXPECT_EQ(notices.take(mgr.setGmRpt(&gm)), 0);
    EXPECT_EQ(notices.take(mgr.setTSGRpt(&tsg)), 0);
    EXPECT_EQ(notices.take(mgr.setTSRpt(&ts)), 0);
    EXPECT_EQ(notices.take(mgr.setPSRpt(&ps)), 0);
    EXPECT_EQ(notices.take(mgr.setRteRec(&rte)), 0);
    EXPECT_EQ(mgr.gmRpt, gm);
    EXPECT_EQ(mgr.rteRec, rte);

    const std::string written = fileBytes(settings);
    // The file ends in CRLF, which starts at size - 2. Searching back from size - 3 skips it and
    // finds the line end before, and two characters further on the last line begins.
    EXPECT_EQ(written.substr(written.rfind("\r\n", written.size() - 3) + 2),
              "9 -9 0 -1 5 -5 1 2 3 4 5 6 7 8 -7 -8 -9\r\n");
    const reportMgr back(settings);
    EXPECT_EQ(back.gmRpt, gm);
    EXPECT_EQ(back.tsgRpt, tsg);
    EXPECT_EQ(back.tsRpt, ts);
    EXPECT_EQ(back.psRpt, ps);
    EXPECT_EQ(back.rteRec, rte);
    // Loading a file and writing it again without a change must give the same bytes.
    reportMgr again(settings);
    EXPECT_EQ(notices.take(again.write()), 0);
    EXPECT_EQ(fileBytes(settings), written);
}

// A value that cannot be read still uses up its position: in "1 1 1 x 0" the x leaves position 3
// at its default and the 0 goes to position 4. Positions and lines that are missing keep their
// defaults too, and none of this gives a message.
TEST_F(ReportMgrTest, ValuesThatCannotBeReadKeepTheirDefaults) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<int> gm;       // team game record after reading
        std::vector<int> weights;  // rating record after reading
    };
    // Takes pairs of position and value and applies them to the defaults, so a case lists just the
    // positions it expects to differ or wants to stress.
    auto gmWith = [](std::initializer_list<std::pair<int, int>> changes) {
        std::vector<int> v = reportDefaults(42, 1);
        for (auto [i, value] : changes) v[i] = value;
        return v;
    };
    auto weightsWith = [](std::initializer_list<std::pair<int, int>> changes) {
        std::vector<int> v = defaultWeights;
        for (auto [i, value] : changes) v[i] = value;
        return v;
    };
    // Four line ends. The weights are on the fifth line, so a case that sets them has to put four
    // line ends before them.
    const std::string rest4 = "\r\n\r\n\r\n\r\n";
    // The case with binary bytes gives its length explicitly, since its text starts with a zero
    // byte and would otherwise be taken as empty.
    const Case cases[] = {
        {"empty file", "", gmWith({}), weightsWith({})},
        {"word in place of a number", "1 1 1 x 0\r\n" + rest4, gmWith({{0, 1}, {2, 1}, {4, 0}}),
         weightsWith({})},
        {"too large for 16 bits", "65536 0\r\n", gmWith({{1, 0}}), weightsWith({})},
        {"largest value", "65535\r\n", gmWith({{0, 65535}}), weightsWith({})},
        {"negative option value", "-1 0\r\n", gmWith({{1, 0}}), weightsWith({})},
        {"plus sign, trailing letters", "+1 0x 7\r\n", gmWith({{2, 7}}), weightsWith({})},
        {"short line, LF only", "1\n\n\n\n5 5\n", gmWith({{0, 1}}), weightsWith({{0, 5}, {1, 5}})},
        {"weights out of range", "\r\n\r\n\r\n\r\n32768 -32769 -32768 32767\r\n", gmWith({}),
         weightsWith({})},
        // The dialog shows and takes -9 to 9 only.
        {"weights outside the dialog's bounds", "\r\n\r\n\r\n\r\n10 -10 9 -9 0 99 -99\r\n", gmWith({}),
         weightsWith({{2, 9}, {3, -9}})},
        {"tabs and runs of blanks", "  1\t\t1   1\r\n", gmWith({{0, 1}, {2, 1}}), weightsWith({})},
        {"extra values are ignored", onesAfter("0", 50) + "\r\n", gmWith({{2, 1}, {3, 1}}), weightsWith({})},
        {"missing lines", "0 0 0 0\r\n", gmWith({{1, 0}}), weightsWith({})},
        {"binary bytes", std::string("\0\xff\x01 7\r\n", 6), gmWith({{1, 7}}), weightsWith({})},
        {"huge digit run", std::string(5000, '9') + " 0\r\n", gmWith({{1, 0}}), weightsWith({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(settings, c.file);
        const reportMgr mgr(settings);
        EXPECT_EQ(valuesOf(mgr.gmRpt), c.gm);
        EXPECT_EQ(valuesOf(mgr.rteRec), c.weights);
        // None of the cases puts a value on the second line, so that record has to keep its
        // defaults throughout.
        EXPECT_EQ(valuesOf(mgr.tsgRpt), reportDefaults(40, 1));
    }
    EXPECT_TRUE(notices.notices().empty());
}

// Fails the steps of a rewrite one at a time. Whichever one fails, the caller gets 2 and one
// message, the old file keeps its bytes and no temporary file stays behind.
TEST_F(ReportMgrTest, AFailedRewriteKeepsTheOldFileAndReportsIt) {
    const std::string oldFile = defaultSettingsFile;
    const NamedFileOp steps[] = {{FileOp::create, "create"}, {FileOp::write, "write"},
                                 {FileOp::flush, "flush"},   {FileOp::fsyncFile, "fsyncFile"},
                                 {FileOp::close, "close"},   {FileOp::rename, "rename"}};
    for (const NamedFileOp& step : steps) {
        SCOPED_TRACE(step.name);
        writeBytes(settings, oldFile);
        reportMgr mgr(settings);
        // The recorder lives for the whole test, so it is emptied to leave just this pass's
        // message for the check below.
        notices.clear();
        ratingRecord weights;
        int values[17] = {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 0, 9, 9, 0, 9, 9, 0};
        weights.setRatingRecord(values);
        opResult result;
        {
            // The block ends the injected fault before the checks below read the file and the
            // directory.
            FaultyFileOps faults;
            faults.failNth(step.kind);
            result = notices.take(mgr.setRteRec(&weights));
            // Shows that the step was really reached, and that it was not tried again after
            // failing.
            EXPECT_EQ(faults.count(step.kind), 1);
        }
        EXPECT_EQ(result, 2);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{updateFailed, mfError | mfOKButton}}));
        EXPECT_EQ(fileBytes(settings), oldFile);
        EXPECT_EQ(dirEntries(scratch.path()), std::vector<std::string>{"HTSTAT.RPT"});
        // The new weights stay in force for the rest of the run.
        EXPECT_EQ(mgr.rteRec, weights);
    }
}

TEST_F(ReportMgrTest, ASettingsFileChangedOnDiskKeepsThoseChangesUnderTheNewRecord) {
    // Another copy started in the same directory stored its team season
    // players options; this copy's team game options go on top of them.
    reportMgr mine(settings);
    // Both managers load before either one writes, so mine still has the default player options in
    // memory when theirs stores new ones.
    reportMgr theirs(settings);
    TSReport players = theirs.tsRpt;
    unsigned short values[TSReport::count];
    players.getTSReport(values);
    // Both changes turn on a value that is off by default, so neither could be mistaken for a
    // default.
    values[0] = 1;
    players.setTSReport(values);
    ASSERT_EQ(notices.take(theirs.setTSRpt(&players)), 0);
    gameReport game = mine.gmRpt;
    unsigned short gameValues[gameReport::count];
    game.getGameReport(gameValues);
    gameValues[2] = 1;
    game.setGameReport(gameValues);
    ASSERT_EQ(notices.take(mine.setGmRpt(&game)), 0);
    const reportMgr stored(settings);
    EXPECT_EQ(stored.tsRpt, players);
    EXPECT_EQ(stored.gmRpt, game);
    // The other copy's options also reach this manager's memory; otherwise its next write would
    // undo them.
    EXPECT_EQ(mine.tsRpt, players);
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(ReportMgrTest, APlantedTemporaryNameDoesNotTakeTheSettings) {
    writeBytes(scratch.path() / "outside.txt", "someone else's file\n");
    // Writing through this link would overwrite outside.txt, so the rewrite must neither follow it
    // nor rename it onto the settings file.
    std::filesystem::create_symlink(scratch.path() / "outside.txt", scratch.path() / "TEMP.$$$");
    reportMgr mgr(settings);
    ASSERT_EQ(notices.take(mgr.write()), 0);
    EXPECT_EQ(fileBytes(scratch.path() / "outside.txt"), "someone else's file\n");
    // Had the link itself been renamed into place, the settings would now be a link to the other
    // file.
    EXPECT_FALSE(std::filesystem::is_symlink(settings));
    EXPECT_EQ(fileBytes(settings), defaultSettingsFile);
    EXPECT_EQ(dirEntries(scratch.path()), (std::vector<std::string>{"HTSTAT.RPT", "outside.txt"}));
}

TEST_F(ReportMgrTest, ADirectoryThatCannotBeForcedToDiskAfterTheRenameStillCounts) {
    // The text holds no number, so every record loads its defaults and the rewrite gives the
    // default file.
    writeBytes(settings, "old\r\n");
    reportMgr mgr(settings);
    FaultyFileOps faults;
    // This step comes after the rename, when the new file is already in place, so its failure does
    // not turn the result into an error.
    faults.failNth(FileOp::fsyncDir);
    EXPECT_EQ(notices.take(mgr.write()), 0);
    EXPECT_EQ(faults.count(FileOp::fsyncDir), 1);
    EXPECT_EQ(fileBytes(settings), defaultSettingsFile);
    EXPECT_TRUE(notices.notices().empty());
}

// Constructing the manager on such a path is no error, as it merely finds no file; the write is
// what fails.
TEST_F(ReportMgrTest, NoSettingsDirectoryGivesTheMessage) {
    reportMgr mgr(scratch.path() / "missing" / "HTSTAT.RPT");
    EXPECT_EQ(notices.take(mgr.write()), 2);
    EXPECT_EQ(notices.texts(), std::vector<std::string>{updateFailed});
}

TEST_F(ReportMgrTest, DefaultPathIsTheSettingsFileOfTheCurrentDirectoryAtAnyDepth) {
    // Far deeper than the 80 characters an old path buffer held.
    std::filesystem::path deep = scratch.path();
    // Twelve folders of at least 27 characters each make a path of more than 300.
    for (int i = 0; i < 12; ++i) deep /= "a-rather-long-folder-name-" + std::to_string(i);
    std::filesystem::create_directories(deep);
    writeBytes(deep / "HTSTAT.RPT", "1 0\r\n");
    std::filesystem::current_path(deep);
    reportMgr mgr;
    // The path is fixed when the manager is made. Leaving the folder before the write shows that a
    // later change of directory does not move the settings.
    std::filesystem::current_path(scratch.path());
    EXPECT_EQ(mgr.rptPath, deep / "HTSTAT.RPT");
    EXPECT_EQ(mgr.gmRpt.at(0), 1);
    EXPECT_EQ(mgr.gmRpt.at(1), 0);
    EXPECT_EQ(notices.take(mgr.write()), 0);
    // The first two values come from the file, and the next two are defaults that were added
    // because its line was short.
    EXPECT_EQ(fileBytes(deep / "HTSTAT.RPT").substr(0, 8), "1 0 0 0 ");
}

}  // namespace
