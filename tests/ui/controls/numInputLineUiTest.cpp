/*
 * Checks the number field: which characters it takes, how its text becomes a 16-bit record, and
 * when it stops a dialog from closing. Tests put text in by setText, a record or scripted typing,
 * queue a command and run the dialog, which asks its fields in insertion order. A field checks
 * characters first and the range second, and a refusal leaves one notice, the focus and the
 * selection on that field. Storing does not depend on the check, so refused text still yields a
 * value.
 */
#include "ui/controls/numInputLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tests/support/noticeRecorder.h"
#include "tui/button.h"
#include "tui/label.h"

namespace {

const std::string notNumeric = "Number must contain numeric characters only.";

TEST(IsNum, TakesTheDigitsAndTheMinusSignOnly) {
    for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(isnum(c), 1) << c;
    EXPECT_EQ(isnum('-'), 1);
    // The length 9 is given so that the zero character at the end is tested too. The signs / and :
    // are the neighbours of 0 and 9 in ASCII and would catch a range that is one too wide.
    for (char c : std::string(" +./:aZ\t\0", 9)) EXPECT_EQ(isnum(c), 0) << static_cast<int>(c);
    // Where char is signed this value is negative, so isnum must cope with arguments below zero.
    EXPECT_EQ(isnum(static_cast<char>(0xC3)), 0);  // first byte of a letter beyond ASCII
}

class NumInputLineTest : public ControlHarness {
protected:
    // A dialog with a plain text line first, then the number field, then OK
    // and Cancel; the number field has the focus.
    TNumInputLine* makeDialog(int maxLen, int minValue, int maxValue) {
        dialog = std::make_unique<TDialog>(TRect(10, 5, 60, 15), "Numbers");
        other = dialog->insert(std::make_unique<TInputLine>(TRect(12, 2, 30, 3), 11));
        TNumInputLine* field =
            dialog->insert(std::make_unique<TNumInputLine>(TRect(12, 4, 18, 5), maxLen, minValue, maxValue));
        // The label is given the field it belongs to, so the field has to be inserted first.
        dialog->insert(std::make_unique<TLabel>(TRect(2, 4, 11, 5), "~V~alue:", field));
        dialog->insert(std::make_unique<TButton>(TRect(10, 7, 20, 9), "~O~K", cmOK, bfDefault));
        dialog->insert(std::make_unique<TButton>(TRect(24, 7, 34, 9), "~C~ancel", cmCancel, bfNormal));
        field->select();
        return field;
    }
    // Loads value through the data record and checks the record size.
    static void load(TNumInputLine* field, short value) {
        // The record must be exactly a short, because setData and getData work on the address of
        // one.
        ASSERT_EQ(field->dataSize(), 2u);
        field->setData(&value);
    }
    static short stored(TNumInputLine* field) {
        // Starts with a value that no case expects, so a getData that writes nothing is noticed.
        short v = 12345;
        field->getData(&v);
        return v;
    }

    NoticeRecorder notices;
    std::unique_ptr<TDialog> dialog;
    TInputLine* other = nullptr;
};

TEST_F(NumInputLineTest, RecordHoldsTheTextsValueIn16Bits) {
    struct Case {
        const char* text;
        short value;
    };
    // Reading skips leading blanks, takes one sign and stops at the first character that is no
    // digit: "1-2" gives 1 and "--5" gives 0. Larger numbers wrap at 65536: 40000 becomes -25536
    // and 70000 becomes 4464.
    const std::vector<Case> cases = {
        {"", 0},     {"-", 0},         {"7", 7},           {"007", 7},        {"1-2", 1},
        {"12a", 12}, {"  42", 42},     {"-9", -9},         {"+5", 5},         {"a5", 0},
        {"--5", 0},  {"32767", 32767}, {"-32768", -32768}, {"40000", -25536}, {"70000", 4464},
    };
    TNumInputLine* field = makeDialog(8, -32768, 32767);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set directly, without typing or a check, so texts that OK would refuse can be converted
        // as well.
        field->data = c.text;
        EXPECT_EQ(field->value(), c.value);
        EXPECT_EQ(stored(field), c.value);
    }
}

TEST_F(NumInputLineTest, LoadingARecordShowsTheNumberAllSelected) {
    TNumInputLine* field = makeDialog(4, -9, 300);
    for (short v : {0, 7, -9, 300}) {
        SCOPED_TRACE(v);
        load(field, v);
        EXPECT_EQ(field->data, std::to_string(v));
        EXPECT_EQ(field->selStart, 0);
        EXPECT_EQ(field->selEnd, field->length());
    }
    // Typing replaces the loaded number.
    load(field, 45);
    // The loaded 45 is selected as a whole, so the result is "6" and not "456" or "645".
    screen.pushText("6");
    run(dialog.get());
    EXPECT_EQ(field->data, "6");
}

TEST_F(NumInputLineTest, OkIsAcceptedOrRefusedByTheText) {
    struct Case {
        const char* name;
        int maxLen, minValue, maxValue;
        const char* typed;
        const char* message;  // null: accepted
        const char* textAfter;
        short value;
    };
    // "12a" has the value 12, which is in range, yet it gets the message about characters, as that
    // check comes first. A minus sign passes it anywhere, so "1-2" is accepted as 1. Empty text is
    // the only one that acceptance changes, to "0".
    const std::vector<Case> cases = {
        {"lone minus sign in a one-character field", 2, 0, 9, "-", nullptr, "-", 0},
        {"only one character fits", 2, 0, 9, "78", nullptr, "7", 7},
        {"empty is taken as 0 and shows 0", 4, 0, 99, "", nullptr, "0", 0},
        {"a minus sign inside passes the character check", 4, 0, 99, "1-2", nullptr, "1-2", 1},
        {"the upper limit", 4, 0, 300, "300", nullptr, "300", 300},
        {"the lower limit of a negative range", 3, -9, 0, "-9", nullptr, "-9", -9},
        {"a letter", 4, 0, 99, "12a", notNumeric.c_str(), "12a", 12},
        {"a leading blank", 4, 0, 99, " 5", notNumeric.c_str(), " 5", 5},
        {"a plus sign", 4, 0, 99, "+5", notNumeric.c_str(), "+5", 5},
        {"above the range", 4, 0, 99, "150", "Number must be from 0 to 99.", "150", 150},
        {"a positive weight in a negative range", 3, -9, 0, "5", "Number must be from -9 to 0.", "5", 5},
        {"a negative number in a positive range", 3, 0, 9, "-1", "Number must be from 0 to 9.", "-1", -1},
        {"just above the limit", 4, 0, 300, "301", "Number must be from 0 to 300.", "301", 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        screen.resetDry();
        TNumInputLine* field = makeDialog(c.maxLen, c.minValue, c.maxValue);
        load(field, 4);
        // Removes the loaded 4, so the case with nothing typed really starts from an empty field.
        screen.pushKey(kbCtrlY);
        screen.pushText(c.typed);
        screen.pushKey(kbEnter);
        bool openAfterOk = false;
        // Runs after Enter has been handled: a refused dialog must still be the top view at that
        // point.
        screen.pushCall([&] { openAfterOk = TView::topView() == dialog.get(); });
        const unsigned short command = run(dialog.get());
        EXPECT_EQ(field->data, c.textAfter);
        // The value follows the text even after a refusal: "150" is stored as 150 although the
        // limit is 99.
        EXPECT_EQ(stored(field), c.value);
        if (c.message == nullptr) {
            EXPECT_EQ(command, cmOK);
            EXPECT_TRUE(notices.notices().empty());
            EXPECT_FALSE(screen.ranDry());
        } else {
            EXPECT_TRUE(openAfterOk);
            EXPECT_EQ(notices.notices(), (std::vector<RecordedNotice>{{c.message, mfError | mfOKButton}}));
            EXPECT_EQ(command, cmCancel);  // the script ran dry with the dialog still open
        }
    }
}

TEST_F(NumInputLineTest, EmptyFieldShowsZeroOnTheScreenAfterOk) {
    // A later field refuses, so the dialog stays open to be looked at.
    TNumInputLine* field = makeDialog(4, 0, 99);
    // Inserted after field, so it is asked later: field has already turned its empty text into "0"
    // when this one refuses.
    auto* later = dialog->insert(std::make_unique<TNumInputLine>(TRect(20, 4, 26, 5), 4, 0, 99));
    field->setText("");
    later->setText("x");
    field->select();
    std::string shown;
    screen.pushCommand(cmOK);
    screen.pushCall([&] { shown = textAt(dialog.get(), 12, 4, 6); });
    run(dialog.get());
    // The field is six cells wide and shows its text after one blank cell, so "0" stands in the
    // second.
    EXPECT_EQ(shown, " 0    ");
    EXPECT_EQ(field->data, "0");
}

TEST_F(NumInputLineTest, RefusingFieldTakesTheFocusAndSelectsItsText) {
    TNumInputLine* field = makeDialog(4, 0, 99);
    field->setText("12a");
    other->select();  // the user is in another control when OK is pressed
    struct Seen {
        TView* current;
        int selStart, selEnd;
        std::string text;
    } seen{};
    screen.pushCommand(cmOK);
    // Taken between the two OK commands, because the typing that follows changes the selection and
    // the text.
    screen.pushCall([&] { seen = {dialog->current, field->selStart, field->selEnd, field->data}; });
    // Typing now replaces the refused text; the second OK closes.
    screen.pushText("12");
    screen.pushCommand(cmOK);
    EXPECT_EQ(run(dialog.get()), cmOK);
    EXPECT_EQ(seen.current, field);
    EXPECT_EQ(seen.selStart, 0);
    EXPECT_EQ(seen.selEnd, 3);
    EXPECT_EQ(seen.text, "12a");
    // A single notice shows that the second OK passed without complaint.
    EXPECT_EQ(notices.texts(), std::vector<std::string>{notNumeric});
    EXPECT_EQ(stored(field), 12);
}

TEST_F(NumInputLineTest, FirstRefusingFieldInInsertionOrderStopsTheDialog) {
    dialog = std::make_unique<TDialog>(TRect(10, 5, 60, 15), "Numbers");
    auto* a = dialog->insert(std::make_unique<TNumInputLine>(TRect(2, 2, 8, 3), 4, 0, 99));
    auto* b = dialog->insert(std::make_unique<TNumInputLine>(TRect(2, 3, 8, 4), 4, 0, 99));
    auto* c = dialog->insert(std::make_unique<TNumInputLine>(TRect(2, 4, 8, 5), 4, 0, 99));
    a->setText("5");
    // Out of range here and not numeric in c, so the message tells which field was asked first.
    // Field c has the focus at the start, which shows that the order does not begin at the focused
    // control.
    b->setText("500");
    c->setText("x");
    c->select();
    TView* focusedAfter = nullptr;
    screen.pushCommand(cmOK);
    screen.pushCall([&] { focusedAfter = dialog->current; });
    run(dialog.get());
    EXPECT_EQ(focusedAfter, b);
    // The check ends at the first refusal; c never gets to show its own message.
    EXPECT_EQ(notices.texts(), std::vector<std::string>{"Number must be from 0 to 99."});
}

TEST_F(NumInputLineTest, CancelAndTheValidityProbeNeverCheck) {
    struct Case {
        const char* name;
        bool button;  // the Cancel button rather than Esc
    };
    const std::vector<Case> cases = {{"Esc", false}, {"the Cancel button", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.resetDry();
        TNumInputLine* field = makeDialog(4, 0, 99);
        field->setText("x");
        if (c.button)
            pushAlt('c');
        else
            screen.pushKey(kbEsc);
        EXPECT_EQ(run(dialog.get()), cmCancel);
        EXPECT_FALSE(screen.ranDry());
        EXPECT_TRUE(notices.notices().empty());
        EXPECT_EQ(field->data, "x");
    }
    TNumInputLine* field = makeDialog(4, 0, 99);
    field->setText("");
    EXPECT_TRUE(field->valid(cmValid));
    // The empty text stays empty: cmValid only asks, and does not fill in the 0 that OK would.
    EXPECT_EQ(field->data, "");
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(NumInputLineTest, EveryOtherCommandChecksTheText) {
    // A dialog may close with a command of its own (a Skip button): the
    // field is checked as for OK.
    constexpr unsigned short cmSkipLike = 300;
    TNumInputLine* field = makeDialog(4, 0, 99);
    field->setText("x");
    // The field is asked directly, without running the dialog; the message is recorded all the
    // same.
    EXPECT_FALSE(field->valid(cmSkipLike));
    EXPECT_EQ(notices.texts(), std::vector<std::string>{notNumeric});
}

}  // namespace
