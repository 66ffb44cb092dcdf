#include "ui/games/gameCommands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/fileOps.h"
#include "base/notice.h"
#include "base/text.h"
#include "core/games/entryRules.h"
#include "core/games/scheduleItem.h"
#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/inputLine.h"
#include "tui/label.h"
#include "tui/listViewer.h"
#include "tui/scrollBar.h"
#include "ui/appServices.h"
#include "ui/controls/dateInputLine.h"
#include "ui/controls/selListBox.h"
#include "ui/dialogBuild.h"
#include "ui/programSeason.h"
#include "ui/showResult.h"

namespace {

constexpr const char* kNoGamesToSelect =
    "There are no games entered for this team.  Games must be added before they can be selected.";
constexpr const char* kCannotList = "Unable to display games.  This could be caused by insufficient memory.";
constexpr const char* kNoGamesToRemove = "There are no games entered for this team.";
constexpr const char* kCannotRemove = "Unable to remove game.  Check the disk.";
constexpr const char* kNoGamesMarked = "No games were selected.  Select games or cancel.";

// The date line holds 8 characters, the opponent line 30.
constexpr int dateMaxLen = 9;
constexpr int opponentMaxLen = 31;

// The record of the Add Game and Edit Game dialogs in the order of their
// controls: date text, location (0 home, 1 away), category, opponent text.
// The controls' records lie end to end without gaps, so it is packed by hand.
struct gameRecord {
    static constexpr std::size_t dateSize = inputLineDataSize(dateMaxLen);
    static constexpr std::size_t opponentSize = inputLineDataSize(opponentMaxLen);
    // Two text fields with a 16-bit location and a 16-bit category between them; pack() and
    // unpack() step through the bytes by these same sizes.
    static constexpr std::size_t size = dateSize + 2 * sizeof(std::uint16_t) + opponentSize;

    std::string date;
    std::uint16_t location = 0;
    std::uint16_t category = catConference;
    std::string opponent;

    std::vector<unsigned char> pack() const {
        std::vector<unsigned char> bytes(size, 0);
        unsigned char* p = bytes.data();
        // At most dateSize - 1 characters are copied, so the zero fill leaves a terminator even
        // after an overlong date. The opponent is treated the same way.
        std::memcpy(p, date.data(), std::min(date.size(), dateSize - 1));
        p += dateSize;
        std::memcpy(p, &location, sizeof location);
        p += sizeof location;
        std::memcpy(p, &category, sizeof category);
        p += sizeof category;
        std::memcpy(p, opponent.data(), std::min(opponent.size(), opponentSize - 1));
        return bytes;
    }
    void unpack(const std::vector<unsigned char>& bytes) {
        const auto* p = reinterpret_cast<const char*>(bytes.data());
        // strnlen stops at the end of the field, so text that fills it without a terminator does
        // not run on into the location.
        date.assign(p, strnlen(p, dateSize));
        p += dateSize;
        std::memcpy(&location, p, sizeof location);
        p += sizeof location;
        std::memcpy(&category, p, sizeof category);
        p += sizeof category;
        opponent.assign(p, strnlen(p, opponentSize));
    }
    // Location 0 is the Home button and becomes true here; editGame() makes the reverse mapping
    // when it fills the record.
    scheduleItem item() const { return scheduleItem(date, opponent, location == 0, category); }
};

// The dialog of Add Game and Edit Game. The opponent line comes last, so it
// has the focus when the dialog opens and Tab goes on to the date.
struct gameDialog {
    std::unique_ptr<TDialog> dialog;
    // Owned by dialog, so it may be used only while dialog exists.
    TInputLine* opponent = nullptr;
    std::vector<unsigned char> bytes;

    // Inserts the data controls in the order gameRecord packs them: date, location, category,
    // opponent. A change of order here needs the same change in pack() and unpack(), or bytes
    // reach the wrong control. Returns false, with dialog null, when memory runs out.
    bool make(std::string_view title, unsigned short helpContext) {
        const bool built = buildDialog([&] {
            dialog = std::make_unique<TDialog>(TRect(17, 4, 63, 17), title);
            auto* date = dialog->insert(std::make_unique<TDateInputLine>(TRect(20, 4, 31, 5), dateMaxLen));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 4, 19, 5), "Date (MM/DD/YY):", date));
            dialog->insert(std::make_unique<TRadioButtons>(TRect(6, 6, 16, 8), TSItems{"~H~ome", "~A~way"}));
            dialog->insert(std::make_unique<TRadioButtons>(
                TRect(20, 6, 40, 9), TSItems{"~C~onference", "~N~onconference", "~T~ournament"}));
            dialog->insert(std::make_unique<TButton>(TRect(10, 10, 20, 12), "~O~K", cmOK, bfNormal));
            dialog->insert(std::make_unique<TButton>(TRect(26, 10, 36, 12), "~C~ancel", cmCancel, bfNormal));
            opponent = dialog->insert(std::make_unique<TInputLine>(TRect(13, 2, 43, 3), opponentMaxLen));
            dialog->insert(std::make_unique<TLabel>(TRect(2, 2, 12, 3), "Opponent:", opponent));
        });
        if (!built) {
            // The build can stop halfway, so the partial dialog is dropped; opponent may then
            // point to a freed control and must not be used.
            dialog.reset();
            return false;
        }
        dialog->helpCtx = helpContext;
        opponent->select();
        return true;
    }
    void setData(const gameRecord& rec) {
        bytes = rec.pack();
        dialog->setData(bytes.data());
    }
    // Runs the dialog (with what it holds now); false when it was cancelled.
    bool run(TDeskTop* owner, gameRecord& rec) {
        // On cancel rec keeps the values it had before, because it is overwritten only after this
        // check.
        if (owner->execView(dialog.get()) == cmCancel) return false;
        bytes.assign(gameRecord::size, 0);
        dialog->getData(bytes.data());
        rec.unpack(bytes);
        return true;
    }
};

// The entry of the selected team's games with this date-opponent string.
const dateFileEntry* findGame(const std::string& dateOpnt) {
    // Needs currentGFM to be set. The result points into the manager's list and is null when no
    // entry matches, so callers test it and copy the path out.
    const TNSCollection<dateFileEntry>& games = currentGFM->getDFList();
    return games.firstThat([&](const dateFileEntry& e) { return e.dateOpnt == dateOpnt; });
}

}  // namespace

unsigned short getGame(TDeskTop* owner, std::string_view title, unsigned short helpContext,
                       std::string& chosen) {
    // Declared before the dialog, which shows it until it is destroyed.
    schedList games;
    std::unique_ptr<TDialog> d;
    TListBox* list = nullptr;
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(4, 4, 74, 16), title);
        d->insert(std::make_unique<TButton>(TRect(56, 4, 66, 6), "~O~K", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(56, 7, 66, 9), "~C~ancel", cmCancel, bfNormal));
        auto* bar = d->insert(std::make_unique<TScrollBar>(TRect(52, 3, 53, 10)));
        list = d->insert(std::make_unique<TListBox>(TRect(4, 3, 52, 10), 1, bar));
        d->insert(std::make_unique<TLabel>(TRect(4, 2, 24, 3), "Select game:", list));
        // Filled during the build, so running out of memory here also ends in cmError. Without a
        // manager the list stays empty.
        if (currentGFM) currentGFM->getDateOpntStrings(games);
    });
    if (!built) return cmError;
    d->helpCtx = helpContext;
    list->newList(&games);
    list->select();
    const unsigned short command = owner->execView(d.get());
    if (command == cmCancel) return command;
    // An empty list has no item at the focused index, so OK then counts as cancel and chosen keeps
    // its old value.
    const std::string* game = games.at(list->focused);
    if (game == nullptr) return cmCancel;
    chosen = *game;
    return command;
}

namespace {

// The Select Games for Report list is narrower than a date-opponent string,
// whose HOME or AWAY would be cut off: two games against one opponent on one
// day would look the same. The list keeps the date and HOME or AWAY in view
// and cuts the opponent to the room between them; the strings themselves
// stay as they are, for the report to find its games by.
class gameMarkingList : public SelListBox {
public:
    using SelListBox::SelListBox;
    std::string getText(int item) override {
        const std::string text = SelListBox::getText(item);
        return fittedDateOpnt(text, colWidth() - 2);
    }

private:
    static std::string fittedDateOpnt(const std::string& text, int width) {
        constexpr std::size_t dateColumns = 8;   // "Jan  5  "
        constexpr std::size_t placeColumns = 5;  // " HOME"
        if (displayWidth(text) <= width || text.size() < dateColumns + placeColumns) return text;
        const std::string place = text.substr(text.size() - placeColumns);
        if (place != " HOME" && place != " AWAY") return text;
        std::string opponent = text.substr(dateColumns, text.size() - dateColumns - placeColumns);
        opponent.erase(opponent.find_last_not_of(' ') + 1);
        const int room = width - static_cast<int>(dateColumns + placeColumns);
        return text.substr(0, dateColumns) + padRight(cutColumns(opponent, room), room) + place;
    }
};

}  // namespace

unsigned short getGames(TDeskTop* owner, schedList* games) {
    const int count = games->getCount();
    std::unique_ptr<TDialog> d;
    SelListBox* list = nullptr;
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(9, 2, 71, 18), "Select Games for Report");
        d->insert(std::make_unique<TButton>(TRect(48, 6, 58, 8), "~O~K", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(48, 9, 58, 11), "~C~ancel", cmCancel, bfNormal));
        auto* bar = d->insert(std::make_unique<TScrollBar>(TRect(44, 3, 45, 14)));
        list = d->insert(std::make_unique<gameMarkingList>(TRect(4, 3, 44, 14), 1, bar,
                                                           static_cast<unsigned short>(count)));
        d->insert(std::make_unique<TLabel>(TRect(4, 2, 20, 3), "Select games:", list));
    });
    if (!built) return cmError;
    d->helpCtx = hcSelectGamesForReport;
    list->newList(games);
    list->select();
    for (;;) {
        const unsigned short command = owner->execView(d.get());
        if (command == cmCancel) return command;
        // Games beyond what the box keeps marks for count as not marked.
        std::vector<unsigned short> flags(
            std::max<std::size_t>(static_cast<std::size_t>(count), list->nItems), 0);
        list->getSelData(flags.data());
        flags.resize(static_cast<std::size_t>(count));
        if (std::find(flags.begin(), flags.end(), 1) == flags.end()) {
            messageBox(kNoGamesMarked, mfInformation | mfOKButton);
            list->select();
            continue;
        }
        for (int i = count - 1; i >= 0; --i)
            if (flags[static_cast<std::size_t>(i)] == 0) games->atFree(i);
        return command;
    }
}

void addGame(TDeskTop* owner, appServices& app) {
    if (!currentGFM) return;
    if (currentGFM->getDFList().getCount() >= gameFileMgr::maxGames) {
        messageBox(tooManyGamesMessage, mfInformation | mfOKButton);
        return;
    }
    // A fresh, empty dialog for every game, until the user cancels. The
    // manager itself refuses a game beyond the limit.
    for (;;) {
        gameDialog dialog;
        if (!dialog.make("Add Game to Schedule", hcAddGame)) return;
        gameRecord rec;
        dialog.setData(rec);
        for (bool added = false; !added;) {
            if (!dialog.run(owner, rec)) return;
            if (const std::string refusal = opponentRefusal(rec.opponent); !refusal.empty()) {
                messageBox(refusal, mfError | mfOKButton);
                dialog.opponent->select();
                continue;
            }
            // A refusal has been explained; the dialog stays as typed.
            if (shown(currentGFM->addGame(rec.item())) == storageDone) {
                app.showGame(rec.opponent);
                added = true;
            }
        }
    }
}

void editGame(TDeskTop* owner, appServices& app) {
    if (!currentGameFile || !currentGFM) return;
    const scheduleItem& current = currentGameFile->schedItem;
    gameRecord rec;
    rec.date = current.getDateStr();
    rec.location = current.home ? 0 : 1;
    rec.category = current.category;
    rec.opponent = current.opponent;
    gameDialog dialog;
    if (!dialog.make("Edit Game", hcEditGame)) return;
    dialog.setData(rec);
    for (;;) {
        if (!dialog.run(owner, rec)) return;
        if (const std::string refusal = opponentRefusal(rec.opponent); !refusal.empty()) {
            messageBox(refusal, mfError | mfOKButton);
            dialog.opponent->select();
            continue;
        }
        const scheduleItem item = rec.item();
        // The game itself has the same date-opponent string when only its
        // year or category changes; only another game makes it a duplicate.
        if (currentGFM->gameExists(item) &&
            item.getDateOpntStr() != currentGameFile->schedItem.getDateOpntStr()) {
            messageBox(editedGameExistsMessage, mfInformation | mfOKButton);
            dialog.opponent->select();
            continue;
        }
        // A failure to store has been reported; the dialog closes all the same.
        shown(currentGameFile->setSchedItem(item));
        currentGFM->listsStale = true;
        app.showGame(currentGameFile->schedItem.opponent);
        return;
    }
}

void selectGame(TDeskTop* owner, appServices& app) {
    if (!currentGFM) return;
    if (currentGFM->getDFList().getCount() == 0) {
        messageBox(kNoGamesToSelect, mfInformation | mfOKButton);
        return;
    }
    std::string chosen;
    const unsigned short command = getGame(owner, "Select Game", hcSelectGame, chosen);
    if (command == cmError) {
        messageBox(kCannotList, mfInformation | mfOKButton);
        return;
    }
    if (command != cmOK) return;
    const dateFileEntry* entry = findGame(chosen);
    if (entry == nullptr) return;
    const std::filesystem::path path = entry->path;
    currentGameFile.reset();
    currentGameFile = std::make_unique<gameFile>(path);
    // A file that cannot be read selects nothing.
    if (currentGameFile->stale) {
        shown(currentGameFile->lastRead);
        currentGameFile.reset();
        app.showGame("NONE");
        return;
    }
    app.showGame(currentGameFile->schedItem.opponent);
}

void removeGame(TDeskTop* owner, appServices& app) {
    if (!currentGFM) return;
    if (currentGFM->getDFList().getCount() == 0) {
        messageBox(kNoGamesToRemove, mfInformation | mfOKButton);
        return;
    }
    std::string chosen;
    // A dialog that could not be made ends the command without a message here, while selectGame()
    // reports it.
    if (getGame(owner, "Remove Game", hcRemoveGame, chosen) != cmOK) return;
    if (messageBox(
            "All statistics for the game \"" + compactDateOpnt(chosen) + "\" will be removed.  Continue?",
            mfWarning | mfOKCancel) != cmOK)
        return;
    // The lookup needs the full string as it was listed; the compacted form serves only the
    // question above.
    const dateFileEntry* entry = findGame(chosen);
    if (entry == nullptr) return;
    const std::filesystem::path path = entry->path;
    // The selected game is let go before its file is removed, so currentGameFile does not stand
    // for a deleted file. Removing some other game leaves the selection alone.
    if (currentGameFile && currentGameFile->fileName == path) {
        app.showGame("NONE");
        currentGameFile.reset();
    }
    if (!fileOps().remove(path)) {
        messageBox(kCannotRemove, mfWarning | mfOKButton);
        return;
    }
    // Reached only once the file is gone; a failed removal does not mark the lists.
    currentGFM->listsStale = true;
}
