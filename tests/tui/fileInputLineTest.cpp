/*
 * Runs a complete dialog around a file name line that also listens for broadcast file names. The
 * name is announced once while a button has the focus and once while the line has it, then edited
 * by keys and read back through the dialog's data record.
 */
#include "tui/fileInputLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/controlHarness.h"
#include "tui/button.h"
#include "tui/label.h"

namespace {

using FileInputLineTest = ControlHarness;

// The report file name dialog's shape.
TEST_F(FileInputLineTest, TypedNameAndAnnouncedName) {
    auto d = std::make_unique<TDialog>(TRect(21, 6, 61, 14), "Report File Name");
    d->insert(std::make_unique<TButton>(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal));
    auto* name = d->insert(std::make_unique<TFileInputLine>(TRect(4, 3, 36, 4), 80));
    d->insert(std::make_unique<TLabel>(TRect(4, 2, 24, 3), "File Name", name));
    EXPECT_EQ(name->dataSize(), inputLineDataSize(80));
    // One of the 80 places is kept back, leaving 79 for typed characters.
    EXPECT_EQ(name->maxChars(), 79);

    d->selectNext(false);  // OK has the focus
    const std::string announced = "GAME.TXT";
    const std::string ignored = "OTHER.TXT";
    screen.pushCall(
        [&] { message(d.get(), evBroadcast, cmFileFocused, const_cast<std::string*>(&announced)); });
    screen.pushKey(kbShiftTab);  // to the name line
    // While the line has the focus it keeps what the user works on.
    screen.pushCall(
        [&] { message(d.get(), evBroadcast, cmFileFocused, const_cast<std::string*>(&ignored)); });
    screen.pushKey(kbEnd);
    // Three deletions turn "GAME.TXT" into "GAME.", ready for the new extension. Had the second
    // broadcast been taken, the result would start with "OTHER".
    screen.pushKey(kbBack);
    screen.pushKey(kbBack);
    screen.pushKey(kbBack);
    screen.pushText("RPT");
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(d.get()), cmOK);
    // The filler 'x' makes sure that the terminating zero comes from getData(). The buttons store
    // nothing ahead of the name.
    std::vector<char> rec(d->dataSize(), 'x');
    d->getData(rec.data());
    EXPECT_STREQ(rec.data(), "GAME.RPT");
}

}  // namespace
