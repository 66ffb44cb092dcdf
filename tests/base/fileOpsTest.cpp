/*
 * Runs the file layer against real files in a scratch directory: whole-file reads, text
 * conversion, directory listings, the current directory and the replaceable object behind
 * fileOps(). The tests use relative names, so they depend on the fixture making its directory the
 * current one, which one test checks. Declaring a FaultyFileOps is enough to put it in the path of
 * the calls that follow; it then counts them and fails the chosen one.
 */
#include "base/fileOps.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

class FileOpsTest : public ScratchDirTest {};

TEST_F(FileOpsTest, ReadTextFileConvertsCodePage437AndKeepsUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        // Expected text in UTF-8. In the binary case 0xFF makes the bytes invalid as UTF-8, so
        // they are taken as code page 437, where 0xFF is U+00A0, encoded C2 A0: three bytes become
        // four. The lengths are given because a C string would end at the leading zero.
        std::string text;
    } cases[] = {
        {"ascii", "Eagles\r\n", "Eagles\r\n"},
        {"utf-8", "Mu\xC3\xB1oz\r\n", "Mu\xC3\xB1oz\r\n"},
        {"code page 437", "Mu\xA4oz\r\n", "Mu\xC3\xB1oz\r\n"},
        {"utf-8 byte order mark", "\xEF\xBB\xBFMu\xC3\xB1oz\r\n", "Mu\xC3\xB1oz\r\n"},
        {"binary", std::string("\0\x01\xFF", 3), std::string("\0\x01\xC2\xA0", 4)},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("TEAM001.HTT", c.bytes);
        // Old content shows that a read replaces the string and does not append, also when the
        // file is empty.
        std::string text = "stale";
        ASSERT_TRUE(readTextFile("TEAM001.HTT", text));
        EXPECT_EQ(text, c.text);
    }
}

// The bytes are read into room for the size the file had at the open:
// every size, one larger than the first room included, and a file whose
// size says less than it holds (a system file of size 0) come whole.
TEST_F(FileOpsTest, ReadingGivesEveryByteWhateverTheSizeSays) {
    // 65536 is tried with one byte less and one more, and the last size, 1048581, is no multiple
    // of it, so a lost final part would show.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                   std::size_t{65537}, (std::size_t{1} << 20) + 5}) {
        SCOPED_TRACE(size);
        std::string bytes(size, 'x');
        // A period of 23 does not divide a power of two, so a block repeated or misplaced breaks
        // the pattern: offset 0 holds 'a', offset 65536 holds 'j' (65536 % 23 is 9).
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
        writeBytes("T001G001.HTG", bytes);
        std::string read = "stale";
        ASSERT_TRUE(fileOps().readFile("T001G001.HTG", read));
        EXPECT_EQ(read, bytes);
    }
    std::ifstream in("/proc/self/status", std::ios::binary);
    // Skipping ends the test here, but the loop over the sizes has already run.
    if (!in) GTEST_SKIP() << "no /proc/self/status to read";
    std::string read;
    ASSERT_TRUE(fileOps().readFile("/proc/self/status", read));
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same lines, the figures of the moment apart.
    EXPECT_GT(read.size(), 100u);
    EXPECT_EQ(read.substr(0, read.find('\n')), expected.substr(0, expected.find('\n')));
}

TEST_F(FileOpsTest, ReadingFailsForAMissingFileOrADirectory) {
    std::string text = "stale";
    EXPECT_FALSE(readTextFile("TEAM001.HTT", text));
    // A failed read leaves the string empty, so a caller cannot take old content for the file's.
    EXPECT_EQ(text, "");
    std::filesystem::create_directory("TEAM002.HTT");
    // POSIX lets a directory be opened for reading and fails only the read, so this is a different
    // case from a missing name.
    EXPECT_FALSE(readTextFile("TEAM002.HTT", text));
}

TEST_F(FileOpsTest, AFifoUnderADataFileNameIsRefusedAtOnce) {
    // Opening it the ordinary way would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo("HTSTAT.RPT", 0600), 0);
    std::string bytes = "stale";
    // If the open waited, the test would hang here instead of failing.
    EXPECT_FALSE(fileOps().readFile("HTSTAT.RPT", bytes));
    EXPECT_EQ(bytes, "");
    EXPECT_FALSE(readTextFile("HTSTAT.RPT", bytes));
}

TEST_F(FileOpsTest, ReadingGoesThroughTheSeam) {
    writeBytes("TEAM001.HTT", "Eagles\r\n");
    std::string text;
    for (FileOp kind : {FileOp::openRead, FileOp::read}) {
        FaultyFileOps faults;
        faults.failNth(kind);
        EXPECT_FALSE(readTextFile("TEAM001.HTT", text));
        // Only one call fails: the same read through the same object then succeeds, and leaves the
        // text checked after the loop.
        EXPECT_TRUE(readTextFile("TEAM001.HTT", text));
    }
    EXPECT_EQ(text, "Eagles\r\n");
}

TEST_F(FileOpsTest, ListingTellsOrdinaryFilesFromOtherEntries) {
    // Links are followed: to an ordinary file they are one, to anything
    // else or nowhere they are not; so in a directory other than the
    // current one.
    std::filesystem::create_directory("SUB");
    std::filesystem::create_directory("SUB/DIR");
    // SUB already exists when "." is listed, so it appears there as an entry of its own.
    for (const std::string dir : {".", "SUB"}) {
        SCOPED_TRACE(dir);
        writeBytes(dir + "/TEAM001.HTT", "");
        std::filesystem::create_symlink("TEAM001.HTT", dir + "/LINK.HTT");
        std::filesystem::create_symlink("MISSING.HTT", dir + "/DANGLING.HTT");
        // A link's target is resolved from the directory holding the link, hence SUB seen from
        // here but DIR seen from inside SUB.
        std::filesystem::create_symlink(dir == "." ? "SUB" : "DIR", dir + "/DIRLINK.HTT");
        ASSERT_EQ(::mkfifo((dir + "/PIPE.HTT").c_str(), 0600), 0);
        std::vector<DirEntry> entries;
        ASSERT_TRUE(fileOps().listDir(dir, entries));
        // The map makes the comparison independent of the order in which the system lists entries.
        std::map<std::string, bool> got;
        for (const DirEntry& e : entries) got[e.name] = e.regularFile;
        EXPECT_EQ(got, (std::map<std::string, bool>{{"DANGLING.HTT", false},
                                                    {"DIRLINK.HTT", false},
                                                    {"LINK.HTT", true},
                                                    {"PIPE.HTT", false},
                                                    {dir == "." ? "SUB" : "DIR", false},
                                                    {"TEAM001.HTT", true}}));
    }
}

TEST_F(FileOpsTest, CurrentDirectoryIsTheScratchDirectory) {
    EXPECT_EQ(std::filesystem::canonical(currentDirectory()), std::filesystem::canonical(scratch.path()));
    FaultyFileOps faults;
    faults.failNth(FileOp::currentDir);
    // A failure is reported as an empty path.
    EXPECT_EQ(currentDirectory(), std::filesystem::path());
}

TEST_F(FileOpsTest, InstallingOperationsReturnsThePreviousOnes) {
    SystemFileOps first;
    SystemFileOps second;
    EXPECT_EQ(setFileOps(&first), nullptr);
    EXPECT_EQ(&fileOps(), &first);
    EXPECT_EQ(setFileOps(&second), &first);
    // Null takes the local object out again; left installed, it would be a dangling pointer once
    // the test returns.
    EXPECT_EQ(setFileOps(nullptr), &second);
    EXPECT_NE(&fileOps(), &second);
}

TEST_F(FileOpsTest, TheFaultInjectorFailsOnlyTheNthCallOfItsKind) {
    FaultyFileOps faults;
    faults.failNth(FileOp::remove, 2);
    for (const char* name : {"A", "B", "C"}) writeBytes(name, "");
    EXPECT_TRUE(fileOps().remove("A"));
    EXPECT_FALSE(fileOps().remove("B"));
    EXPECT_TRUE(fileOps().remove("C"));
    // B is still there: the injected failure never reached the disk.
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"B"}));
    // The failed call counts as well, so the total is three.
    EXPECT_EQ(faults.count(FileOp::remove), 3);
}

}  // namespace
