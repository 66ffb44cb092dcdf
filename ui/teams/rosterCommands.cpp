#include "ui/teams/rosterCommands.h"

#include <algorithm>
#include <memory>

#include "base/notice.h"
#include "base/text.h"
#include "core/teams/nameRules.h"
#include "tui/button.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/inputLine.h"
#include "tui/label.h"
#include "tui/listViewer.h"
#include "tui/scrollBar.h"
#include "ui/controls/selListBox.h"
#include "ui/dialogBuild.h"
#include "ui/programSeason.h"
#include "ui/showResult.h"

namespace {

constexpr const char* kPartlyAdded =
    "This player was only partially added!  Fix the source of the error, remove the player, and add the "
    "player again.";
constexpr const char* kNoPlayers = "There are no players entered for this team.";

// The name lines hold 20 and 10 characters.
constexpr int lastNameMaxLen = 21;
constexpr int firstNameMaxLen = 11;

// The record of the player name dialog, in the order of its controls.
struct playerNameRec {
    char lastName[inputLineDataSize(lastNameMaxLen)] = {};
    char firstName[inputLineDataSize(firstNameMaxLen)] = {};
};

void copyInto(char* buffer, std::size_t size, const std::string& text) {
    const std::size_t n = std::min(text.size(), size - 1);
    text.copy(buffer, n);
    buffer[n] = '\0';
}

// The dialog of Add and Edit Name. The first name line lies above the last
// name line on the screen, but the last name comes first: it is the one
// that must be given.
struct playerNameDialog {
    std::unique_ptr<TDialog> dialog;
    TInputLine* lastName = nullptr;

    bool make(std::string_view title, unsigned short helpContext) {
        const bool built = buildDialog([&] {
            dialog = std::make_unique<TDialog>(TRect(18, 4, 62, 13), title);
            lastName = dialog->insert(std::make_unique<TInputLine>(TRect(18, 4, 41, 5), lastNameMaxLen));
            dialog->insert(std::make_unique<TLabel>(TRect(4, 4, 16, 5), "Last Name:", lastName));
            dialog->insert(std::make_unique<TButton>(TRect(8, 6, 18, 8), "~O~K", cmOK, bfDefault));
            dialog->insert(std::make_unique<TButton>(TRect(24, 6, 34, 8), "~C~ancel", cmCancel, bfNormal));
            auto* firstName =
                dialog->insert(std::make_unique<TInputLine>(TRect(18, 2, 31, 3), firstNameMaxLen));
            dialog->insert(std::make_unique<TLabel>(TRect(4, 2, 16, 3), "First Name:", firstName));
        });
        if (!built) {
            dialog.reset();
            return false;
        }
        dialog->helpCtx = helpContext;
        lastName->select();
        return true;
    }

    // Runs the dialog until it is cancelled or gives a last name and a name
    // that no roster player goes by (neither the same names nor the same
    // display form); what was typed stays in the dialog between the runs.
    std::unique_ptr<playerName> run(TDeskTop* owner, playerNameRec& rec) {
        dialog->setData(&rec);
        for (;;) {
            if (owner->execView(dialog.get()) == cmCancel) return nullptr;
            dialog->getData(&rec);
            if (const std::string refusal = playerNameRefusal(rec.lastName); !refusal.empty()) {
                messageBox(refusal, mfError | mfOKButton);
                lastName->select();
                continue;
            }
            auto player = std::make_unique<playerName>(rec.lastName, rec.firstName);
            if (!currentTeamFile->nameOnRoster(*player)) return player;
            messageBox(onRosterMessage, mfError | mfOKButton);
            // The last name line is the dialog's first control.
            lastName->select();
        }
    }
};

// The dialog of getPlNames and getPlayers over `names`. Returns the command
// that ended it (cmError when it could not be made) and, unless it was cancelled,
// one flag per name (1 marked).
unsigned short runSelectPlayers(TDeskTop* owner, TStringCollection& names,
                                std::vector<unsigned short>& flags) {
    std::unique_ptr<TDialog> d;
    TButton* ok = nullptr;
    SelListBox* list = nullptr;
    const int count = names.getCount();
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(15, 2, 65, 18), "Select Players for Report");
        ok = d->insert(std::make_unique<TButton>(TRect(36, 6, 46, 8), "~O~K", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(36, 9, 46, 11), "~C~ancel", cmCancel, bfNormal));
        auto* bar = d->insert(std::make_unique<TScrollBar>(TRect(32, 3, 33, 14)));
        list = d->insert(
            std::make_unique<SelListBox>(TRect(4, 3, 32, 14), 1, bar, static_cast<unsigned short>(count)));
        d->insert(std::make_unique<TLabel>(TRect(4, 2, 30, 3), "Select players:", list));
    });
    if (!built) return cmError;
    d->helpCtx = hcSelectPlayers;
    list->newList(&names);
    ok->select();
    const unsigned short command = owner->execView(d.get());
    if (command != cmCancel) {
        // The box keeps marks for a limited number of names; any beyond it
        // count as not marked.
        flags.assign(std::max<std::size_t>(static_cast<std::size_t>(count), list->nItems), 0);
        list->getSelData(flags.data());
        flags.resize(static_cast<std::size_t>(count));
    }
    return command;
}

// Whether statistics were entered for the roster entry: what its records
// in the game files hold decides, not the team file's mark, which a failed
// save of the team file can leave behind.
bool statsEntered(const playerName& entry) {
    return currentGFM ? currentGFM->statsEntered(entry) : entry.dataEntered != 0;
}

// The roster's display forms, or the no-players notice and false.
bool rosterNames(TStringCollection& names) {
    currentTeamFile->getPlayerNames(names);
    if (names.getCount() > 0) return true;
    messageBox(kNoPlayers, mfInformation | mfOKButton);
    return false;
}

}  // namespace

unsigned short getPlayer(TDeskTop* owner, TStringCollection* names, std::string_view title,
                         unsigned short helpContext, std::string& result) {
    std::unique_ptr<TDialog> d;
    TButton* ok = nullptr;
    TSortedListBox* list = nullptr;
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(15, 4, 65, 16), title);
        ok = d->insert(std::make_unique<TButton>(TRect(36, 4, 46, 6), "~O~K", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(36, 7, 46, 9), "~C~ancel", cmCancel, bfNormal));
        auto* bar = d->insert(std::make_unique<TScrollBar>(TRect(32, 3, 33, 10)));
        list = d->insert(std::make_unique<TSortedListBox>(TRect(4, 3, 32, 10), 1, bar));
        d->insert(std::make_unique<TLabel>(TRect(4, 2, 30, 3), "Select player:", list));
    });
    if (!built) return cmError;
    d->helpCtx = helpContext;
    list->newList(names);
    ok->select();
    const unsigned short command = owner->execView(d.get());
    if (command == cmCancel) return command;
    const std::string* chosen = names != nullptr ? names->at(list->focused) : nullptr;
    if (chosen == nullptr) return cmCancel;
    result = cutCodePoints(*chosen, playerName::fullNameLimit);
    return command;
}

unsigned short getPlNames(TDeskTop* owner, TStringCollection* names) {
    currentTeamFile->getPlayerNames(*names);
    if (names->getCount() == 0) {
        messageBox(kNoPlayers, mfInformation | mfOKButton);
        return cmOK;
    }
    std::vector<unsigned short> flags;
    const unsigned short command = runSelectPlayers(owner, *names, flags);
    if (command == cmCancel || command == cmError) return command;
    for (int i = names->getCount() - 1; i >= 0; --i)
        if (flags[static_cast<std::size_t>(i)] == 0) names->atFree(i);
    return command;
}

unsigned short getPlayers(TDeskTop* owner, std::vector<playerRecord*>& list) {
    TStringCollection names(25);
    currentTeamFile->getPlayerNames(names);
    std::vector<unsigned short> flags;
    const unsigned short command = runSelectPlayers(owner, names, flags);
    if (command == cmCancel || command == cmError || !currentGameFile) return command;
    shown(currentGameFile->freshen());
    const playerRecordList* records = currentGameFile->getPlayerRecList();
    for (int i = 0; i < names.getCount(); ++i) {
        if (flags[static_cast<std::size_t>(i)] == 0) continue;
        if (playerRecord* rec = records->findPlayerRec(*names.at(i))) list.push_back(rec);
    }
    return command;
}

void addPlayer(TDeskTop* owner) {
    if (currentTeamFile->roster->getCount() >= teamFile::maxPlayers) {
        messageBox(rosterFullMessage, mfInformation | mfOKButton);
        return;
    }
    // One fresh, empty dialog per player, until the user cancels or an
    // addition fails.
    for (;;) {
        playerNameDialog dialog;
        if (!dialog.make("Add Player to Roster", hcAddPlayer)) return;
        playerNameRec rec;
        std::unique_ptr<playerName> player = dialog.run(owner, rec);
        if (!player) return;
        const playerName added = *player;
        if (shown(currentTeamFile->addPlayer(std::move(player))) != storageDone) return;
        if (currentGFM && shown(currentGFM->addPlayer(added)) != storageDone) {
            messageBox(kPartlyAdded, mfWarning | mfOKButton);
            return;
        }
    }
}

void removePlayer(TDeskTop* owner) {
    TStringCollection names(25);
    if (!rosterNames(names)) return;
    std::string chosen;
    if (getPlayer(owner, &names, "Remove Player from Roster", hcRemovePlayer, chosen) != cmOK) return;
    const playerName* entry = currentTeamFile->findPlayer(chosen);
    if (entry == nullptr || statsEntered(*entry)) {
        messageBox(statsEnteredMessage(chosen), mfInformation | mfOKButton);
        return;
    }
    if (messageBox("Confirm removal of \"" + chosen + "\" from the team roster.", mfWarning | mfOKCancel) !=
        cmOK)
        return;
    // The games first: a player whom the team file still lists can be
    // removed again.
    if (currentGFM) shown(currentGFM->removePlayer(chosen));
    shown(currentTeamFile->removePlayer(chosen, false));
}

void editPlayerName(TDeskTop* owner) {
    TStringCollection names(25);
    if (!rosterNames(names)) return;
    std::string chosen;
    if (getPlayer(owner, &names, "Edit Player Name", hcEditPlayerName, chosen) != cmOK) return;
    // The roster entry that shows exactly this display form: splitting the
    // text at its comma would give another name for a last name holding a
    // comma or a first name starting with a blank.
    const playerName* entry = currentTeamFile->findPlayer(chosen);
    if (entry == nullptr) return;
    const playerName oldName = *entry;

    playerNameDialog dialog;
    if (!dialog.make("Edit Player Name", hcEditPlayerName)) return;
    playerNameRec rec;
    copyInto(rec.lastName, sizeof rec.lastName, oldName.lastName);
    copyInto(rec.firstName, sizeof rec.firstName, oldName.firstName);
    std::unique_ptr<playerName> newName = dialog.run(owner, rec);
    if (!newName) return;
    // The new name takes the mark the games give the player, so that a mark
    // the team file had fallen behind on comes right.
    if (statsEntered(oldName)) newName->dataEntered = 1;
    if (currentGFM) shown(currentGFM->editPlayerName(oldName, *newName));
    shown(currentTeamFile->editPlayerName(oldName, std::move(newName)));
}
