// The season queries of the reports, over one team's game files.
//
// A pass reads each game file of the team at most once, the first time one
// of its queries needs it, and keeps it for its other queries: the figures a
// report gathers from several queries cost one read of each file. The game
// file manager's own queries (getScrRec, getPlGSList) are each one query on
// a pass of their own, so every figure of every report comes from the same
// code.
//
// A set of games is a schedList of date-opponent strings; each string is
// resolved to the first game file with an equal date-opponent string, and a
// string that names no game is skipped. Sums wrap around at 65536. A player
// took part in a game when the player's record in it has quarters not 0;
// the player is found by the exact display form. A game whose file cannot
// be read has an empty image (no score, no opponent values, no player
// records), so it counts in no figure but the number of games named.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/collections.h"
#include "core/games/gameFile.h"
#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"

class seasonPass {
public:
    // Over the games `gfm` lists, rebuilt first when stale. The manager must
    // outlive the pass and keep its lists meanwhile.
    explicit seasonPass(gameFileMgr& gfm);
    seasonPass(const seasonPass&) = delete;
    seasonPass& operator=(const seasonPass&) = delete;

    // Over all the team's games: the score values added up, and the games
    // won and lost by category. A tie, and a game without a score (0 to 0),
    // counts nowhere; its quarter values are still added.
    void getScrRec(scoreVector& scores, winLossVector& winLoss);
    // For a game with a final score or opponent values: its opponent's name
    // into `opponent`, its players' values added into `totals`, true.
    // Otherwise (also for a file that cannot be read) false and both left as
    // they were.
    bool getGameTotals(std::string_view dateOpnt, std::string& opponent, statVector& totals);
    // The number of strings that name a game. Reads nothing.
    int getNGames(const schedList& games) const;
    // The opponents' values of every game named added into `totals`, those
    // never entered too (as zeros); the number of games named.
    int getOpntTotals(const schedList& games, opntVector& totals);
    // The player's rows, labelled with the opponent, for the games the
    // player took part in. Returns the number of strings in `games`.
    int getPlGSList(std::string_view displayName, const schedList& games, playerGSList& out);
    // Adds into every season record the games its player took part in.
    // Returns the number of strings in `games`.
    int getSnPlStats(const schedList& games, TNSCollection<seasonRecord>& seasonRecs);

    // The game of the first file with this date-opponent string, read by
    // this pass (once); null when no game has that string.
    const gameFile* findGame(std::string_view dateOpnt);
    // The game of entry `index` of the manager's date-file list (file
    // order), made at its first use (from the text the manager kept, or
    // read from its file). A file that cannot be read goes to the manager's
    // unreadableGame once and stays stale, its image empty.
    const gameFile& game(int index);
    // Lets the game of entry `index` go, once its figures are taken: a
    // gathering that takes each game's figures at one visit holds one game
    // at a time, and the next game made is read into its records. A later
    // use of it makes it again (and tells again of a file that cannot be
    // read).
    void release(int index);
    // How many times the pass has read a game file (made a game).
    int filesRead() const { return filesRead_; }
    // The number of entries of the manager's date-file list.
    int entryCount() const { return entries_.getCount(); }
    // The index of the first entry with this date-opponent string, or -1.
    int indexOf(std::string_view dateOpnt) const;

    // What each query takes from one game.
    // getScrRec: adds the score values, counts the game in `winLoss`.
    static void addScores(const gameFile& g, scoreVector& scores, winLossVector& winLoss);
    // getOpntTotals: adds the opponent's values.
    static void addOpponent(const gameFile& g, opntVector& totals);
    // getGameTotals.
    static bool gameTotals(const gameFile& g, std::string& opponent, statVector& totals);
    // getSnPlStats: adds the game into every season record whose player
    // took part in it.
    static void addSeasonStats(const gameFile& g, TNSCollection<seasonRecord>& seasonRecs);

private:
    gameFileMgr& gfm_;
    const TNSCollection<dateFileEntry>& entries_;
    std::vector<std::unique_ptr<gameFile>> read_;
    // The record list of the game let go last, for the next game made.
    std::unique_ptr<playerRecordList> spareRecords_;
    int filesRead_ = 0;
    // The entries' date-opponent strings, sorted, each with its index; made
    // at the first lookup.
    mutable std::vector<std::pair<std::string_view, int>> byDateOpnt_;
};
