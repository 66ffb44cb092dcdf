#include "ui/controls/ratingDialog.h"

#include <memory>

#include "core/settings/reportMgr.h"
#include "tui/button.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "ui/controls/numInputLine.h"
#include "ui/dialogBuild.h"
#include "ui/programSeason.h"
#include "ui/showResult.h"

namespace {

struct weightField {
    int y;       // row of the field and its label
    int labelX;  // the label ends at column 23, before the field
    int maxLen;  // 2 for a one-digit weight, 3 when a minus sign comes too
    int minValue;
    int maxValue;
    const char* label;
};

// In weight order: the order of the data record and of Tab.
constexpr weightField weightFields[ratingRecord::count] = {
    {2, 9, 2, 0, 9, "3 Point Made:"},
    {3, 7, 3, -9, 0, "3 Point Missed:"},
    {4, 9, 2, 0, 9, "2 Point Made:"},
    {5, 7, 3, -9, 0, "2 Point Missed:"},
    {6, 6, 2, 0, 9, "Free Throw Made:"},
    {7, 4, 3, -9, 0, "Free Throw Missed:"},
    {8, 5, 2, 0, 9, "Per Point Scored:"},
    {9, 3, 2, 0, 9, "Offensive Rebounds:"},
    {10, 3, 2, 0, 9, "Defensive Rebounds:"},
    {11, 10, 2, 0, 9, "Per Rebound:"},
    {12, 16, 3, -9, 0, "Fouls:"},
    {13, 14, 2, 0, 9, "Assists:"},
    {14, 15, 2, 0, 9, "Steals:"},
    {15, 12, 3, -9, 0, "Turnovers:"},
    {16, 8, 2, 0, 9, "Blocked Shots:"},
    {17, 8, 2, 0, 9, "Charges Taken:"},
    {18, 7, 3, -9, 0, "Points Against:"},
};

}  // namespace

unsigned short getRating(TDeskTop* deskTop) {
    std::unique_ptr<TDialog> d;
    TNumInputLine* first = nullptr;
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(18, 1, 62, 22), "Enter Rating Values");
        for (const weightField& f : weightFields) {
            auto* field = d->insert(std::make_unique<TNumInputLine>(TRect(24, f.y, 29, f.y + 1), f.maxLen,
                                                                    f.minValue, f.maxValue));
            d->insert(std::make_unique<TLabel>(TRect(f.labelX, f.y, 23, f.y + 1), f.label, field));
            if (first == nullptr) first = field;
        }
        // Neither button is the default: Enter in a field must not end the
        // dialog by accident.
        d->insert(std::make_unique<TButton>(TRect(30, 7, 40, 9), "~O~K", cmOK, bfNormal));
        d->insert(std::make_unique<TButton>(TRect(30, 12, 40, 14), "~C~ancel", cmCancel, bfNormal));
    });
    if (!built) return cmOK;

    int stored[ratingRecord::count];
    rptMgr->rteRec.getRatingRecord(stored);
    short weights[ratingRecord::count];
    for (int i = 0; i < ratingRecord::count; ++i) weights[i] = static_cast<short>(stored[i]);

    d->setData(weights);
    first->select();
    d->helpCtx = hcRatingDialog;
    const unsigned short command = deskTop->execView(d.get());
    if (command != cmCancel) {
        d->getData(weights);
        int typed[ratingRecord::count];
        for (int i = 0; i < ratingRecord::count; ++i) typed[i] = weights[i];
        ratingRecord rec;
        rec.setRatingRecord(typed);
        shown(rptMgr->setRteRec(&rec));
    }
    return command;
}
