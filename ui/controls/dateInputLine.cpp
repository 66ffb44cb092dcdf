/*
 * Holds back a closing command until validDate accepts the text, then leaves the final word to the
 * base class check.
 */
#include "ui/controls/dateInputLine.h"

#include "base/notice.h"
#include "core/games/entryRules.h"
#include "core/games/scheduleItem.h"

TDateInputLine::TDateInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {}

bool TDateInputLine::valid(unsigned short command) {
    if (command == cmCancel || command == cmValid) return TInputLine::valid(command);
    // validDate fills these in, but only its verdict matters here.
    int month = 0;
    int day = 0;
    int year = 0;
    if (!validDate(data, month, day, year)) {
        focus();
        messageBox(invalidDateMessage, mfError | mfOKButton);
        selectAll(true);
        return false;
    }
    return TInputLine::valid(command);
}
