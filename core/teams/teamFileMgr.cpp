#include "core/teams/teamFileMgr.h"

#include <cstdio>
#include <utility>

#include "base/dirSearch.h"
#include "base/fileOps.h"
#include "base/safeRewrite.h"
#include "base/text.h"
#include "core/teams/teamFile.h"

namespace {
constexpr const char* kAllNumbersUsed =
    "This directory contains the maximum number of teams.  Change directories to add a new team.";
constexpr const char* kUnableToAdd = "Unable to add team.  Check the disk.";
}  // namespace

teamFileMgr::teamFileMgr(std::filesystem::path directory, teamFile* selectedTeam)
    : dir(std::move(directory)),
      selected(selectedTeam),
      teamNames(std::make_unique<TStringCollection>(20)),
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
    unreadableFiles.clear();
    caseConflicts.clear();
    const std::vector<std::string> found = findFiles(dir, teamFilePattern);
    // The search lists names equal but for letter case side by side.
    for (std::size_t i = 0; i < found.size();) {
        std::size_t end = i + 1;
        while (end < found.size() && sameNameIgnoringCase(found[end], found[i])) ++end;
        if (end - i > 1)
            caseConflicts.emplace_back(found.begin() + static_cast<std::ptrdiff_t>(i),
                                       found.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    for (const std::string& fileName : found) {
        std::string text;
        if (!readTextFile(dir / fileName, text)) {
            unreadableFiles.push_back(fileName);
            continue;
        }
        // The first line, as the team file's reader takes it.
        textLines lines(text);
        std::string_view line;
        lines.next(line);
        // Both lists hold the same text, so a name chosen from the sorted
        // list is always found again in the list of files.
        std::string name = cutCodePoints(line, teamFile::teamNameReadLimit);
        teamNames->insert(name);
        teamNameFiles->insert(std::make_unique<teamNameFile>(teamNameFile{std::move(name), fileName}));
    }
    listsStale = false;
}

opResult teamFileMgr::caseConflict(std::string_view fileName) {
    if (listsStale) buildTeamLists();
    for (const std::vector<std::string>& files : caseConflicts)
        if (sameNameIgnoringCase(files.front(), fileName))
            return opResult::refused(caseConflictMessage(files), dir / std::string(fileName), mfError);
    return opResult::done();
}

std::string teamFileMgr::caseConflictMessage(const std::vector<std::string>& files) {
    std::string names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0) names += i + 1 == files.size() ? " and " : ", ";
        names += files[i];
    }
    return "The team files " + names +
           " differ only in letter case and share their game files.  Rename or remove " +
           (files.size() > 2 ? "all but one" : "one") + " of them.";
}

std::string teamFileMgr::teamFileNameFor(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "TEAM%03d.HTT", number);
    return buffer;
}

opResult teamFileMgr::addTeam(std::string_view name) {
    const DirNames present(dir);
    if (!present.readable()) return opResult::failed(kUnableToAdd, dir);
    std::string content = cutCodePoints(name, teamFile::teamNameLimit);
    content += "\r\n";
    // Made through a temporary file, so a failed write leaves no partial
    // team file behind, and never over a file of that name: one that
    // another program made since the directory was read makes the next
    // free number the new team's. A number counts as used when its file
    // exists in any letter case, so team001.htt and a new TEAM001.HTT never
    // share their game files.
    std::string fileName;
    RewriteResult made = RewriteResult::exists;
    for (int n = 1; n <= maxTeamNumber && made == RewriteResult::exists; ++n) {
        if (present.taken(teamFileNameFor(n))) continue;
        fileName = teamFileNameFor(n);
        made = safeRewrite(dir / fileName, content, {.newFile = true});
    }
    if (made == RewriteResult::exists) return opResult::refused(kAllNumbersUsed, dir, mfInformation);
    if (made != RewriteResult::done) return opResult::failed(kUnableToAdd, dir / fileName);
    listsStale = true;
    if (selected == nullptr) return opResult::done();
    selected->closeTeamFile();
    return selected->openTeamFile(dir, fileName);
}
