#include "ui/controls/fileNameDialog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "base/notice.h"
#include "tui/button.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/fileInputLine.h"
#include "tui/inputLine.h"
#include "tui/label.h"

namespace {

// Room for 79 characters, as the name buffer of the report commands.
constexpr int nameLength = 80;

const char* const cannotCreateMessage = "Unable to create file.  Illegal file name or disk problem.";

enum class nameKind { missing, directory, present };

// What the name stands for now. A link counts as present even when it
// leads nowhere: creating and removing a file through it would take the
// link away. A file that exists but cannot be read is present too, so that
// the check never truncates (and then removes) a file of the user's.
nameKind kindOf(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return nameKind::missing;
    if (S_ISDIR(st.st_mode)) return nameKind::directory;
    if (S_ISLNK(st.st_mode)) {
        struct stat target {};
        if (::stat(name.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return nameKind::directory;
    }
    return nameKind::present;
}

// Creates the file and removes it again; false when it cannot be created.
// It is created only when no file of that name exists, never truncated.
bool canCreate(const std::string& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

std::string nameOf(TDialog& d) {
    std::vector<char> record(d.dataSize() + 1, '\0');
    d.getData(record.data());
    return std::string(record.data());
}

}  // namespace

unsigned short getFileName(TDeskTop* owner, std::string& name) {
    name.clear();
    auto d = std::make_unique<TDialog>(TRect(21, 6, 61, 14), "Report File Name");
    auto* ok = d->insert(std::make_unique<TButton>(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal));
    auto* line = d->insert(std::make_unique<TFileInputLine>(TRect(4, 3, 36, 4), nameLength));
    d->insert(std::make_unique<TLabel>(TRect(4, 2, 24, 3), "File Name", line));
    std::vector<char> empty(d->dataSize() + 1, '\0');
    d->setData(empty.data());
    d->helpCtx = hcReportFileName;
    // The first control inserted has the focus, as in every dialog that
    // does not name another.
    ok->select();

    unsigned short result = owner->execView(d.get());
    while (result != cmCancel) {
        name = nameOf(*d);
        if (name.empty()) break;
        const nameKind kind = kindOf(name);
        if (kind == nameKind::present) {
            const unsigned short answer = messageBox(
                "The file name \"" + name + "\" already exists.  Replace?", mfWarning | mfYesNoCancel);
            if (answer == cmYes) {
                result = cmYes;
                break;
            }
            if (answer == cmNo) {
                result = owner->execView(d.get());
                continue;
            }
            result = cmCancel;
            break;
        }
        if (kind == nameKind::missing && canCreate(name)) break;
        messageBox(cannotCreateMessage, mfError | mfOKButton);
        result = owner->execView(d.get());
    }
    if (result == cmCancel) name.clear();
    return result;
}
