/*
 * Runs two dialogs that edit the selected game's score and its opponent's team statistics. Both
 * commands copy the stored vector into a record of signed shorts, build the dialog, fill it once
 * and run it until the user cancels or the values pass the entry rules. Accepted values are handed
 * to currentGameFile first, and figures that disagree bring up a warning afterwards. One index
 * names the same value in the vector, the record and the field array, so a refusal can send the
 * focus to its field.
 */
#include "ui/games/scoreCommands.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/notice.h"
#include "base/storageResult.h"
#include "base/text.h"
#include "core/games/entryRules.h"
#include "tui/button.h"
#include "tui/desktop.h"
#include "tui/dialog.h"
#include "tui/label.h"
#include "tui/staticText.h"
#include "ui/controls/numInputLine.h"
#include "ui/dialogBuild.h"
#include "ui/programSeason.h"
#include "ui/showResult.h"

namespace {

// The number fields hold signed 16-bit values; the vectors unsigned ones.
template <std::size_t N>
std::array<short, N> toRecord(const std::array<std::uint16_t, N>& values) {
    // Both sides are 16 bits wide, so the trip through fromRecord gives back the same number: 300
    // stays 300, and even 40000, which is -25536 in the record, returns as 40000.
    std::array<short, N> rec{};
    for (std::size_t i = 0; i < N; ++i) rec[i] = static_cast<short>(values[i]);
    return rec;
}
template <std::size_t N>
std::array<std::uint16_t, N> fromRecord(const std::array<short, N>& rec) {
    std::array<std::uint16_t, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = static_cast<std::uint16_t>(rec[i]);
    return values;
}

// One line of text that ends just before `endColumn`, one blank after it.
std::unique_ptr<TStaticText> rightAligned(std::string_view text, int endColumn, int row) {
    // A width of 5 with endColumn 32 gives a rectangle from 27 up to 33: the text in 27 to 31, the
    // blank in 32.
    const int n = displayWidth(text);
    return std::make_unique<TStaticText>(TRect(endColumn - n, row, endColumn + 1, row + 1), text);
}

struct opntField {
    int element;
    int row;
    const char* label;
    int labelLeft;
};
// Each slot of the opponent vector needs one line here: enterOpntStats fills its field array from
// this table, and a slot left out would keep a null pointer. Row 15 stays empty to set the games
// won and lost apart from the statistics.
constexpr opntField kOpntFields[opntRecSize] = {
    {op3ptAtt, 4, "3 Point Attempts:", 5},
    {op3ptMade, 5, "3 Point Made:", 9},
    {op2ptAtt, 6, "2 Point Attempts:", 5},
    {op2ptMade, 7, "2 Point Made:", 9},
    {opFtAtt, 8, "Free Throw Attempts:", 2},
    {opFtMade, 9, "Free Throw Made:", 6},
    {opOffReb, 10, "Offensive Rebounds:", 3},
    {opDefReb, 11, "Defensive Rebounds:", 3},
    {opFouls, 12, "Fouls:", 16},
    {opTurnovers, 13, "Turnovers:", 12},
    {opBlkShots, 14, "Blocked Shots:", 8},
    {opGamesWon, 16, "Games Won:", 12},
    {opGamesLost, 17, "Games Lost:", 11},
};

}  // namespace

// Without a selected game this does nothing. Cancel in any round leaves the stored score as it
// was, since setScores is reached only after the rules have passed.
void enterGameScore(TDeskTop* owner) {
    if (!currentGameFile) return;
    scoreVector stored;
    currentGameFile->getScores(stored);
    std::array<short, scoresSize> rec = toRecord(stored);

    std::unique_ptr<TDialog> d;
    TNumInputLine* fields[scoresSize] = {};
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(3, 4, 76, 14), "Enter Game Score");
        d->insert(std::make_unique<TStaticText>(TRect(37, 2, 52, 3), "Quarter Scores"));
        d->insert(std::make_unique<TStaticText>(TRect(35, 3, 70, 4), "1st   2nd   3rd   4th    OT  Final"));
        // The names end at column 32, just before the first quarter.
        d->insert(rightAligned(currentTeamFile->teamName, 32, 4));
        d->insert(rightAligned(currentGameFile->schedItem.opponent, 32, 5));
        // Team and opponent field of each period in turn: the order of the
        // score vector.
        for (int k = 0; k < 5; ++k) {
            // For k = 0 this is slot 0 at column 34, with the opponent's slot 1 below it; for k =
            // 4, the overtime, slots 8 and 9 at column 58. Length 3 allows two digits.
            fields[2 * k] =
                d->insert(std::make_unique<TNumInputLine>(TRect(34 + 6 * k, 4, 39 + 6 * k, 5), 3, 0, 99));
            fields[2 * k + 1] =
                d->insert(std::make_unique<TNumInputLine>(TRect(34 + 6 * k, 5, 39 + 6 * k, 6), 3, 0, 99));
        }
        // The final scores are typed in, not added up from the periods, so the two can differ when
        // scoreWarning compares them. Length 4 leaves room for three digits, up to 300.
        fields[scTeamFinal] = d->insert(std::make_unique<TNumInputLine>(TRect(64, 4, 70, 5), 4, 0, 300));
        fields[scOpntFinal] = d->insert(std::make_unique<TNumInputLine>(TRect(64, 5, 70, 6), 4, 0, 300));
        d->insert(std::make_unique<TButton>(TRect(25, 7, 35, 9), "~O~K", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(41, 7, 51, 9), "~C~ancel", cmCancel, bfNormal));
    });
    if (!built) return;
    d->helpCtx = hcEnterGameScore;
    d->setData(rec.data());
    fields[scTeamQ1]->select();

    // The dialog is filled once, before the loop, so another round after a refusal shows what the
    // user typed, not the stored score.
    for (;;) {
        if (owner->execView(d.get()) == cmCancel) return;
        d->getData(rec.data());
        const scoreVector values = fromRecord(rec);
        if (const std::vector<entryRefusal> refused = scoreRefusals(values); !refused.empty()) {
            messageBox(refused.front().message, mfError | mfOKButton);
            fields[refused.front().field]->select();
            continue;
        }
        // Sums that do not match only warn: the final score is what counts.
        // The score is stored first, so a program ended while the warning
        // is open (a closed terminal) has kept what the user confirmed.
        if (shown(currentGameFile->setScores(values)) != storageDone) return;
        if (const char* warning = scoreWarning(values)) messageBox(warning, mfWarning | mfOKButton);
        return;
    }
}

void enterOpntStats(TDeskTop* owner) {
    if (!currentGameFile) return;
    opntVector stored;
    currentGameFile->opntRec.getOpntRecord(stored);
    std::array<short, opntRecSize> rec = toRecord(stored);

    std::unique_ptr<TDialog> d;
    TNumInputLine* fields[opntRecSize] = {};
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(18, 1, 62, 21), "Enter Opponent Stats");
        // The name is cut before it is measured, so that the centring below works with the text
        // that is really shown.
        const std::string heading =
            "Opponent: " + cutCodePoints(currentGameFile->schedItem.opponent, scheduleItem::opponentLimit);
        const int n = displayWidth(heading);
        // Centred on column 22 of a dialog 44 wide, with exactly n cells: n = 21 gives 12 up to
        // 33, n = 20 gives 12 up to 32.
        d->insert(std::make_unique<TStaticText>(TRect(22 - n / 2, 2, n - n / 2 + 22, 3), heading));
        for (const opntField& f : kOpntFields) {
            fields[f.element] =
                d->insert(std::make_unique<TNumInputLine>(TRect(24, f.row, 29, f.row + 1), 3, 0, 99));
            d->insert(std::make_unique<TLabel>(TRect(f.labelLeft, f.row, 23, f.row + 1), f.label,
                                               fields[f.element]));
        }
        d->insert(std::make_unique<TButton>(TRect(30, 6, 40, 8), "~O~K", cmOK, bfNormal));
        d->insert(std::make_unique<TButton>(TRect(30, 11, 40, 13), "~C~ancel", cmCancel, bfNormal));
    });
    if (!built) return;
    d->helpCtx = hcEnterOpntStats;
    d->setData(rec.data());
    fields[op3ptAtt]->select();

    for (;;) {
        if (owner->execView(d.get()) == cmCancel) return;
        d->getData(rec.data());
        const opntVector values = fromRecord(rec);
        // Made above attempted cannot be: the dialog stays open there.
        if (const std::vector<entryRefusal> refused = opntStatRefusals(values); !refused.empty()) {
            messageBox(refused.front().message, mfError | mfOKButton);
            fields[refused.front().field]->select();
            continue;
        }
        opntRecord opnt;
        opnt.setOpntRecord(values);
        shown(currentGameFile->setOpntRec(opnt));
        // The total comes from the new record and the score from the game. A difference either way
        // warns, such as 58 or 62 points against a score of 60, but does not reopen the dialog.
        if (opnt.getTotalPts() != currentGameFile->getOpntScore())
            messageBox(opntPointsWarning, mfWarning | mfOKButton);
        return;
    }
}
