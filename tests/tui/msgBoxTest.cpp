/*
 * Shows real message boxes on a headless screen and checks their answers, their layout and their
 * colours, also when a box opens on top of a running dialog. messageBox returns only when the box
 * has been answered, so a test queues everything beforehand: first the call that reads the screen,
 * then the input that closes the box. The rows read that way are compared after messageBox has
 * returned. A last test covers the answers given when there is no desktop to show a box on.
 */
#include "tui/msgBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/notice.h"
#include "tests/support/controlHarness.h"
#include "tests/support/noticeRecorder.h"
#include "tui/inputLine.h"

namespace {

// A row inside the box's frame: text followed by blanks to 38 cells.
std::string inside(const std::string& text) { return text + std::string(38 - text.size(), ' '); }

// Installs the message box handler for the length of one test and then puts back the one it found,
// so that other tests in the same program are not affected.
class MsgBoxTest : public ControlHarness {
protected:
    // Setting nullptr is the way to get hold of the old handler. It must happen before
    // installMessageBox, or the handler saved would be the new one.
    MsgBoxTest() : previous_(setMessageBoxHandler(nullptr)) { installMessageBox(); }
    ~MsgBoxTest() override { setMessageBoxHandler(previous_); }

    // The box as drawn, read while it is up: the box is 40 wide and centred
    // on the 80 x 23 desktop, which starts on screen row 1. `box` holds the
    // rows inside the frame (38 cells each), `titleRow` the top row.
    void captureBox(int height) {
        // The height is captured by value because the call runs later, when captureBox has long
        // returned.
        screen.pushCall([this, height] {
            box.clear();
            // A height of 9 gives 1 + 14 / 2 = 8, so the frame is on rows 8 and 16 with seven rows
            // between. A height of 12 gives 1 + 11 / 2 = 6, the half row being dropped, with ten
            // rows between.
            const int top = 1 + (23 - height) / 2;
            titleRow = screen.text(20, top, 40);
            // Starts at column 21 and takes 38 cells, which leaves out the frame on both sides.
            for (int y = top + 1; y < top + height - 1; ++y) box.push_back(screen.text(21, y, 38));
        });
    }

    std::string titleRow;
    std::vector<std::string> box;

private:
    MessageBoxHandler previous_;
};

TEST_F(MsgBoxTest, ButtonsAnswersAndTitles) {
    struct Case {
        const char* name;
        unsigned short flags;
        std::vector<TEvent> input;
        unsigned short answer;
        const char* title;
        const char* buttonRow;  // the first button row inside the frame
    };
    // Enter takes the first button of the row. Esc answers cmCancel even where only Yes and No are
    // offered. The half block after a button is part of its shadow, so the strings fix both the
    // place and the width of the buttons.
    const std::vector<Case> cases = {
        {"error with OK: Enter",
         mfError | mfOKButton,
         {TEvent::key(kbEnter)},
         cmOK,
         "Error",
         "                 OK    \u2584              "},
        {"warning with OK and Cancel: Enter takes OK",
         mfWarning | mfOKCancel,
         {TEvent::key(kbEnter)},
         cmOK,
         "Warning",
         "           OK    \u2584   Cancel  \u2584        "},
        {"warning with OK and Cancel: Esc cancels",
         mfWarning | mfOKCancel,
         {TEvent::key(kbEsc)},
         cmCancel,
         "Warning",
         "           OK    \u2584   Cancel  \u2584        "},
        {"Yes, No, Cancel: Enter takes Yes",
         mfWarning | mfYesNoCancel,
         {TEvent::key(kbEnter)},
         cmYes,
         "Warning",
         "     Yes   \u2584     No    \u2584   Cancel  \u2584  "},
        {"Yes, No, Cancel: Alt+N",
         mfWarning | mfYesNoCancel,
         {TEvent::key(kbAltN)},
         cmNo,
         "Warning",
         "     Yes   \u2584     No    \u2584   Cancel  \u2584  "},
        {"Yes, No, Cancel: the bare letter",
         mfWarning | mfYesNoCancel,
         {TEvent::character(U'c')},
         cmCancel,
         "Warning",
         "     Yes   \u2584     No    \u2584   Cancel  \u2584  "},
        {"Yes, No, Cancel: Tab to No and Space",
         mfWarning | mfYesNoCancel,
         {TEvent::key(kbTab), TEvent::character(U' ')},
         cmNo,
         "Warning",
         "     Yes   \u2584     No    \u2584   Cancel  \u2584  "},
        {"information",
         mfInformation | mfOKButton,
         {TEvent::key(kbEnter)},
         cmOK,
         "Information",
         "                 OK    \u2584              "},
        {"confirmation with Yes and No",
         mfConfirmation | mfYesButton | mfNoButton,
         {TEvent::key(kbEsc)},
         cmCancel,
         "Confirm",
         "           Yes   \u2584     No    \u2584        "},
        {"no button asked for gives OK",
         mfInformation,
         {TEvent::key(kbEnter)},
         cmOK,
         "Information",
         "                 OK    \u2584              "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be queued before the input: once the box is answered there is nothing left to
        // read.
        captureBox(9);
        for (const TEvent& e : c.input) screen.pushEvent(e);
        EXPECT_EQ(messageBox("Short text.", c.flags), c.answer);
        // The box must have been answered by the queued input, not by the script running out.
        EXPECT_FALSE(screen.ranDry());
        // Nine rows less the two of the frame. A wrong capture stops the test before the rows are
        // indexed.
        ASSERT_EQ(box.size(), 7u);
        EXPECT_NE(titleRow.find(std::string(" ") + c.title + " "), std::string::npos) << titleRow;
        // Inside the frame: the text from the second row, the buttons on
        // the last two.
        EXPECT_EQ(box[1], inside("  Short text."));
        // Row 5 holds the captions; row 6, below it, has only the shadow.
        EXPECT_EQ(box[5], c.buttonRow);
        screen.resetDry();
    }
}

TEST_F(MsgBoxTest, TextWrapsAndALongTextGrowsTheBox) {
    captureBox(9);
    screen.pushKey(kbEnter);
    messageBox("There are no teams in this directory.  Change directories or add a new team.",
               mfInformation | mfOKButton);
    // The first line has 26 characters, and " directory." would make it 37, over the limit of 35.
    // The second has 33, and " add" would again make 37. The double blank inside a line is kept.
    const std::vector<std::string> expected = {
        inside(""),
        inside("  There are no teams in this"),
        inside("  directory.  Change directories or"),
        inside("  add a new team."),
        inside(""),
        "                 OK    \u2584              ",
        "               \u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580\u2580              ",
    };
    EXPECT_EQ(box, expected);

    // The text has 35 columns, 3 to 37 of the box: a line of exactly 35
    // characters is not broken.
    captureBox(9);
    screen.pushKey(kbEnter);
    messageBox("A zero to zero game score cannot be entered.", mfError | mfOKButton);
    ASSERT_EQ(box.size(), 7u);
    EXPECT_EQ(box[1], inside("  A zero to zero game score cannot be"));
    EXPECT_EQ(box[2], inside("  entered."));

    // Six lines of text: the box is three rows taller than usual.
    captureBox(12);
    screen.pushKey(kbEnter);
    // Each newline starts a new row, however short the text before it.
    messageBox("one\ntwo\nthree\nfour\nfive\nsix", mfError | mfOKButton);
    ASSERT_EQ(box.size(), 10u);
    EXPECT_EQ(box[1], inside("  one"));
    EXPECT_EQ(box[6], inside("  six"));
    // One blank row stays between text and buttons. Six rows of text, this one, the blank at the
    // top, two button rows and two of frame make 12.
    EXPECT_EQ(box[7], inside(""));
    EXPECT_EQ(box[8], "                 OK    \u2584              ");
}

TEST_F(MsgBoxTest, ColoursComeFromTheDialogPalette) {
    unsigned char text = 0, button = 0;
    const int top = 1 + (23 - 9) / 2;
    // The colours are read while the box is up; after the answer these cells no longer belong to
    // it.
    screen.pushCall([&] {
        // Column 23 is the third cell inside the frame, where the text begins after two blanks.
        text = screen.attrAt(23, top + 2);
        button = screen.attrAt(36, top + 6);  // 'K' of the default (focused) OK
    });
    screen.pushKey(kbEnter);
    messageBox("Short text.", mfError | mfOKButton);
    EXPECT_EQ(text, dialogAttr(6));
    EXPECT_EQ(button, dialogAttr(12));
}

// A field that refuses the first OK with a message, as the number fields do.
class RefusingLine : public TInputLine {
public:
    using TInputLine::TInputLine;
    // Opens a second modal loop from inside the closing check of the dialog. Commands other than
    // cmOK pass at once, so a cancel is never held up.
    bool valid(unsigned short command) override {
        if (command != cmOK || refused) return true;
        // Set before the box is shown, so the refusal happens once and the next cmOK goes through.
        refused = true;
        messageBox("Number must be from 0 to 99.", mfError | mfOKButton);
        return false;
    }
    bool refused = false;
};

// The first cmOK is refused with a box, the box is closed, the number is retyped and the second
// cmOK ends the dialog.
TEST_F(MsgBoxTest, BoxOverARunningDialog) {
    auto d = std::make_unique<TDialog>(TRect(20, 6, 60, 14), "Enter Stats");
    auto* line = d->insert(std::make_unique<RefusingLine>(TRect(4, 3, 9, 4), 3));
    d->selectNext(false);
    screen.pushText("150");
    screen.pushKey(kbEnter);  // no default button: nothing
    screen.pushCommand(cmOK);
    // Queued after the cmOK, so it is the loop of the message box that runs it, with the box on
    // screen.
    captureBox(9);
    screen.pushKey(kbEnter);  // closes the box; the dialog stays
    // Closing the box must give the focus back to the field, or the "9" typed next would be lost.
    screen.pushCall([&] { EXPECT_EQ(d->current, line); });
    screen.pushText("9");
    screen.pushCommand(cmOK);
    EXPECT_EQ(run(d.get()), cmOK);
    ASSERT_EQ(box.size(), 7u);
    EXPECT_EQ(box[1], inside("  Number must be from 0 to 99."));
    // The "9" replaced the old "150" instead of being added to it.
    EXPECT_EQ(line->data, "9");
}

// Uses no fixture, because there must be no application and so no desktop. The answer is then
// cmCancel if Cancel is among the buttons, and cmOK for a lone OK.
TEST(MsgBoxWithoutDesktop, AnswersWithoutShowing) {
    ASSERT_EQ(TProgram::deskTop, nullptr);
    EXPECT_EQ(showMessageBox("Nobody sees this.", mfWarning | mfOKCancel), cmCancel);
    EXPECT_EQ(showMessageBox("Nobody sees this.", mfInformation | mfOKButton), cmOK);
}

}  // namespace
