#include "core/teams/teamFileMgr.h"

#include <cstdio>

#include "base/dirSearch.h"
#include "base/fileOps.h"
#include "base/notice.h"
#include "base/safeRewrite.h"
#include "base/text.h"
#include "core/teams/teamFile.h"

namespace {
constexpr const char* kAllNumbersUsed =
    "This directory contains the maximum number of teams.  Change directories to add a new team.";
constexpr const char* kUnableToAdd = "Unable to add team.  Check the disk.";
}  // namespace

teamFileMgr::teamFileMgr()
    : teamNames(std::make_unique<TStringCollection>(20)),
      teamNameFiles(std::make_unique<TNSCollection<teamNameFile>>(20)) {
    buildTeamLists();
}

teamFileMgr::~teamFileMgr() = default;

TStringCollection* teamFileMgr::nameList() {
    if (listsStale) buildTeamLists();
    return teamNames.get();
}

TNSCollection<teamNameFile>* teamFileMgr::nameFileList() {
    if (listsStale) buildTeamLists();
    return teamNameFiles.get();
}

void teamFileMgr::buildTeamLists() {
    teamNames->freeAll();
    teamNameFiles->freeAll();
    for (const std::string& fileName : findFiles(".", "TEAM???.HTT")) {
        std::string text;
        if (!readTextFile(fileName, text)) continue;
        const std::size_t end = text.find('\n');
        std::string line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Both lists hold the same text, so a name chosen from the sorted
        // list is always found again in the list of files.
        std::string name = cutCodePoints(line, teamFile::teamNameReadLimit);
        teamNames->insert(name);
        teamNameFiles->insert(std::make_unique<teamNameFile>(teamNameFile{std::move(name), fileName}));
    }
    listsStale = 0;
}

std::string teamFileMgr::teamFileNameFor(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "TEAM%03d.HTT", number);
    return buffer;
}

int teamFileMgr::addTeam(std::string_view name) {
    const DirNames present(".");
    if (!present.readable()) {
        messageBox(kUnableToAdd, mfError | mfOKButton);
        return 2;
    }
    std::string fileName;
    // A number counts as used when its file exists in any letter case, so
    // team001.htt and a new TEAM001.HTT never share their game files.
    for (int n = 1; n <= maxTeamNumber && fileName.empty(); ++n)
        if (!present.taken(teamFileNameFor(n))) fileName = teamFileNameFor(n);
    if (fileName.empty()) {
        messageBox(kAllNumbersUsed, mfInformation | mfOKButton);
        return 2;
    }
    std::string content = cutCodePoints(name, teamFile::teamNameLimit);
    content += "\r\n";
    // Made through the temporary file, so a failed write leaves no partial
    // team file behind.
    if (safeRewrite(fileName, "TEMP.$$$", content) != RewriteResult::done) {
        messageBox(kUnableToAdd, mfError | mfOKButton);
        return 2;
    }
    currentTeamFile.closeTeamFile();
    const int opened = currentTeamFile.openTeamFile(fileName);
    listsStale = 1;
    return opened;
}
