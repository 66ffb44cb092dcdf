// All game files of one team: their names, the lists of games in file order
// and in date order, adding a game, removing every game, carrying roster
// changes into every game file, and the season queries of the reports.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/collections.h"
#include "base/fileOps.h"
#include "base/opResult.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/teams/playerName.h"

class gameFile;
class teamFile;

// One game file: the game's date-opponent string and the file's path; for
// a manager that keeps what it reads, the file's text as the lists were
// built from it.
struct dateFileEntry {
    std::string dateOpnt;
    std::filesystem::path path;
    bool kept = false;  // `text` and `stamp` hold the file as read
    std::string text;
    FileStamp stamp;
    // What reading the file for the lists found: it could not be read, or
    // it was read but does not begin with a whole game identity (a date,
    // the opponent, home and category; scheduleItem::read). Either stands
    // for a game with what identity could be read, as ever; the tools that
    // check a season name the file.
    bool unreadable = false;
    bool damaged = false;
};

class gameFileMgr {
public:
    static constexpr int maxGames = 40;
    static constexpr int maxGameNumber = 999;

    // The manager of `team`'s games (its directory and file name; its
    // roster goes into a new game and is mended in the games). A game added
    // becomes `*selectedGame` when that is given, and a roster change marks
    // it stale. Builds the lists at once.
    explicit gameFileMgr(teamFile& team, std::unique_ptr<gameFile>* selectedGame = nullptr,
                         bool keepTexts = false);
    // Games only, of the team whose file is `teamFileName` in `dir` (for
    // example TEAM001.HTT: its fifth to seventh characters name the team in
    // the game file names), without its roster: a game added has no player
    // records. Builds the lists at once.
    gameFileMgr(std::filesystem::path dir, std::string_view teamFileName);
    // The games in `dir` of the team file `teamFileName`, with `team`'s
    // roster and the selected game's place (either may be null).
    gameFileMgr(std::filesystem::path dir, std::string_view teamFileName, teamFile* team,
                std::unique_ptr<gameFile>* selectedGame);
    // With `keepTexts`, the lists keep every file's text as they read it,
    // and openGame makes the games from it: a run that only reads, such as
    // the report tool's, reads each game file once. (A manager that lives
    // while files change must not keep them.)
    gameFileMgr(std::filesystem::path dir, std::string_view teamFileName, bool keepTexts);
    gameFileMgr(const gameFileMgr&) = delete;
    gameFileMgr& operator=(const gameFileMgr&) = delete;

    // The lists, rebuilt first when stale; still owned here.
    TNSCollection<dateFileEntry>& getDFList();
    TNSCollection<scheduleItem>& getScheduleList();

    // Append the date-opponent strings of all games, of the conference, the
    // nonconference or the tournament games, in date order. Each returns the
    // number of all games of the team.
    int getDateOpntStrings(schedList& out);
    int getConfDOStrings(schedList& out);
    int getNConfDOStrings(schedList& out);
    int getTrmtDOStrings(schedList& out);

    // A game with the same date-opponent string exists.
    bool gameExists(const scheduleItem& item);
    // Creates the new game's file (every roster player of the team with all
    // values 0) and makes it the selected game. Refused when the game exists
    // or the team has its games; the result says why.
    opResult addGame(const scheduleItem& item);
    // Removes every game file of the team; stops at the first that cannot be
    // removed.
    opResult removeGames();

    // Roster changes, carried into every game file in file order. addPlayer
    // stops at the first game that fails; the other two go on after a
    // failure, and their results hold every game's notices. Each marks the
    // selected game stale.
    opResult addPlayer(const playerName& player);
    // Each game file takes all of `players` in one rewrite; stops as
    // addPlayer does.
    opResult addPlayers(const std::vector<playerName>& players);
    opResult editPlayerName(const playerName& oldName, playerName& newName);
    opResult removePlayer(std::string_view displayName);

    // Mends what a program ended between two files of one command leaves
    // (a roster change reaches the team file and the games one by one):
    // every player of the team's roster missing from a game gets the
    // empty record adding the player would have written, and each roster
    // mark of statistics entered follows the games: 1 exactly when some game
    // holds statistics for the player (a record marked so, or any value not
    // 0). While a game cannot be read, no mark is taken away. Called when
    // the team is selected; writes only what differs. The result holds the
    // notices of every file that could not be read or written.
    opResult mendRoster();

    // Whether statistics were entered for `player` (a roster entry, with
    // its mark) in any game of the team, decided from the game files by the
    // rule mendRoster gives the marks: some game holds a record of the
    // player marked so or with a value not 0. The team file's mark alone can
    // be behind (its save failed after the game's); it counts only while a
    // game cannot be read, for what that game may hold. Nothing is told.
    bool statsEntered(const playerName& player);

    // The season queries a report asks alone, each one query of a season
    // pass of its own (core/games/seasonPass.h, which holds the others), so
    // each reads every game file it needs once.

    // Over all games: the score values added up, and the games won and lost
    // by category (a tie or a game without score counts nowhere).
    void getScrRec(scoreVector& scores, winLossVector& winLoss);
    // The player's rows, labelled with the opponent, for the games the
    // player took part in (quarters not 0), found by the exact display form.
    // Returns the number of strings in `games`.
    int getPlGSList(std::string_view displayName, const schedList& games, playerGSList& out);

    // Rebuilds both lists from the team's directory.
    void buildGameLists();
    // The game of entry `index` of dateFileList: from the kept text, else
    // read from its file (when it cannot be, `stale` is true, its `lastRead`
    // says so, and unreadableGame is told).
    std::unique_ptr<gameFile> openGame(int index);
    // The same, made from a kept text into `records`, the record list of a
    // game let go (gameFile's constructor); a game read from its file gets
    // a new list.
    std::unique_ptr<gameFile> openGame(int index, std::unique_ptr<playerRecordList> records);
    // The index in `schedules` at which `item` belongs by date: by the
    // four-digit year of the century window, then month, then day; after the
    // games of the same date.
    int whereToInsert(const scheduleItem& item) const;
    // The team's directory, and the start of its game files' paths
    // (directory / "T001G").
    std::filesystem::path dirPrefix() const { return dataDir; }
    std::filesystem::path filePrefix() const;
    // The file name of game `number`, e.g. T001G007.HTG, and the pattern of
    // all the team's game file names, T001G???.HTG.
    std::string gameFileName(int number) const;
    std::string searchPattern() const;

    bool listsStale = true;
    bool keepTexts = false;
    std::filesystem::path dataDir;
    std::string teamFileName;
    TNSCollection<dateFileEntry> dateFileList{maxGames};
    TNSCollection<scheduleItem> schedules{maxGames};
    // The team whose roster the games follow (null: games only), and the
    // place of the selected game (may be null).
    teamFile* team = nullptr;
    std::unique_ptr<gameFile>* selectedGame = nullptr;
    // Told of every game file openGame could not read (a report or an
    // analysis reads the season's files as it goes); may be empty.
    noticePresenter unreadableGame;

private:
    void markSelectedGameStale();
    void freshen();
    // The entry's game, from its kept text or read from its file.
    std::unique_ptr<gameFile> gameFileOf(const dateFileEntry& entry,
                                         std::unique_ptr<playerRecordList> records = nullptr) const;
    int categoryStrings(schedList& out, int category);
    std::filesystem::path listDir() const;
};
