// Page names, and writing the pages: a page is replaced whole or not at all.
#include <gtest/gtest.h>

#include "core/export/seasonSite.h"
#include "tests/support/faultyFileOps.h"
#include "tests/support/fileBytes.h"
#include "tests/support/scratchDir.h"

namespace {

namespace fs = std::filesystem;

// A run of other characters becomes one dash, and none stays at either end; accented letters lose
// their accent, and Æ and ß become ae and ss. When nothing is left the name is page, so different
// texts can share a name.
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

class SiteWriteTest : public ScratchDirTest {
protected:
    const fs::path site = scratch.path() / "site";
    // The index comes first, so the first failing operation of each kind hits index.html.
    const std::vector<sitePage> pages = {{"index.html", "new index"}, {"games/a.html", "new a"}};
};

TEST_F(SiteWriteTest, AFailedStepLeavesTheOldPageAndNoTemporaryFile) {
    for (const NamedFileOp& op : allFileOps) {
        if (op.kind != FileOp::create && op.kind != FileOp::write && op.kind != FileOp::flush &&
            op.kind != FileOp::fsyncFile && op.kind != FileOp::close && op.kind != FileOp::rename)
            continue;
        SCOPED_TRACE(op.name);
        // Each round starts from the same old page, so nothing left by one failure can hide in the
        // next.
        fs::remove_all(site);
        fs::create_directories(site / "games");
        writeBytes(site / "index.html", "old index");
        std::string error;
        {
            // The inner block ends the life of the faults before the page and the folders are read
            // back.
            FaultyFileOps faults;
            faults.failNth(op.kind, 1);
            EXPECT_FALSE(writeSite(site, pages, error));
        }
        EXPECT_EQ(error, "cannot write " + (site / "index.html").string());
        EXPECT_EQ(fileBytes(site / "index.html"), "old index");
        EXPECT_EQ(dirEntries(site), (std::vector<std::string>{"games", "index.html"}));
        // Only the first operation of the kind fails, so an a.html here would mean that writing
        // went on after the failed page.
        EXPECT_EQ(dirEntries(site / "games"), std::vector<std::string>{});
    }
}

TEST_F(SiteWriteTest, PagesAndTheirFoldersAreMade) {
    std::string error;
    ASSERT_TRUE(writeSite(site, pages, error)) << error;
    EXPECT_EQ(fileBytes(site / "index.html"), "new index");
    EXPECT_EQ(fileBytes(site / "games" / "a.html"), "new a");
    // A folder where a page belongs is not replaced.
    fs::create_directories(site / "games" / "b.html");
    // The same error string serves the whole test, so each failing call has to replace the text of
    // the call before, not add to it.
    EXPECT_FALSE(writeSite(site, {{"games/b.html", "b"}}, error));
    EXPECT_EQ(error, (site / "games" / "b.html").string() + " is a directory");
    // Nor is a file where a folder belongs.
    writeBytes(site / "players", "a file");
    EXPECT_FALSE(writeSite(site, {{"players/c.html", "c"}}, error));
    EXPECT_EQ(error, (site / "players").string() + " is not a directory");
    EXPECT_EQ(fileBytes(site / "players"), "a file");
}

}  // namespace
