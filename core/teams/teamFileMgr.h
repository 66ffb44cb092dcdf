// The team files of a directory: their names, their files, and the creation
// of a new team under the next free number.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/collections.h"
#include "base/opResult.h"

class teamFile;

// One team file found in the directory.
struct teamNameFile {
    std::string name;      // the team name as the file's first line gives it
    std::string fileName;  // the file's name as found, for example TEAM007.HTT
};

class teamFileMgr {
public:
    static constexpr int maxTeamNumber = 999;

    // Builds the lists from `dir` (relative: to the current directory of the
    // moment, so "." follows the process into another directory). A team
    // added is opened into `selected` when given.
    explicit teamFileMgr(std::filesystem::path dir = ".", teamFile* selected = nullptr);
    ~teamFileMgr();
    teamFileMgr(const teamFileMgr&) = delete;
    teamFileMgr& operator=(const teamFileMgr&) = delete;

    // The team names, byte order, each once; rebuilt first when stale.
    TStringCollection* nameList();
    // One entry per team file in file-name order; rebuilt first when stale.
    TNSCollection<teamNameFile>* nameFileList();
    void buildTeamLists();

    // Creates the team file for `name` under the lowest free number and opens
    // it into the selected team. Refused when every number is used.
    opResult addTeam(std::string_view name);

    // "TEAM" + three digits + ".HTT".
    static std::string teamFileNameFor(int number);
    // The names of team files: "TEAM", three digits 0-9, ".HTT", in any
    // letter case. No other name is a team's, so a team's game files, named
    // by its three digits, are its own.
    static constexpr const char* teamFilePattern = "TEAM###.HTT";

    // Refused, with a message naming the files, when other team files of the
    // directory have `fileName`'s name but for letter case (TEAM001.HTT and
    // team001.htt): the game files T001G???.HTG are theirs alike, so neither
    // is selected or removed, which would change or delete the other's games.
    // Done otherwise. Rebuilds the lists first when stale.
    opResult caseConflict(std::string_view fileName);
    // The message naming such files, in file-name order.
    static std::string caseConflictMessage(const std::vector<std::string>& files);

    // The lists may no longer match the directory.
    bool listsStale = true;
    // The team files the last rebuild found but could not read, in file-name
    // order; they are in neither list, so the commands name them.
    std::vector<std::string> unreadableFiles;
    // The team files the last rebuild found under names equal but for
    // letter case, readable or not: one group per name, in file-name order.
    std::vector<std::vector<std::string>> caseConflicts;
    // The directory, and the team a team added is opened into (may be null).
    std::filesystem::path dir;
    teamFile* selected = nullptr;

private:
    std::unique_ptr<TStringCollection> teamNames;
    std::unique_ptr<TNSCollection<teamNameFile>> teamNameFiles;
};
