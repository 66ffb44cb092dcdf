/*
 * Runs a small dialog with a date field from scripted keys and commands, and checks which texts
 * let it close with OK. Each test builds the dialog, queues its input on screen and only then
 * calls run, which returns the closing command. Refusals show up as recorded notices. The dialog
 * owns its controls, so the pointers from makeDialog are good only until the next makeDialog call.
 */
#include "ui/controls/dateInputLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tests/support/noticeRecorder.h"
#include "tui/button.h"

namespace {

const std::string invalidDate = "Invalid date.  Please reenter.";

class DateInputLineTest : public ControlHarness {
protected:
    // A game-like dialog: the date field, then a text field, then OK.
    TDateInputLine* makeDialog() {
        dialog = std::make_unique<TDialog>(TRect(10, 5, 60, 15), "Game");
        TDateInputLine* date = dialog->insert(std::make_unique<TDateInputLine>(TRect(20, 4, 31, 5), 9));
        other = dialog->insert(std::make_unique<TInputLine>(TRect(20, 6, 40, 7), 31));
        dialog->insert(std::make_unique<TButton>(TRect(10, 8, 20, 10), "~O~K", cmOK, bfDefault));
        // Selected after all inserts, so that typed text goes to the date field first.
        date->select();
        return date;
    }

    NoticeRecorder notices;
    std::unique_ptr<TDialog> dialog;
    TInputLine* other = nullptr;
};

TEST_F(DateInputLineTest, OkIsAcceptedOnlyForAValidDate) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"1/5/94", true},   {"12/31/99", true},  {"01/05/00", true}, {"2/29/96", true},
        {"1/32/94", false}, {"13/1/94", false},  {"2/30/94", false}, {"", false},
        {"1/5", false},     {"Jan 5 94", false}, {"0/5/94", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        notices.clear();
        // Clears the dry mark of the round before; otherwise ranDry below could report an earlier
        // refusal.
        screen.resetDry();
        TDateInputLine* date = makeDialog();
        screen.pushText(c.typed);
        screen.pushKey(kbEnter);
        const unsigned short command = run(dialog.get());
        if (c.accepted) {
            EXPECT_EQ(command, cmOK);
            EXPECT_TRUE(notices.notices().empty());
        } else {
            EXPECT_TRUE(screen.ranDry());  // still open when the script ended
            EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{invalidDate, mfError | mfOKButton}}));
        }
        // The text is what was typed (at most eight characters fit).
        EXPECT_EQ(date->data, std::string(c.typed).substr(0, 8));
    }
}

TEST_F(DateInputLineTest, RefusalFocusesTheDateFieldAndSelectsItsText) {
    TDateInputLine* date = makeDialog();
    date->setText("1/32/94");
    other->select();
    TView* focused = nullptr;
    int selStart = -1, selEnd = -1;
    screen.pushCommand(cmOK);
    // Read while the dialog is still open, because the typing that follows changes both the text
    // and its selection.
    screen.pushCall([&] {
        focused = dialog->current;
        selStart = date->selStart;
        selEnd = date->selEnd;
    });
    // The refused text is selected as a whole (0 to 7 for "1/32/94"), so this typing replaces it.
    screen.pushText("1/5/94");
    screen.pushCommand(cmOK);
    EXPECT_EQ(run(dialog.get()), cmOK);
    EXPECT_EQ(focused, date);
    EXPECT_EQ(selStart, 0);
    EXPECT_EQ(selEnd, 7);
    EXPECT_EQ(notices.texts(), std::vector<std::string>{invalidDate});
    char rec[64] = {};
    // getData writes into rec, so the record size is checked first and a misfit ends the test.
    ASSERT_LE(date->dataSize(), sizeof rec);
    date->getData(rec);
    EXPECT_STREQ(rec, "1/5/94");
}

TEST_F(DateInputLineTest, CancelAndTheValidityProbeAcceptAnyText) {
    TDateInputLine* date = makeDialog();
    date->setText("x");
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(dialog.get()), cmCancel);
    // A script that runs out also ends the dialog with cmCancel; this shows that Esc did it.
    EXPECT_FALSE(screen.ranDry());
    EXPECT_TRUE(date->valid(cmValid));
    EXPECT_TRUE(notices.notices().empty());
}

}  // namespace
