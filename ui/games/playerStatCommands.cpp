#include "ui/games/playerStatCommands.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/notice.h"
#include "base/text.h"
#include "core/games/entryRules.h"
#include "tui/button.h"
#include "tui/commands.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/staticText.h"
#include "ui/controls/numInputLine.h"
#include "ui/dialogBuild.h"
#include "ui/programSeason.h"
#include "ui/showResult.h"
#include "ui/teams/rosterCommands.h"

namespace {

constexpr const char* kNoPlayers = "There are no players entered for this team.";

struct statField {
    int row;
    const char* label;
    int labelLeft;
    int maxLen;  // one more than the digits that can be typed
    int maxValue;
};
// In the order of the statistics vector.
constexpr statField kStatFields[statRecSize] = {
    {4, "Quarters Played:", 6, 2, 9},      {5, "3 Point Attempts:", 5, 3, 99},
    {6, "3 Point Made:", 9, 3, 99},        {7, "2 Point Attempts:", 5, 3, 99},
    {8, "2 Point Made:", 9, 3, 99},        {9, "Free Throw Attempts:", 2, 3, 99},
    {10, "Free Throw Made:", 6, 3, 99},    {11, "Offensive Rebounds:", 3, 3, 99},
    {12, "Defensive Rebounds:", 3, 3, 99}, {13, "Fouls:", 16, 2, 9},
    {14, "Assists:", 14, 3, 99},           {15, "Steals:", 15, 3, 99},
    {16, "Turnovers:", 12, 3, 99},         {17, "Blocked Shots:", 8, 3, 99},
    {18, "Charges Taken:", 8, 3, 99},      {19, "Points Against:", 7, 3, 99},
};

// The dialog of both entries; by team it has a Skip button and its buttons
// sit elsewhere.
struct playerStatsDialog {
    std::unique_ptr<TDialog> dialog;
    TNumInputLine* fields[statRecSize] = {};

    bool make(const playerName& player, bool byTeam) {
        const bool built = buildDialog([&] {
            dialog = std::make_unique<TDialog>(TRect(19, 0, 63, 22),
                                               byTeam ? "Enter Stats by Team" : "Enter Stats by Player");
            const std::string heading = "Player: " + player.fullName;
            const int n = displayWidth(heading);
            dialog->insert(std::make_unique<TStaticText>(TRect(22 - n / 2, 2, n - n / 2 + 22, 3), heading));
            for (int i = 0; i < statRecSize; ++i) {
                const statField& f = kStatFields[i];
                fields[i] = dialog->insert(std::make_unique<TNumInputLine>(TRect(24, f.row, 29, f.row + 1),
                                                                           f.maxLen, 0, f.maxValue));
                dialog->insert(
                    std::make_unique<TLabel>(TRect(f.labelLeft, f.row, 23, f.row + 1), f.label, fields[i]));
            }
            if (byTeam) {
                dialog->insert(std::make_unique<TButton>(TRect(30, 6, 40, 8), "~O~K", cmOK, bfNormal));
                dialog->insert(std::make_unique<TButton>(TRect(30, 10, 40, 12), "~S~kip", cmNo, bfNormal));
                dialog->insert(
                    std::make_unique<TButton>(TRect(30, 14, 40, 16), "~C~ancel", cmCancel, bfNormal));
            } else {
                dialog->insert(std::make_unique<TButton>(TRect(30, 8, 40, 10), "~O~K", cmOK, bfNormal));
                dialog->insert(
                    std::make_unique<TButton>(TRect(30, 13, 40, 15), "~C~ancel", cmCancel, bfNormal));
            }
        });
        if (!built) {
            dialog.reset();
            return false;
        }
        dialog->helpCtx = byTeam ? hcStatsByTeam : hcStatsByPlayer;
        return true;
    }

    // Runs the dialog over the player's stored values until it is cancelled,
    // skipped or the values pass every check; then stores them.
    unsigned short run(TDeskTop* owner, const playerName& player, const statVector& stored) {
        std::array<short, statRecSize> rec{};
        for (int i = 0; i < statRecSize; ++i) rec[i] = static_cast<short>(stored[i]);
        dialog->setData(rec.data());
        fields[plQuarters]->select();
        for (;;) {
            const unsigned short command = owner->execView(dialog.get());
            if (command == cmCancel || command == cmNo) return command;
            dialog->getData(rec.data());
            statVector values{};
            for (int i = 0; i < statRecSize; ++i) values[i] = static_cast<std::uint16_t>(rec[i]);
            // The first check that fails names its message and the field
            // that gets the focus.
            if (const std::vector<entryRefusal> refused = playerStatRefusals(values); !refused.empty()) {
                messageBox(refused.front().message, mfError | mfOKButton);
                fields[refused.front().field]->select();
                continue;
            }
            return store(player, values);
        }
    }

    static unsigned short store(const playerName& player, const statVector& values) {
        const int result = shown(currentGameFile->setPlayerRec(player, values));
        // The point total below is taken from the file as it now is.
        currentGameFile->stale = true;
        // Any stored values mark the player, all zeros too: the mark keeps
        // the player from being taken off the roster. It is written before
        // the warning is shown: a program ended while the warning is open
        // (the terminal closed) would otherwise leave statistics that the
        // team file does not know of.
        if (result != storageFailed) shown(currentTeamFile->setDataEntered(player));
        shown(currentGameFile->freshen());
        if (currentGameFile->getTeamScore() < currentGameFile->getTotalPts())
            messageBox(exceedsScoreWarning, mfWarning | mfOKButton);
        // The file's failure result is the dialog's too (cmError).
        return static_cast<unsigned short>(result);
    }
};

// The player's stored values in the selected game; false when the game has
// no record of the player.
bool storedValues(const playerName& player, statVector& values) {
    if (!currentGameFile) return false;
    shown(currentGameFile->freshen());
    const playerRecord* record = currentGameFile->getPlayerRec(player);
    if (record == nullptr) return false;
    record->getStatRecord(values);
    return true;
}

}  // namespace

unsigned short getPlayerStats(TDeskTop* owner, const playerName& player) {
    playerStatsDialog dialog;
    if (!dialog.make(player, false)) return cmOK;
    statVector values{};
    if (!storedValues(player, values)) return cmError;
    return dialog.run(owner, player, values);
}

unsigned short getPlayerStatsOrSkip(TDeskTop* owner, const playerName& player) {
    statVector values{};
    if (!storedValues(player, values)) return cmError;
    playerStatsDialog dialog;
    if (!dialog.make(player, true)) return cmOK;
    return dialog.run(owner, player, values);
}

void enterPlayerStats(TDeskTop* owner) {
    if (!currentGameFile) return;
    TStringCollection names(25);
    currentTeamFile->getPlayerNames(names);
    if (names.getCount() == 0) {
        messageBox(kNoPlayers, mfInformation | mfOKButton);
        return;
    }
    for (;;) {
        std::string chosen;
        if (getPlayer(owner, &names, "Enter Stats by Player", hcStatsByPlayer, chosen) != cmOK) return;
        // The roster entry that shows exactly the chosen display form:
        // splitting the text at its comma would give another player, or none,
        // for a last name holding a comma or a first name starting with a
        // blank.
        const playerName* entry = currentTeamFile->findPlayer(chosen);
        if (entry == nullptr) return;
        const playerName player = *entry;
        const unsigned short result = getPlayerStats(owner, player);
        if (result == cmCancel || result == cmError) return;
    }
}

void enterTeamStats(TDeskTop* owner) {
    if (!currentGameFile) return;
    if (currentTeamFile->roster->getCount() == 0) {
        messageBox(kNoPlayers, mfInformation | mfOKButton);
        return;
    }
    for (int i = 0; i < currentTeamFile->roster->getCount(); ++i) {
        const playerName player = *currentTeamFile->roster->at(i);
        const unsigned short result = getPlayerStatsOrSkip(owner, player);
        // A player missing from the game file ends the walk without a word.
        if (result == cmCancel || result == cmError) return;
    }
    shown(currentGameFile->freshen());
    if (currentGameFile->getTotalPts() < currentGameFile->getTeamScore())
        messageBox(belowScoreWarning, mfWarning | mfOKButton);
}
