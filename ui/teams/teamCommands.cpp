#include "ui/teams/teamCommands.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "base/dirLock.h"
#include "base/fileOps.h"
#include "base/notice.h"
#include "base/storageResult.h"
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
#include "ui/appServices.h"
#include "ui/dialogBuild.h"
#include "ui/programSeason.h"
#include "ui/showResult.h"

namespace {

constexpr const char* kNoTeamsToSelect =
    "There are no teams in this directory.  Change directories or add a new team.";
constexpr const char* kNoTeamsToRemove = "There are no teams in this directory.  Change directories.";
constexpr const char* kCannotList =
    "Unable to display team names.  This could be caused by insufficient memory.";
constexpr const char* kCannotRemove = "Unable to remove team.  Check the disk.";
// The team name line holds 30 characters.
constexpr int teamNameMaxLen = 31;

std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

// The team files of the current directory. A file that cannot be read is
// in no list; it is named, so that a team does not vanish without a word.
TNSCollection<teamNameFile>* listedTeamFiles() {
    TNSCollection<teamNameFile>* files = teamFileManager->nameFileList();
    const std::vector<std::string>& unreadable = teamFileManager->unreadableFiles;
    if (!unreadable.empty()) {
        std::string names;
        for (const std::string& f : unreadable) names += (names.empty() ? "" : ", ") + f;
        messageBox("Unable to read " + std::string(unreadable.size() == 1 ? "team file " : "team files ") +
                       names + ".  Check the disk.",
                   mfError | mfOKButton);
    }
    return files;
}

// Releases the selected game, which belongs to the team that was selected.
void releaseGame(appServices& app) {
    if (!currentGameFile) return;
    currentGameFile.reset();
    app.showGame("NONE");
}

// The record of the team name dialog.
struct teamNameRec {
    char name[inputLineDataSize(teamNameMaxLen)] = {};
};

// The dialog of Add and Edit Name, run until a name is accepted: not empty
// and not a name the directory already holds. Empty when cancelled (or when
// the dialog could not be made).
std::optional<std::string> runTeamNameDialog(TDeskTop* owner, std::string_view title,
                                             unsigned short helpContext, std::string_view initial) {
    std::unique_ptr<TDialog> d;
    TButton* ok = nullptr;
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(20, 6, 60, 14), title);
        ok = d->insert(std::make_unique<TButton>(TRect(6, 5, 16, 7), "~O~K", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(22, 5, 32, 7), "~C~ancel", cmCancel, bfNormal));
        auto* name = d->insert(std::make_unique<TInputLine>(TRect(4, 3, 36, 4), teamNameMaxLen));
        d->insert(std::make_unique<TLabel>(TRect(4, 2, 24, 3), "Team Name", name));
    });
    if (!built) return std::nullopt;
    d->helpCtx = helpContext;

    teamNameRec rec;
    // A name read from a file may be one character longer than the line
    // takes.
    const std::string start = cutCodePoints(initial, teamNameMaxLen - 1);
    start.copy(rec.name, start.size());
    d->setData(&rec);
    ok->select();
    for (;;) {
        if (owner->execView(d.get()) == cmCancel) return std::nullopt;
        d->getData(&rec);
        const std::string name(rec.name);
        const std::string refusal = teamNameRefusal(name, *teamFileManager->nameList());
        if (refusal.empty()) return name;
        messageBox(refusal, mfError | mfOKButton);
        // What was typed stays; the focus goes back to the OK button.
        ok->select();
    }
}

}  // namespace

unsigned short getTeam(TDeskTop* owner, std::string_view title, unsigned short helpContext,
                       std::string& result) {
    std::unique_ptr<TDialog> d;
    TButton* ok = nullptr;
    TSortedListBox* list = nullptr;
    const bool built = buildDialog([&] {
        d = std::make_unique<TDialog>(TRect(13, 4, 67, 16), title);
        ok = d->insert(std::make_unique<TButton>(TRect(40, 4, 50, 6), "~O~K", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(40, 7, 50, 9), "~C~ancel", cmCancel, bfNormal));
        auto* bar = d->insert(std::make_unique<TScrollBar>(TRect(36, 3, 37, 10)));
        list = d->insert(std::make_unique<TSortedListBox>(TRect(4, 3, 36, 10), 1, bar));
        d->insert(std::make_unique<TLabel>(TRect(4, 2, 24, 3), "Select team:", list));
    });
    if (!built) return cmError;
    d->helpCtx = helpContext;
    // The list stays the manager's; the dialog only shows it.
    TStringCollection* names = teamFileManager->nameList();
    list->newList(names);
    ok->select();
    const unsigned short command = owner->execView(d.get());
    if (command == cmCancel) return command;
    const std::string* chosen = names->at(list->focused);
    if (chosen == nullptr) return cmCancel;
    result = *chosen;
    return command;
}

void selectTeam(TDeskTop* owner, appServices& app) {
    TNSCollection<teamNameFile>* files = listedTeamFiles();
    if (files->getCount() == 0) {
        messageBox(kNoTeamsToSelect, mfInformation | mfOKButton);
        return;
    }
    std::string name;
    const unsigned short command = getTeam(owner, "Select Team", hcSelectTeam, name);
    if (command == cmError) {
        messageBox(kCannotList, mfError | mfOKButton);
        return;
    }
    if (command != cmOK) return;
    // Of two files holding the same name, the one listed first is taken.
    const teamNameFile* entry = files->firstThat([&](const teamNameFile& f) { return f.name == name; });
    if (entry == nullptr) return;
    const std::string fileName = entry->fileName;
    const bool hadGame = currentGameFile != nullptr;
    const opResult selected = programSeason().selectTeamFile(fileName);
    shown(selected);
    // Refused (a team file that shares its games): the selection stays.
    if (selected.isRefused()) return;
    if (hadGame) app.showGame("NONE");
    app.showTeam(currentTeamFile->teamExists() ? std::string_view(name) : std::string_view("NONE"));
    // A program ended between the team file and the game files of one
    // command left them apart; they are brought together again here.
    shown(programSeason().mendSelectedTeam());
}

void editTeamName(TDeskTop* owner, appServices& app) {
    std::optional<std::string> name =
        runTeamNameDialog(owner, "Edit Team Name", hcEditTeamName, currentTeamFile->teamName);
    if (!name) return;
    if (shown(currentTeamFile->setTeamName(*name)) == storageDone) app.showTeam(*name);
}

void addTeam(TDeskTop* owner, appServices& app) {
    if (teamFileManager->nameList()->getCount() >= maxTeams) {
        messageBox(tooManyTeamsMessage, mfInformation | mfOKButton);
        return;
    }
    std::optional<std::string> name = runTeamNameDialog(owner, "Add Team", hcAddTeam, "");
    if (!name) return;
    const bool hadTeam = currentTeamFile->teamExists();
    const bool hadGame = currentGameFile != nullptr;
    const opResult added = programSeason().addTeam(*name);
    shown(added);
    if (added.ok() || (hadTeam && !currentTeamFile->teamExists())) {
        // A team made but not read back has closed the team that was
        // selected on the way.
        if (hadGame) app.showGame("NONE");
        app.showTeam(currentTeamFile->teamExists() ? std::string_view(*name) : std::string_view("NONE"));
    }
}

void removeTeam(TDeskTop* owner, appServices& app) {
    TNSCollection<teamNameFile>* files = listedTeamFiles();
    if (files->getCount() == 0) {
        messageBox(kNoTeamsToRemove, mfInformation | mfOKButton);
        return;
    }
    std::string name;
    if (getTeam(owner, "Remove Team", hcRemoveTeam, name) != cmOK) return;
    const teamNameFile* entry = files->firstThat([&](const teamNameFile& f) { return f.name == name; });
    if (entry == nullptr) return;
    const std::string fileName = entry->fileName;
    // Its game files are another team file's too: removing them would take
    // that team's games.
    if (shown(teamFileManager->caseConflict(fileName)) != storageDone) return;
    if (messageBox("All statistics for the team " + inQuotes(name) + " will be removed.  Continue?",
                   mfWarning | mfOKCancel) != cmOK)
        return;
    const std::filesystem::path dir = currentDirectory();

    if (currentGFM && currentGFM->teamFileName == fileName && currentGFM->dataDir == dir) {
        releaseGame(app);
        // Game files left behind would pass to the next team that takes this
        // number, so the team stays as long as any of them could not go.
        if (shown(currentGFM->removeGames()) != storageDone) return;
        currentGFM.reset();
    } else {
        gameFileMgr games(dir, fileName);
        if (shown(games.removeGames()) != storageDone) return;
    }

    if (fileName == currentTeamFile->teamFileName && std::filesystem::path(currentTeamFile->teamDir) == dir) {
        programSeason().closeTeam();
        app.showTeam("NONE");
    }
    if (!fileOps().remove(dir / fileName)) {
        messageBox(kCannotRemove, mfWarning | mfOKButton);
        return;
    }
    teamFileManager->listsStale = true;
}
