/*
 * Checks how writeSeasonDatabase puts a database file in place of an older one. The fixture holds
 * one team with one player and one game, enough for a write with real content. One test makes the
 * file operations fail in turn and expects the old file untouched; the other writes through a
 * symbolic link and looks at the link, the content, the mode and the directory afterwards.
 */
#include "core/analytics/seasonDatabase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/analyticsFixture.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

namespace fs = std::filesystem;

// Sorted, because a directory iterator gives the entries in no fixed order and the tests compare
// whole lists.
std::vector<std::string> dirEntriesOf(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SeasonDatabaseTest : public ScratchDirTest {
protected:
    SeasonDatabaseTest() {
        databaseTeam& t = teams.emplace_back();
        t.name = "Eagles";
        t.fileName = "TEAM001.HTT";
        t.players.emplace_back("Adams", "Tom");
        t.games.push_back(fixtureGame("1/5/26", "Lincoln", true, catConference, 10, 8,
                                      {{"Adams, Tom", playerValues({4, 2, 1, 4, 2, 2, 1})}},
                                      opponentValues({3, 1, 4, 2, 2, 1})));
        t.games.back().fileName = "T001G001.HTG";
    }

    std::vector<databaseTeam> teams;
    const ratingRecord weights;
    const fs::path file = scratch.path() / "season.sqlite";
};

// Whatever step of the write fails, the old file stays as it was and no
// temporary file is left beside it.
TEST_F(SeasonDatabaseTest, AFailedStepLeavesTheOldFileAndNoTemporaryFile) {
    for (const NamedFileOp& op : allFileOps) {
        if (op.kind != FileOp::create && op.kind != FileOp::write && op.kind != FileOp::flush &&
            op.kind != FileOp::fsyncFile && op.kind != FileOp::close && op.kind != FileOp::rename &&
            op.kind != FileOp::setMode && op.kind != FileOp::stat)
            continue;
        SCOPED_TRACE(op.name);
        // Each round starts from the same old content, so one step's outcome can't hide another's.
        writeBytes(file, "an older file");
        std::string error;
        {
            // The block ends the life of the faults before the checks below read the file and the
            // directory.
            FaultyFileOps faults;
            faults.failNth(op.kind, 1);
            EXPECT_FALSE(writeSeasonDatabase(file, teams, weights, error));
        }
        EXPECT_EQ(error, "cannot write the database " + file.string());
        EXPECT_TRUE(fileBytes(file) == "an older file");
        EXPECT_EQ(dirEntriesOf(scratch.path()), std::vector<std::string>{"season.sqlite"});
    }
}

// A link stays a link: the file it leads to is replaced.
TEST_F(SeasonDatabaseTest, ALinkedFileIsReplacedThroughTheLink) {
    const fs::path real = scratch.path() / "real.sqlite";
    writeBytes(real, "old");
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(real, file);
    std::string error;
    ASSERT_TRUE(writeSeasonDatabase(file, teams, weights, error)) << error;
    // A rename onto the link's own path would have put a regular file in its place.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fileBytes(real).substr(0, 15), "SQLite format 3");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: the 0600 given to the old file
    // must carry over to the new one.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(dirEntriesOf(scratch.path()), (std::vector<std::string>{"real.sqlite", "season.sqlite"}));
}

}  // namespace
