#include "ui/reports/reportCommand.h"

#include "ui/showResult.h"

#include <cstring>
#include <memory>

#include "base/notice.h"
#include "core/delivery/reportDelivery.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "ui/controls/fileNameDialog.h"
#include "ui/reports/msg.h"

unsigned short askReportFileName(TDeskTop* owner, std::span<const unsigned short> options,
                                 std::string& fileName) {
    fileName.clear();
    if (options.size() <= destFile || options[destFile] != 1) return cmOK;
    return getFileName(owner, fileName);
}

unsigned short runReportOptions(TDeskTop* owner, TDialog& dialog, TView* destinations, void* record) {
    destinations->select();
    unsigned short command = owner->execView(&dialog);
    while (command != cmCancel) {
        dialog.getData(record);
        unsigned short chosen = 0;
        std::memcpy(&chosen, record, sizeof chosen);
        if (chosen != 0) break;
        messageBox(noDestinationMessage, mfInformation | mfOKButton);
        destinations->select();
        command = owner->execView(&dialog);
    }
    return command;
}

namespace {

// Takes the notice off the desktop however the maker leaves.
class noticeOnDesk {
public:
    explicit noticeOnDesk(TDeskTop* owner)
        : owner_(owner), notice_(owner->insert(std::make_unique<msg>(TRect(25, 10, 54, 14)))) {}
    ~noticeOnDesk() { owner_->destroy(notice_); }
    noticeOnDesk(const noticeOnDesk&) = delete;
    noticeOnDesk& operator=(const noticeOnDesk&) = delete;

private:
    TDeskTop* owner_;
    msg* notice_;
};

}  // namespace

int makeWithNotice(TDeskTop* owner, const std::function<opResult(const noticePresenter&)>& make) {
    const noticeOnDesk notice(owner);
    return make(showNotice).status();
}
