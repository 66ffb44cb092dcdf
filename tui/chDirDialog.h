// TChDirDialog: lets the user pick a directory and makes it the process's
// current directory.
//
//   Directory name  [/home/coach/season    ]▐↓▌
//   Directory tree                               [ OK     ]
//   /                                            [ Chdir  ]
//   └─home                                       [ Revert ]
//     └─coach                                    [ Help   ]  (cdHelpButton)
//       ├─2025
//       └─season
//
// The Help button is there only with cdHelpButton; it posts cmHelp, as F1
// does anywhere in the dialog.
// The tree shows the path from the root down to the browsed directory and
// that directory's subdirectories (hidden ones left out). Moving in the
// tree puts the entry's path into the name line; Space or a double click on
// an entry (or Chdir with a typed name) browses into it; Revert goes back to
// the directory that was current when the dialog opened. Only OK changes
// the process's current directory: a relative name counts from the browsed
// directory, and a name that is no directory is refused with a message
// ("Invalid directory.") and the dialog stays open. Every directory OK
// changed to goes into the history list `histId`, which the name line
// offers (Down, or the icon beside it; see tui/history.h).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "base/collections.h"
#include "tui/dialog.h"
#include "tui/listViewer.h"

class TButton;
class THistory;
class TInputLine;
class TScrollBar;

enum : unsigned short {
    cdNormal = 0x0000,
    // Do not read the current directory at construction.
    cdNoLoadDir = 0x0001,
    // Adds a Help button below Revert.
    cdHelpButton = 0x0002,
};

// Commands of the dialog's own buttons.
enum : unsigned short {
    cmDirChange = 51001,
    cmDirRevert = 51002,
};

// The directory tree of the dialog.
class TDirListBox : public TListBox {
public:
    TDirListBox(const TRect& bounds, TScrollBar* aScrollBar);

    // Shows the path to dir and dir's subdirectories, focusing dir itself.
    void newDirectory(const std::filesystem::path& dir);
    // The directory of an entry (empty for none).
    std::filesystem::path pathAt(int item) const;
    const std::filesystem::path& directory() const { return dir_; }

    void focusItem(int item) override;

    // The line that shows the focused entry's path (may be null).
    TInputLine* nameLine = nullptr;

private:
    TNSCollection<std::string> texts_;
    std::vector<std::filesystem::path> paths_;
    std::filesystem::path dir_;
};

class TChDirDialog : public TDialog {
public:
    // histId names the history list of the name line.
    TChDirDialog(unsigned short aOptions, unsigned short histId);

    // The dialog carries no data record.
    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(const void* rec) override;
    void handleEvent(TEvent& event) override;
    // OK changes the current directory, or refuses with a message.
    bool valid(unsigned short command) override;

    // The directory the name line names, counted from the browsed directory.
    std::filesystem::path typedDirectory() const;
    // Browses to the directory (name line and tree).
    void browse(const std::filesystem::path& dir);

    unsigned short historyId;
    TInputLine* dirInput = nullptr;
    THistory* history = nullptr;
    TDirListBox* dirList = nullptr;
    TButton* okButton = nullptr;
    TButton* chDirButton = nullptr;
    TButton* revertButton = nullptr;
    TButton* helpButton = nullptr;  // only with cdHelpButton

protected:
    // Reads the current directory into the name line and the tree.
    void setUpDialog();

    std::filesystem::path startDir_;
};
