// Page names, and writing the pages: every destination looked at before a
// page is written, a page replaced whole or not at all with its old
// permissions, no temporary file left by a failure, a signal or an earlier
// run that was killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "base/signalCleanup.h"
#include "core/export/seasonSite.h"
#include "tests/support/childProcess.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

namespace fs = std::filesystem;

// Accented letters and ligatures become plain letters, and a run of other characters becomes one
// dash, with none at either end: the comma and blank in "Castaneda, Luis" give a single dash. Text
// that leaves nothing falls back to "page". The last text is written as two literals because the b
// would otherwise be read as part of the \xff escape; that byte cannot occur in UTF-8 and counts
// as a separator.
TEST(SeasonSiteTest, PageNamesAreLowerCaseLettersDigitsAndDashes) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"Castaneda, Luis", "castaneda-luis"},
        {"O\"Hara, Liam", "o-hara-liam"},
        {"Núñez, José", "nunez-jose"},
        {"Æsir Straße Œuvre Łódź", "aesir-strasse-oeuvre-lodz"},
        {"  St. Mary's -- 2nd  ", "st-mary-s-2nd"},
        {"<b>&\"x\"", "b-x"},
        {"東京", "page"},
        {"", "page"},
        {"a\xff"
         "b",
         "a-b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pageName(c.text), c.name);
    }
}

// The fixture names the site folder but does not create it, so each test decides what stands there
// before writeSite runs.
class SiteWriteTest : public ScratchDirTest {
protected:
    const fs::path site = scratch.path() / "site";
    // The order matters to the tests: the index is written first, so a first failing step hits
    // index.html and the second write belongs to games/a.html.
    const std::vector<sitePage> pages = {{"index.html", "new index"}, {"games/a.html", "new a"}};
};

TEST_F(SiteWriteTest, AFailedStepLeavesTheOldPageAndNoTemporaryFile) {
    // Only the six steps that writing a page goes through are made to fail; the other kinds of
    // operation are skipped.
    for (const NamedFileOp& op : allFileOps) {
        if (op.kind != FileOp::create && op.kind != FileOp::write && op.kind != FileOp::flush &&
            op.kind != FileOp::fsyncFile && op.kind != FileOp::close && op.kind != FileOp::rename)
            continue;
        SCOPED_TRACE(op.name);
        fs::remove_all(site);
        fs::create_directories(site / "games");
        writeBytes(site / "index.html", "old index");
        std::string error;
        {
            // The faults are confined to this block, so the reads and listings below run after
            // they are gone.
            FaultyFileOps faults;
            faults.failNth(op.kind, 1);
            EXPECT_FALSE(writeSite(site, pages, error));
        }
        EXPECT_EQ(error, "cannot write " + (site / "index.html").string());
        EXPECT_EQ(fileBytes(site / "index.html"), "old index");
        // Comparing the whole listing finds a leftover temporary file whatever its name is,
        // because dirEntries also returns names that begin with a dot.
        EXPECT_EQ(dirEntries(site), (std::vector<std::string>{"games", "index.html"}));
        EXPECT_EQ(dirEntries(site / "games"), std::vector<std::string>{});
    }
}

TEST_F(SiteWriteTest, PagesAndTheirFoldersAreMade) {
    std::string error;
    // Neither the site folder nor games exists yet, so this call has to create both on its way to
    // the pages.
    ASSERT_TRUE(writeSite(site, pages, error)) << error;
    EXPECT_EQ(fileBytes(site / "index.html"), "new index");
    EXPECT_EQ(fileBytes(site / "games" / "a.html"), "new a");
    // A folder where a page belongs is not replaced.
    fs::create_directories(site / "games" / "b.html");
    EXPECT_FALSE(writeSite(site, {{"games/b.html", "b"}}, error));
    EXPECT_EQ(error, (site / "games" / "b.html").string() + " is a directory");
    // Nor is a file where a folder belongs.
    writeBytes(site / "players", "a file");
    EXPECT_FALSE(writeSite(site, {{"players/c.html", "c"}}, error));
    EXPECT_EQ(error, (site / "players").string() + " is not a directory");
    EXPECT_EQ(fileBytes(site / "players"), "a file");
}

// The mask 07777 drops the file type and keeps the permission, set-id and sticky bits. A failed
// stat gives 0, which matches none of the modes expected below, so a missing page fails the check.
unsigned modeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A page is replaced by renaming a new file over it, which would bring the new file's mode along
// unless the old one is carried over. Two different modes, 0600 and 0640, show that each page
// keeps its own.
TEST_F(SiteWriteTest, APageKeepsItsPermissions) {
    fs::create_directories(site / "games");
    writeBytes(site / "index.html", "old index");
    ::chmod((site / "index.html").c_str(), 0600);
    writeBytes(site / "games" / "a.html", "old a");
    ::chmod((site / "games" / "a.html").c_str(), 0640);
    std::string error;
    ASSERT_TRUE(writeSite(site, pages, error)) << error;
    EXPECT_EQ(fileBytes(site / "index.html"), "new index");
    EXPECT_EQ(modeOf(site / "index.html"), 0600u);
    EXPECT_EQ(modeOf(site / "games" / "a.html"), 0640u);
    // A new page gets what any new file gets here.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(writeSite(site, {{"players/b.html", "b"}}, error)) << error;
    // With a mask of 022 this is 0644. The mask can only be read by setting it, which is why it is
    // put to 0 and straight back above.
    EXPECT_EQ(modeOf(site / "players" / "b.html"), 0666u & ~static_cast<unsigned>(mask));
}

TEST_F(SiteWriteTest, EveryDestinationIsLookedAtBeforeAPageIsWritten) {
    const fs::path elsewhere = scratch.path() / "elsewhere";
    const struct {
        const char* name;
        // Puts the obstacle into the freshly emptied site folder; it runs inside the loop, not
        // when the table is built.
        std::function<void()> plant;
        std::string error;
    } cases[] = {
        {"games is a file", [&] { writeBytes(site / "games", "a file"); },
         (site / "games").string() + " is not a directory"},
        {"games leads to another folder",
         [&] {
             fs::create_directories(elsewhere);
             fs::create_directory_symlink(elsewhere, site / "games");
         },
         (site / "games").string() + " is a symbolic link"},
        {"games leads nowhere",
         [&] { fs::create_directory_symlink(scratch.path() / "none", site / "games"); },
         (site / "games").string() + " is a symbolic link"},
        {"a page's name is a folder", [&] { fs::create_directories(site / "games" / "a.html"); },
         (site / "games" / "a.html").string() + " is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes a symbolic link itself and does not follow it, so the folder it led
        // to has to be cleared separately.
        fs::remove_all(site);
        fs::remove_all(elsewhere);
        fs::create_directories(site);
        c.plant();
        std::string error;
        EXPECT_FALSE(writeSite(site, pages, error));
        EXPECT_EQ(error, c.error);
        // Not even the index, which comes first, was written.
        EXPECT_FALSE(fs::exists(site / "index.html"));
        // Only the case with a link to another folder creates this one; it must stay empty, as a
        // page written through the link would land here.
        if (fs::exists(elsewhere)) {
            EXPECT_EQ(dirEntries(elsewhere), std::vector<std::string>{});
        }
    }
    // The site's own folder may be a link: the user named it.
    fs::remove_all(site);
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, site);
    std::string error;
    // The trailing slash makes the system follow the link to the folder, so the pages are expected
    // in elsewhere.
    ASSERT_TRUE(writeSite(site.string() + "/", pages, error)) << error;
    EXPECT_EQ(fileBytes(elsewhere / "games" / "a.html"), "new a");
}

TEST_F(SiteWriteTest, WhatAKilledRunLeftIsRemovedAndNothingElse) {
    // A child that has ended stands for a killed run; this process's parent
    // runs for sure.
    ChildProcess ended([](ChildProcess&) {});
    // Until it is waited for, an ended child still holds its process number. After this the number
    // belongs to no running process.
    ended.wait();
    const std::string dead = ".hooptally-" + std::to_string(ended.pid()) + "-AbC123";
    // This differs from the dead name only in the process number, so the number alone decides
    // which file is removed.
    const std::string live = ".hooptally-" + std::to_string(::getppid()) + "-AbC123";
    fs::create_directories(site / "games");
    writeBytes(site / dead, "half an index");
    writeBytes(site / "games" / dead, "half a game");
    writeBytes(site / live, "another run writing right now");
    writeBytes(site / "TEMP.$$$", "not the site's");
    writeBytes(site / "notes.txt", "mine");
    std::string error;
    ASSERT_TRUE(writeSite(site, pages, error)) << error;
    // The listing is in byte order: the dot comes first, then the capital T, then the lower-case
    // names.
    EXPECT_EQ(dirEntries(site),
              (std::vector<std::string>{live, "TEMP.$$$", "games", "index.html", "notes.txt"}));
    EXPECT_EQ(dirEntries(site / "games"), std::vector<std::string>{"a.html"});
}

// File operations that end this process by `signal` once the second page's
// temporary file is being written.
class SignalWhileWriting : public SystemFileOps {
public:
    // Installs itself as the file operations in use and remembers the previous ones, which the
    // destructor puts back; two such objects must therefore end in reverse order.
    explicit SignalWhileWriting(int signal) : signal_(signal) { previous_ = setFileOps(this); }
    ~SignalWhileWriting() override { setFileOps(previous_); }
    bool write(WriteFile& file, std::string_view bytes) override {
        // The count relies on one write call for each page: the first is index.html, the second
        // games/a.html. The signal comes before the bytes are passed on, when the temporary file
        // has been created but is still empty.
        if (++writes_ == 2) ::raise(signal_);
        return SystemFileOps::write(file, bytes);
    }

private:
    int signal_;
    int writes_ = 0;
    FileOps* previous_ = nullptr;
};

TEST_F(SiteWriteTest, ARunEndedByASignalLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(site);
        fs::create_directories(site / "games");
        writeBytes(site / "games" / "a.html", "old a");
        ChildProcess run([&](ChildProcess&) {
            // The cleanup must be in place before the signal is raised, and it is installed only
            // in the child, so the test process keeps its own signal handling.
            removeFilesOnEndingSignals();
            SignalWhileWriting ops(signal);
            std::string error;
            writeSite(site, pages, error);
        });
        const int status = run.wait();
        // The child must die of the signal itself and not exit with a code, so that whoever
        // started it can tell; WTERMSIG has a meaning only in that case.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        // The index was complete before the signal came, so it stays new while the second page
        // keeps its old text.
        EXPECT_EQ(fileBytes(site / "index.html"), "new index");
        EXPECT_EQ(fileBytes(site / "games" / "a.html"), "old a");
        EXPECT_EQ(dirEntries(site), (std::vector<std::string>{"games", "index.html"}));
        EXPECT_EQ(dirEntries(site / "games"), std::vector<std::string>{"a.html"});
    }
}

}  // namespace
