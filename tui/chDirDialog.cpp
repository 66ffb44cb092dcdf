/*
 * Builds and runs a dialog that browses directories and changes the process's current directory on
 * OK. The constructor creates the controls, and browse() keeps two of them in step: the tree gets
 * new rows through newDirectory(), then the name line gets the path. Moving through the tree
 * writes to the name line through the list's nameLine pointer, and typedDirectory() reads that
 * line back for both Chdir and OK. The working directory itself stays untouched until valid()
 * accepts cmOK.
 */
#include "tui/chDirDialog.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "base/notice.h"
#include "tui/button.h"
#include "tui/history.h"
#include "tui/inputLine.h"
#include "tui/label.h"
#include "tui/scrollBar.h"

namespace fs = std::filesystem;

namespace {

// Paths have no length limit of their own; this bounds only the typing.
constexpr int nameLength = 4096;

std::string indent(std::size_t depth) { return std::string(2 * depth, ' '); }

// Falls back to the root when the working directory cannot be read, for instance because it was
// removed. The error_code overload keeps that case from throwing.
fs::path currentDir() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    return ec ? fs::path("/") : p;
}

}  // namespace

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* aScrollBar) : TListBox(bounds, 1, aScrollBar) {}

fs::path TDirListBox::pathAt(int item) const {
    if (item < 0 || item >= static_cast<int>(paths_.size())) return fs::path();
    return paths_[static_cast<std::size_t>(item)];
}

void TDirListBox::focusItem(int item) {
    TListBox::focusItem(item);
    if (nameLine != nullptr && item >= 0 && item < static_cast<int>(paths_.size()))
        nameLine->setText(paths_[static_cast<std::size_t>(item)].string());
}

// Rebuilds the rows and the parallel paths_, where entry i of one belongs to entry i of the other.
// dir must be absolute, since its root takes depth 0 and the rows below use depth - 1. It must not
// refer to an element of paths_, which is cleared here while dir is still being read.
void TDirListBox::newDirectory(const fs::path& dir) {
    dir_ = dir;
    texts_.freeAll();
    paths_.clear();

    // The way down from the root.
    fs::path walked;
    std::size_t depth = 0;
    for (const fs::path& part : dir) {
        walked /= part;
        // A trailing slash makes the iteration end with an empty part, which must not become a
        // row.
        if (part.empty()) continue;
        std::string text;
        if (walked == walked.root_path())
            text = walked.string();
        else
            text = indent(depth - 1) + "\u2514\u2500" + part.string();
        texts_.insert(std::make_unique<std::string>(std::move(text)));
        paths_.push_back(walked);
        ++depth;
    }
    // The row of dir itself, the last one before the subdirectories. For /home/coach the rows are
    // "/", "home" and "coach", so current is 2 and depth is 3, which indents the subdirectories by
    // four spaces.
    const int current = static_cast<int>(paths_.size()) - 1;

    // The subdirectories, in name order.
    std::vector<std::string> names;
    std::error_code ec;
    // A directory that cannot be opened leaves just the path rows, with no message. Entries whose
    // type cannot be determined are skipped, while links to directories are listed because
    // is_directory follows them.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_directory(typeEc) || typeEc) continue;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        texts_.insert(std::make_unique<std::string>(indent(depth - 1) +
                                                    (last ? "\u2514\u2500" : "\u251C\u2500") + names[i]));
        paths_.push_back(dir / names[i]);
    }

    // Detached during the refill, so that a focusItem() call made on the way cannot overwrite the
    // name line.
    TInputLine* line = nameLine;
    nameLine = nullptr;  // the name line is set by the caller
    newList(&texts_);
    focusItemNum(current);
    nameLine = line;
}

TChDirDialog::TChDirDialog(unsigned short aOptions, unsigned short histId)
    : TDialog(TRect(15, 2, 65, 20), "Change Directory"), historyId(histId) {
    options |= ofCentered;

    dirInput = insert(std::make_unique<TInputLine>(TRect(3, 3, 44, 4), nameLength));
    insert(std::make_unique<TLabel>(TRect(2, 2, 20, 3), "Directory ~n~ame", dirInput));
    history = insert(std::make_unique<THistory>(TRect(44, 3, 47, 4), dirInput, histId));

    auto* bar = insert(std::make_unique<TScrollBar>(TRect(33, 6, 34, 16)));
    dirList = insert(std::make_unique<TDirListBox>(TRect(3, 6, 33, 16), bar));
    insert(std::make_unique<TLabel>(TRect(2, 5, 20, 6), "Directory ~t~ree", dirList));

    okButton = insert(std::make_unique<TButton>(TRect(36, 6, 46, 8), "~O~K", cmOK, bfDefault));
    chDirButton = insert(std::make_unique<TButton>(TRect(36, 9, 46, 11), "~C~hdir", cmDirChange, bfNormal));
    revertButton =
        insert(std::make_unique<TButton>(TRect(36, 12, 46, 14), "~R~evert", cmDirRevert, bfNormal));
    // Without a Help button, F1 still asks for the dialog's help context
    // through the application.
    if (aOptions & cdHelpButton)
        helpButton = insert(std::make_unique<TButton>(TRect(36, 15, 46, 17), "Help", cmHelp, bfNormal));

    selectNext(false);
    // Set even with cdNoLoadDir, so that Revert has a directory to go back to.
    startDir_ = currentDir();
    if (!(aOptions & cdNoLoadDir)) setUpDialog();
    dirList->nameLine = dirInput;
}

std::size_t TChDirDialog::dataSize() { return 0; }
void TChDirDialog::getData(void*) {}
void TChDirDialog::setData(const void*) {}

void TChDirDialog::setUpDialog() {
    startDir_ = currentDir();
    browse(startDir_);
}

// dir is not checked here, so handleEvent() tests a typed name before passing it on.
void TChDirDialog::browse(const fs::path& dir) {
    dirList->newDirectory(dir);
    dirInput->setText(dir.string());
}

// Returns an empty path for a blank line, which both callers refuse. Spaces at either end are
// dropped, so " ../x " typed while browsing /home/coach becomes /home/x when no links are
// involved. The result need not exist, and if resolving fails the path is just tidied as text.
fs::path TChDirDialog::typedDirectory() const {
    std::string text = dirInput->data;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return fs::path();
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    fs::path p(text);
    if (p.is_relative()) p = dirList->directory() / p;
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

void TChDirDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
            case cmDirChange: {
                const fs::path dir = typedDirectory();
                std::error_code ec;
                if (!dir.empty() && fs::is_directory(dir, ec))
                    browse(dir);
                else
                    messageBox("Invalid directory.", mfError | mfOKButton);
                clearEvent(event);
                break;
            }
            case cmDirRevert:
                browse(startDir_);
                clearEvent(event);
                break;
            default:
                break;
        }
    } else if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
               event.message.infoPtr == dirList) {
        // pathAt() returns a copy, which is needed because browse() clears the list's paths.
        const fs::path dir = dirList->pathAt(dirList->focused);
        if (!dir.empty()) browse(dir);
        clearEvent(event);
    }
}

// The base class is asked first, so a refusal there leaves the working directory unchanged. A
// directory that exists but cannot be entered is refused through ec, just like a missing one. The
// history receives the resolved path, not the text as typed.
bool TChDirDialog::valid(unsigned short command) {
    if (command != cmOK) return TDialog::valid(command);
    if (!TDialog::valid(command)) return false;
    const fs::path dir = typedDirectory();
    std::error_code ec;
    if (!dir.empty()) fs::current_path(dir, ec);
    if (dir.empty() || ec) {
        messageBox("Invalid directory.", mfError | mfOKButton);
        dirInput->focus();
        return false;
    }
    // Offered again by the name line's history next time.
    historyAdd(historyId, dir.string());
    return true;
}
