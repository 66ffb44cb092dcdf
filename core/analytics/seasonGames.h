// A team's games as the analytics read them: every game file read once,
// in the team's date order, with what each game holds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"

// One player record of a game: the display form and the 16 values.
struct playerLine {
    std::string name;
    statVector stats{};
};

struct seasonGame {
    scheduleItem item;
    std::string dateOpnt;  // the fixed-width text that identifies the game
    std::string label;     // the same with every run of blanks made one blank
    scoreVector scores{};
    opntVector opnt{};
    std::vector<playerLine> players;  // in the game file's order
    std::string fileName;             // the game file's name, T001G001.HTG
    std::filesystem::path file;       // the game file
    // The file does not begin with a whole game identity (see
    // dateFileEntry::damaged): what could be read stands for it.
    bool damaged = false;

    // A player record with a value entered.
    bool hasStatistics() const;
    // The two finals are not both 0.
    bool hasScore() const;
    // One of the opponent's eleven game values (all but its won/lost
    // record) is not 0.
    bool hasOpponentStatistics() const;
    bool won() const { return scores[scTeamFinal] > scores[scOpntFinal]; }
    bool lost() const { return scores[scTeamFinal] < scores[scOpntFinal]; }
    // The record with exactly this display form, or null.
    const playerLine* findPlayer(std::string_view displayName) const;
};

// The records of many names in one game after another: what
// seasonGame::findPlayer finds for each name, with each game's records
// looked up once instead of once per name. The names must outlive it.
class playerFinder {
public:
    explicit playerFinder(const std::vector<std::string>& names);
    // The record of each name in `game`, in the order of the names (null
    // where the game has none); good until the next call.
    const std::vector<const playerLine*>& in(const seasonGame& game);

private:
    // Each distinct name and the places it has among the names.
    using placesMap = std::unordered_map<std::string_view, std::vector<std::size_t>>;
    placesMap places_;
    std::vector<const playerLine*> found_;
    // What the record at each place of the last game was found as (null:
    // none of the names), tried first at the same place of the next game.
    std::vector<const placesMap::value_type*> lastAt_;
};

// Every game of the team, in date order (dateBefore; games of one date in
// the order the directory lists their files, as the team's game lists have
// them). The files are read by a season pass of its own: each once, a file
// that cannot be read passed to the manager's unreadableGame once (its game
// then empty).
std::vector<seasonGame> readSeasonGames(gameFileMgr& gfm);
