#include "tui/chDirDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controlHarness.h"
#include "tests/support/noticeRecorder.h"
#include "tui/inputLine.h"

namespace fs = std::filesystem;

namespace {

// Runs in a scratch directory holding alpha/, beta/ (with gamma/ inside),
// a hidden directory and a file; the directory the tests started in is put
// back afterwards.
class ChDirDialogTest : public ControlHarness {
protected:
    ChDirDialogTest() : start_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "chdirXXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        root = fs::canonical(pattern);
        fs::create_directory(root / "beta");
        fs::create_directory(root / "alpha");
        fs::create_directory(root / "beta" / "gamma");
        fs::create_directory(root / ".hidden");
        std::ofstream(root / "notes.txt") << "x";
        fs::current_path(root);
    }
    ~ChDirDialogTest() override {
        fs::current_path(start_);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The tree's entries from the scratch directory on.
    std::vector<std::string> entriesFromRoot(const TDirListBox* list) {
        std::vector<std::string> texts;
        bool seen = false;
        for (int i = 0; i < list->range; ++i) {
            seen = seen || list->pathAt(i) == root;
            if (seen) texts.push_back(const_cast<TDirListBox*>(list)->getText(i));
        }
        return texts;
    }

    fs::path root;

private:
    fs::path start_;
};

TEST_F(ChDirDialogTest, ShowsThePathDownToTheCurrentDirectoryAndItsSubdirectories) {
    TChDirDialog d(cdNormal, 204);
    EXPECT_EQ(d.dataSize(), 0u);
    EXPECT_EQ(d.dirInput->data, root.string());
    EXPECT_EQ(d.dirList->getText(0), "/");
    EXPECT_EQ(d.dirList->pathAt(d.dirList->focused), root);

    // One entry per level: the scratch directory's depth below the root.
    const std::size_t depth = static_cast<std::size_t>(std::distance(root.begin(), root.end())) - 1;
    const std::string in(2 * (depth - 1), ' ');
    const std::vector<std::string> expected = {
        in + "\u2514\u2500" + root.filename().string(),
        in + "  \u251c\u2500alpha",
        in + "  \u2514\u2500beta",
    };
    EXPECT_EQ(entriesFromRoot(d.dirList), expected);
    EXPECT_EQ(d.dirList->range, static_cast<int>(depth) + 3);
}

TEST_F(ChDirDialogTest, OkChangesToTheTypedDirectory) {
    struct Case {
        const char* name;
        std::string typed;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"a name relative to the shown directory", "alpha", root / "alpha"},
        {"a deeper relative name", "beta/gamma", root / "beta" / "gamma"},
        {"an absolute name with blanks around it", "  " + (root / "beta").string() + " ", root / "beta"},
        {"a name with dot-dot", "alpha/../beta", root / "beta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::current_path(root);
        TChDirDialog d(cdNormal, 204);
        screen.pushText(c.typed);  // replaces the selected name
        screen.pushKey(kbEnter);
        EXPECT_EQ(run(&d), cmOK);
        EXPECT_EQ(fs::current_path(), c.expected);
        screen.resetDry();
    }
}

TEST_F(ChDirDialogTest, MovingInTheTreeNamesTheEntry) {
    TChDirDialog d(cdNormal, 204);
    screen.pushKey(kbAltT);
    screen.pushKey(kbDown);
    screen.pushKey(kbDown);
    screen.pushCall([&] { EXPECT_EQ(d.dirInput->data, (root / "beta").string()); });
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(&d), cmOK);
    EXPECT_EQ(fs::current_path(), root / "beta");
}

TEST_F(ChDirDialogTest, SpaceOnAnEntryBrowsesIntoIt) {
    TChDirDialog d(cdNormal, 204);
    screen.pushKey(kbAltT);
    screen.pushKey(kbCtrlPgDn);  // beta
    screen.pushText(" ");
    screen.pushCall([&] {
        EXPECT_EQ(d.dirList->directory(), root / "beta");
        EXPECT_EQ(d.dirList->pathAt(d.dirList->range - 1), root / "beta" / "gamma");
        EXPECT_EQ(d.dirInput->data, (root / "beta").string());
        // Browsing does not change the process's directory yet.
        EXPECT_EQ(fs::current_path(), root);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(&d), cmCancel);
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(ChDirDialogTest, ChdirBrowsesAndRevertGoesBack) {
    TChDirDialog d(cdNormal, 204);
    screen.pushText("beta");
    screen.pushKey(kbAltC);
    screen.pushCall([&] {
        EXPECT_EQ(d.dirList->directory(), root / "beta");
        EXPECT_EQ(d.dirInput->data, (root / "beta").string());
    });
    screen.pushKey(kbAltR);
    screen.pushCall([&] {
        EXPECT_EQ(d.dirList->directory(), root);
        EXPECT_EQ(d.dirInput->data, root.string());
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(&d), cmCancel);
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(ChDirDialogTest, ANameThatIsNoDirectoryIsRefused) {
    NoticeRecorder notices;
    TChDirDialog d(cdNormal, 204);
    for (const char* typed : {"nowhere", "notes.txt"}) {
        screen.pushKey(kbAltN);
        screen.pushText(typed);
        screen.pushKey(kbEnter);
        screen.pushCall([&] { EXPECT_EQ(d.current, d.dirInput); });
    }
    // Chdir with a bad name gives the same message.
    screen.pushKey(kbAltC);
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(&d), cmCancel);
    EXPECT_FALSE(screen.ranDry());
    const RecordedNotice invalid{"Invalid directory.", static_cast<unsigned short>(mfError | mfOKButton)};
    EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{invalid, invalid, invalid}));
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(ChDirDialogTest, DrawnLayout) {
    TChDirDialog d(cdNormal, 204);
    std::vector<std::string> rows;
    screen.pushCall([&] {
        for (int y = 2; y < 8; ++y) rows.push_back(textAt(&d, 2, y, 46));
    });
    run(&d);
    // The name line shows the end of a long path; the buttons stand right
    // of the tree.
    const std::string name = root.string();
    const std::string shown = name.size() > 42 ? name.substr(name.size() - 42) : name;
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], " Directory name                               ");
    EXPECT_EQ(rows[3], " Directory tree                               ");
    EXPECT_EQ(rows[4].substr(0, 5), "  /  ");
    EXPECT_NE(rows[4].find("OK"), std::string::npos);
    EXPECT_NE(rows[1].find(shown), std::string::npos) << rows[1];
}

}  // namespace
