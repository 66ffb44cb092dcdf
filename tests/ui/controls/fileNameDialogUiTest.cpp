/*
 * Drives the report file name dialog through getFileName with scripted input and real files, and
 * checks the command it returns, the name it hands back and what is left on disk. Input is queued
 * before the call, because run returns only when the dialog is finished. A name that exists leads
 * to a question answered from the notices script, and one that cannot be created leads to a
 * message; after that message, or the answer No, the dialog is shown again. Every path that ends
 * in cmCancel hands back an empty name.
 */
#include "ui/controls/fileNameDialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/reportUiHarness.h"
#include "tui/fileInputLine.h"
#include "ui/reports/reportCommand.h"

namespace {

const std::string cannotCreate = "Unable to create file.  Illegal file name or disk problem.";

std::string replaceQuestion(const std::string& name) {
    return "The file name \"" + name + "\" already exists.  Replace?";
}

class FileNameDialogTest : public ReportUiTest {
protected:
    // From the OK button, which has the focus, to the name line.
    void pushTypeName(const std::string& name) {
        screen.pushKey(kbTab);
        screen.pushKey(kbTab);
        screen.pushText(name);
    }
    // Records the text of the name line while the dialog runs.
    void pushReadName(std::vector<std::string>& names) {
        screen.pushCall([&names] {
            TDialog* d = openDialog();
            if (d == nullptr) {
                names.push_back("(no dialog)");
                return;
            }
            for (TView* v : controlsOf(d))
                if (auto* line = dynamic_cast<TFileInputLine*>(v)) names.push_back(line->data);
        });
    }
    unsigned short run(std::string& name) { return getFileName(desk(), name); }
};

TEST_F(FileNameDialogTest, LayoutFocusAndHelpContext) {
    std::vector<std::string> layout;
    // A start value that is no control index, so the check fails if the queued call never runs.
    int focused = -2;
    bool isFileLine = false;
    std::string title;
    screen.pushCall([&] {
        TDialog* d = openDialog();
        // ASSERT leaves only this lambda, not the test; the values below then keep their start
        // values and fail their own checks.
        ASSERT_NE(d, nullptr);
        layout = layoutOf(d);
        focused = focusedIndex(d);
        isFileLine = dynamic_cast<TFileInputLine*>(controlsOf(d)[2]) != nullptr;
        // The dialog's top row is 6 on the desktop, which itself starts one row down the screen,
        // hence row 7.
        title = screen.text(21, 7, 40);
    });
    std::string name = "stale";
    // Nothing follows the queued call, so the script runs out and the dialog ends as cancelled.
    // That also clears the "stale" name passed in.
    EXPECT_EQ(run(name), cmCancel);
    // Controls are listed in insertion order, counted from 0: the name line is number 2, which is
    // why the label has link=2 and the cast above uses index 2.
    const std::vector<std::string> expected = {
        "dialog 21 6 61 14 \"Report File Name\" help=53",       "button 6 5 16 7 \"~O~K\" command=10 default",
        "button 22 5 32 7 \"~C~ancel\" command=11 normal",      "input 4 3 36 4 maxLen=80",
        "label 4 2 24 3 \"File Name\" link=2 (not selectable)",
    };
    EXPECT_EQ(layout, expected);
    EXPECT_TRUE(isFileLine);
    EXPECT_EQ(focused, 0) << "the OK button, the first control, has the focus";
    EXPECT_NE(title.find(" Report File Name "), std::string::npos) << title;
    EXPECT_EQ(name, "");
}

TEST_F(FileNameDialogTest, TakesAtMostSeventyNineCharacters) {
    // maxLen=80 leaves room for 79 characters, so the last 6 of the 85 typed are dropped.
    pushTypeName(std::string(85, 'a'));
    screen.pushKey(kbEnter);
    std::string name;
    EXPECT_EQ(run(name), cmOK);
    EXPECT_EQ(name, std::string(79, 'a'));
}

TEST_F(FileNameDialogTest, EmptyNameGoesOnWithoutAFile) {
    // Enter goes straight to the focused OK button with the line still empty; the old name is not
    // kept as a default.
    screen.pushKey(kbEnter);
    std::string name = "old";
    EXPECT_EQ(run(name), cmOK);
    EXPECT_EQ(name, "");
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_TRUE(dirEntries().empty());
}

TEST_F(FileNameDialogTest, NewNameIsCheckedAndLeavesNoFile) {
    pushTypeName("report.txt");
    screen.pushKey(kbEnter);
    std::string name;
    EXPECT_EQ(run(name), cmOK);
    EXPECT_EQ(name, "report.txt");
    EXPECT_TRUE(notices.notices().empty());
    EXPECT_TRUE(dirEntries().empty()) << "the check removes the file it created";
}

TEST_F(FileNameDialogTest, ExistingNameAsksWhetherToReplace) {
    struct Case {
        const char* name;
        unsigned short answer;
        unsigned short result;
        // Further names the dialog showed after the question (No runs it again).
        std::vector<std::string> shownAfter;
    };
    // After Yes the result is cmYes, not cmOK, so a caller has to accept both as permission to
    // write. In the No case the cmCancel comes from the Esc pressed in the second showing of the
    // dialog.
    const Case cases[] = {
        {"Yes replaces", cmYes, cmYes, {}},
        {"No runs the dialog again with the name", cmNo, cmCancel, {"old.txt"}},
        {"Cancel abandons the report", cmCancel, cmCancel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("old.txt", "keep me\n");
        notices.clear();
        // The answer must be queued before the run, because the question comes up inside
        // getFileName.
        notices.script({c.answer});
        screen.resetDry();
        pushTypeName("old.txt");
        screen.pushKey(kbEnter);
        std::vector<std::string> shown;
        // Only No brings the dialog back, so only then is there something to read and to close
        // with Esc.
        if (c.answer == cmNo) {
            pushReadName(shown);
            screen.pushKey(kbEsc);
        }
        std::string name;
        EXPECT_EQ(run(name), c.result);
        EXPECT_EQ(notices.notices(),
                  (std::vector<RecordedNotice>{{replaceQuestion("old.txt"), mfWarning | mfYesNoCancel}}));
        EXPECT_EQ(shown, c.shownAfter);
        // The typed name is dropped on cancel, although the user had already confirmed it with
        // Enter.
        EXPECT_EQ(name, c.result == cmCancel ? "" : "old.txt");
        EXPECT_EQ(fileBytes("old.txt"), "keep me\n") << "the check never touches the file";
        EXPECT_FALSE(screen.ranDry()) << "the dialog ended by the answer, or by Esc after No";
    }
}

TEST_F(FileNameDialogTest, NoThenAnotherNewName) {
    writeBytes("old.txt", "keep me\n");
    notices.script({cmNo});
    pushTypeName("old.txt");
    screen.pushKey(kbEnter);
    // The second showing starts with the focus on the name line, so three Tabs go once round line,
    // OK and Cancel. Arriving by Tab selects the text, and typing then replaces "old.txt" instead
    // of adding to it.
    screen.pushKey(kbTab);
    screen.pushKey(kbTab);
    screen.pushKey(kbTab);  // back on the line: its whole text is selected
    screen.pushText("new.txt");
    screen.pushKey(kbEnter);
    std::string name;
    EXPECT_EQ(run(name), cmOK);
    EXPECT_EQ(name, "new.txt");
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"old.txt"});
}

TEST_F(FileNameDialogTest, NameThatCannotBeCreatedIsReportedAndAskedAgain) {
    std::filesystem::create_directory("reports");
    struct Case {
        const char* name;
        std::string typed;
    };
    const Case cases[] = {
        {"missing directory", "nowhere/report.txt"},
        {"a directory", "reports"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        screen.resetDry();
        pushTypeName(c.typed);
        screen.pushKey(kbEnter);
        std::vector<std::string> shown;
        pushReadName(shown);
        screen.pushKey(kbEsc);
        std::string name;
        EXPECT_EQ(run(name), cmCancel);
        EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{cannotCreate, mfError | mfOKButton}}));
        // One entry equal to the typed text means that the dialog came back once and kept the name
        // for correction.
        EXPECT_EQ(shown, std::vector<std::string>{c.typed});
        EXPECT_EQ(name, "");
    }
    // The failed attempts left nothing behind, neither a "nowhere" directory nor a file.
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"reports"});
}

TEST_F(FileNameDialogTest, CorrectedNameAfterTheMessageGoesOn) {
    pushTypeName("nowhere/report.txt");
    screen.pushKey(kbEnter);
    // The focus is still on the name line, so a full round of three Tabs selects the refused name
    // for replacement.
    screen.pushKey(kbTab);
    screen.pushKey(kbTab);
    screen.pushKey(kbTab);
    screen.pushText("report.txt");
    screen.pushKey(kbEnter);
    std::string name;
    EXPECT_EQ(run(name), cmOK);
    EXPECT_EQ(name, "report.txt");
    EXPECT_EQ(notices.texts(), std::vector<std::string>{cannotCreate});
}

// A file the user cannot read, and a link that leads nowhere, are still
// there: the check must not create (truncating) and then remove them.
TEST_F(FileNameDialogTest, UnreadableFileAndDanglingLinkCountAsExisting) {
    writeBytes("locked.txt", "private\n");
    std::filesystem::permissions("locked.txt", std::filesystem::perms::none);
    // A lookup that follows the link would find no file, so the link itself has to be looked at.
    ASSERT_EQ(::symlink("missing-target.txt", "link.txt"), 0);
    for (const std::string typed : {"locked.txt", "link.txt"}) {
        SCOPED_TRACE(typed);
        notices.clear();
        notices.script({cmCancel});
        screen.resetDry();
        pushTypeName(typed);
        screen.pushKey(kbEnter);
        std::string name;
        EXPECT_EQ(run(name), cmCancel);
        EXPECT_EQ(notices.texts(), std::vector<std::string>{replaceQuestion(typed)});
    }
    // The permissions go back first, or the test itself could not read the file to compare it.
    std::filesystem::permissions("locked.txt", std::filesystem::perms::owner_all);
    EXPECT_EQ(fileBytes("locked.txt"), "private\n");
    EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
    // Creating a file through the link would have made its target appear under this name.
    EXPECT_FALSE(std::filesystem::exists("missing-target.txt"));
}

TEST_F(FileNameDialogTest, EscapeAndCancelButtonAbandon) {
    for (bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "Cancel button" : "Esc");
        screen.resetDry();
        pushTypeName("report.txt");
        if (byButton)
            pushAlt('c');
        else
            screen.pushKey(kbEsc);
        std::string name;
        EXPECT_EQ(run(name), cmCancel);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_EQ(name, "");
    }
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(FileNameDialogTest, F1ShowsTheDialogsHelpTopic) {
    // The file holds the topic of this dialog and the index, so showing the wrong one of the two
    // would be noticed.
    writeHelp({hcReportFileName, hcHelpIndex});
    unsigned short shown = 0;
    screen.pushKey(kbF1);
    screen.pushCall([&] { shown = helpContextShown(); });
    screen.pushKey(kbEsc);  // the help window
    screen.pushKey(kbEsc);  // the dialog
    std::string name;
    EXPECT_EQ(run(name), cmCancel);
    EXPECT_EQ(shown, hcReportFileName);
    // The second Esc closed the dialog, so the cmCancel above does not come from a script that ran
    // out.
    EXPECT_FALSE(screen.ranDry());
}

TEST_F(FileNameDialogTest, AskedOnlyWhenTheFileDestinationIsOn) {
    unsigned short options[3] = {1, 1, 0};
    std::string name = "left over";
    // With the file destination off the answer is cmOK at once, and the left-over name is cleared
    // so that no file is written by mistake.
    EXPECT_EQ(askReportFileName(desk(), options, name), cmOK);
    EXPECT_EQ(name, "");
    EXPECT_EQ(screen.pending(), 0u);
    EXPECT_FALSE(screen.ranDry()) << "no dialog ran";

    options[destFile] = 1;
    pushTypeName("season.txt");
    screen.pushKey(kbEnter);
    EXPECT_EQ(askReportFileName(desk(), options, name), cmOK);
    EXPECT_EQ(name, "season.txt");
}

}  // namespace
