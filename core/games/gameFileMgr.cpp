/*
 * Finds a team's game files by name pattern and keeps two lists of them, one entry per file in the
 * order found and one identity per game in date order. The lists are rebuilt from disk on the next
 * use after `listsStale` is set, so code that adds or removes files sets that flag instead of
 * patching the lists. Roster changes open each listed file in turn, let `gameFile` rewrite it, and
 * then mark the selected game stale, because that is a separate image of one of the same files.
 * Season totals and player rows are handed to a `seasonPass`.
 */
#include "core/games/gameFileMgr.h"

#include <algorithm>
#include <sstream>

#include "base/dirSearch.h"
#include "base/fileOps.h"
#include "base/safeRewrite.h"
#include "base/text.h"
#include "core/games/entryRules.h"
#include "core/games/gameFile.h"
#include "core/games/seasonPass.h"
#include "core/teams/teamFile.h"

namespace {

const char* const numbersMessage =
    "This team contains the maximum number of games.  Remove games in order to add new ones.";
const char* const addFailedMessage = "Unable to add game.  Check the disk.";
const char* const removeFailedMessage = "Unable to remove game information.  Check the disk.";

// A game's record holds statistics for its player: marked so when they were
// stored, or with a value not 0.
bool holdsStats(const playerRecord& record) { return record.name->dataEntered == 1 || record.played(); }

// Pads with zeros on the left, so 7 gives "007" and 42 gives "042". A number above 999 would keep
// all its digits and no longer fit the three-digit pattern; `maxGameNumber` keeps callers below
// that.
std::string threeDigits(int n) {
    std::string s = std::to_string(n);
    while (s.size() < 3) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

// Only sets the flag; the image reads its file again at its next use. Both the place itself and
// the game in it may be absent.
void gameFileMgr::markSelectedGameStale() {
    if (selectedGame != nullptr && *selectedGame) (*selectedGame)->stale = true;
}

// Directory and file name are copied from the team here, so a later change of either in the team
// does not reach this manager. The name is cut to 11 characters, the length of "TEAM001.HTT".
gameFileMgr::gameFileMgr(teamFile& owner, std::unique_ptr<gameFile>* selected, bool keep)
    : keepTexts(keep),
      dataDir(owner.teamDir),
      teamFileName(cutCodePoints(owner.teamFileName, 11)),
      team(&owner),
      selectedGame(selected) {
    buildGameLists();
}

gameFileMgr::gameFileMgr(std::filesystem::path dir, std::string_view teamFile)
    : gameFileMgr(std::move(dir), teamFile, false) {}

gameFileMgr::gameFileMgr(std::filesystem::path dir, std::string_view teamFileName, teamFile* owner,
                         std::unique_ptr<gameFile>* selected)
    : dataDir(std::move(dir)),
      teamFileName(cutCodePoints(teamFileName, 11)),
      team(owner),
      selectedGame(selected) {
    buildGameLists();
}

gameFileMgr::gameFileMgr(std::filesystem::path dir, std::string_view teamFile, bool keep)
    : keepTexts(keep), dataDir(std::move(dir)), teamFileName(cutCodePoints(teamFile, 11)) {
    buildGameLists();
}

// An empty directory is searched as ".", while the paths of the entries are still built from
// `dataDir` and then are bare file names.
std::filesystem::path gameFileMgr::listDir() const { return dataDir.empty() ? "." : dataDir; }

std::string gameFileMgr::searchPattern() const {
    // For "TEAM001.HTT" this takes "001" and the pattern becomes "T001G###.HTG". The `min` keeps
    // `substr` from throwing on a name shorter than four characters.
    const std::string digits = teamFileName.substr(std::min<std::size_t>(4, teamFileName.size()), 3);
    // Only a team file's three digits name its games; anything else (a
    // name that is no team file's) matches no file at all.
    if (digits.size() != 3 || digits.find_first_not_of("0123456789") != std::string::npos) return "";
    return "T" + digits + "G###.HTG";
}

std::filesystem::path gameFileMgr::filePrefix() const {
    return dataDir / ('T' + teamFileName.substr(std::min<std::size_t>(4, teamFileName.size()), 3) + 'G');
}

std::string gameFileMgr::gameFileName(int number) const {
    return filePrefix().filename().string() + threeDigits(number) + ".HTG";
}

void gameFileMgr::freshen() {
    if (listsStale) buildGameLists();
}

TNSCollection<dateFileEntry>& gameFileMgr::getDFList() {
    freshen();
    return dateFileList;
}

TNSCollection<scheduleItem>& gameFileMgr::getScheduleList() {
    freshen();
    return schedules;
}

// Each file found adds one element to both lists, so their counts are equal, but an index in one
// does not name the same game in the other: `schedules` is ordered by date.
void gameFileMgr::buildGameLists() {
    dateFileList.freeAll();
    schedules.freeAll();
    for (const std::string& name : findFiles(listDir(), searchPattern())) {
        auto item = std::make_unique<scheduleItem>();
        auto entry = std::make_unique<dateFileEntry>();
        entry->path = dataDir / name;
        // A file that cannot be read still stands for a game, with the
        // default identity, so that it can be seen and removed.
        if (readTextFile(entry->path, entry->text, &entry->stamp)) {
            textLines lines(entry->text);
            entry->damaged = !item->read(lines);
            entry->kept = keepTexts;
        } else {
            // `kept` stays false here, so opening this entry later tries the file again instead of
            // parsing an empty text.
            entry->unreadable = true;
        }
        if (!entry->kept) entry->text.clear();
        entry->dateOpnt = item->getDateOpntStr();
        // The place and the display string are both taken before `item` is moved into the list.
        const int index = whereToInsert(*item);
        schedules.atInsert(index, std::move(item));
        dateFileList.insert(std::move(entry));
    }
    listsStale = false;
}

std::unique_ptr<gameFile> gameFileMgr::openGame(int index) { return openGame(index, nullptr); }

std::unique_ptr<gameFile> gameFileMgr::openGame(int index, std::unique_ptr<playerRecordList> records) {
    // `index` counts in `dateFileList`, not in the date order of `schedules`. Fetching the list
    // may rebuild it first, so an index obtained before files were added or removed can name
    // another game.
    const dateFileEntry* entry = getDFList().at(index);
    if (!entry) return nullptr;
    std::unique_ptr<gameFile> game = gameFileOf(*entry, std::move(records));
    if (game->stale && unreadableGame)
        for (const notice& n : game->lastRead.notices()) unreadableGame(n);
    return game;
}

std::unique_ptr<gameFile> gameFileMgr::gameFileOf(const dateFileEntry& entry,
                                                  std::unique_ptr<playerRecordList> records) const {
    if (entry.kept)
        return std::make_unique<gameFile>(entry.path, entry.text, entry.stamp, std::move(records));
    return std::make_unique<gameFile>(entry.path);
}

// Searches from the end and stops at the first game that is not later than `item`. With games on
// 11/20, 11/25 and 12/1, a new one on 11/25 passes only 12/1 and gets index 2, after the game of
// the same date.
int gameFileMgr::whereToInsert(const scheduleItem& item) const {
    int index = schedules.getCount();
    while (index > 0 && dateBefore(item, *schedules.at(index - 1))) --index;
    return index;
}

int gameFileMgr::getDateOpntStrings(schedList& out) { return categoryStrings(out, -1); }
int gameFileMgr::getConfDOStrings(schedList& out) { return categoryStrings(out, catConference); }
int gameFileMgr::getNConfDOStrings(schedList& out) { return categoryStrings(out, catNonConference); }
int gameFileMgr::getTrmtDOStrings(schedList& out) { return categoryStrings(out, catTournament); }

// A negative `category` takes every game. Strings are added to what `out` already holds, and the
// result is the count of all games: with 12 games, 5 of them conference games, 5 strings are added
// and 12 is returned.
int gameFileMgr::categoryStrings(schedList& out, int category) {
    freshen();
    schedules.forEach([&](const scheduleItem& s) {
        if (category < 0 || s.category == category) out.insert(s.getDateOpntStr());
    });
    return schedules.getCount();
}

bool gameFileMgr::gameExists(const scheduleItem& item) {
    freshen();
    // The string holds month, day, opponent and home or away, but neither year nor category, so
    // games differing only in those count as the same.
    const std::string dateOpnt = item.getDateOpntStr();
    return schedules.firstThat([&](const scheduleItem& s) { return s.getDateOpntStr() == dateOpnt; }) !=
           nullptr;
}

opResult gameFileMgr::addGame(const scheduleItem& item) {
    if (gameExists(item)) return opResult::refused(gameExistsMessage, listDir(), mfInformation);
    // The count is current because `gameExists` has just rebuilt stale lists.
    if (dateFileList.getCount() >= maxGames)
        return opResult::refused(tooManyGamesMessage, listDir(), mfInformation);
    // A number is taken when a file of that name exists in any letter case,
    // so that a copied lower-case file is never shadowed by a new one.
    const DirNames names(listDir());
    if (!names.readable()) return opResult::failed(addFailedMessage, listDir());

    // The whole text is made before a number is chosen, so each attempt below writes the same
    // content.
    std::ostringstream out;
    item.write(out);
    writeLine(out, valuesLine(scoreVector{}));
    opntRecord().write(out);
    if (team != nullptr && team->roster)
        team->roster->forEach([&](const playerName& p) { playerRecord(p).write(out); });
    // Written through a temporary file too, so that a failed write leaves no
    // half game file behind, and never over a file of that name: one that
    // another program made since the directory was read makes the next free
    // number the new game's.
    std::filesystem::path path;
    // Starting at `exists` lets the loop begin, and the value is still `exists` at the end when
    // every number up to `maxGameNumber` was taken. Any other outcome, success or failure, ends
    // the loop at once.
    RewriteResult made = RewriteResult::exists;
    for (int number = 1; number <= maxGameNumber && made == RewriteResult::exists; ++number) {
        if (names.taken(gameFileName(number))) continue;
        path = dataDir / gameFileName(number);
        made = safeRewrite(path, out.str(), {.newFile = true});
    }
    if (made == RewriteResult::exists) return opResult::refused(numbersMessage, listDir(), mfError);
    if (made != RewriteResult::done) return opResult::failed(addFailedMessage, path);
    listsStale = true;
    if (selectedGame == nullptr) return opResult::done();
    // The game is added even when it cannot be read back; the reading says so.
    *selectedGame = std::make_unique<gameFile>(path);
    return (*selectedGame)->lastRead.as(opResult::outcome::done);
}

opResult gameFileMgr::removeGames() {
    // Searches the directory anew, so files that appeared since the lists were built are removed
    // too.
    for (const std::string& name : findFiles(listDir(), searchPattern())) {
        if (!fileOps().remove(dataDir / name)) {
            // Files before the failing one are already gone, so the lists must be rebuilt on this
            // path as well.
            listsStale = true;
            return opResult::failed(removeFailedMessage, dataDir / name, mfWarning);
        }
    }
    listsStale = true;
    return opResult::done();
}

opResult gameFileMgr::addPlayer(const playerName& player) {
    freshen();
    opResult result = opResult::done();
    for (int i = 0; i < dateFileList.getCount(); ++i) {
        gameFile game(dateFileList.at(i)->path);
        // A game still stale after construction could not be read; its own notice is then the
        // outcome and no change is tried.
        const opResult added = game.stale ? game.lastRead : game.addPlayer(player);
        if (!added.ok()) {
            result.also(added);
            break;
        }
    }
    // Games before a failure have changed too.
    markSelectedGameStale();
    return result;
}

opResult gameFileMgr::addPlayers(const std::vector<playerName>& players) {
    freshen();
    opResult result = opResult::done();
    for (int i = 0; i < dateFileList.getCount(); ++i) {
        gameFile game(dateFileList.at(i)->path);
        const opResult added = game.stale ? game.lastRead : game.addPlayers(players);
        if (!added.ok()) {
            result.also(added);
            break;
        }
    }
    markSelectedGameStale();
    return result;
}

opResult gameFileMgr::editPlayerName(const playerName& oldName, playerName& newName) {
    freshen();
    opResult result = opResult::done();
    for (int i = 0; i < dateFileList.getCount(); ++i) {
        gameFile game(dateFileList.at(i)->path);
        // The same `newName` goes through every game, and each `editPlayer` may set its flags from
        // that game's record.
        result.also(game.stale ? game.lastRead : game.editPlayer(oldName, newName));
    }
    markSelectedGameStale();
    return result;
}

opResult gameFileMgr::removePlayer(std::string_view displayName) {
    freshen();
    opResult result = opResult::done();
    for (int i = 0; i < dateFileList.getCount(); ++i) {
        gameFile game(dateFileList.at(i)->path);
        result.also(game.stale ? game.lastRead : game.removePlayer(displayName));
    }
    markSelectedGameStale();
    return result;
}

opResult gameFileMgr::mendRoster() {
    freshen();
    opResult result = opResult::done();
    if (team == nullptr) return result;
    std::vector<playerName> roster;
    team->roster->forEach([&](const playerName& p) { roster.push_back(p); });
    // `entered[k]` belongs to `roster[k]`. The roster is copied once, so the positions hold
    // through all games.
    std::vector<bool> entered(roster.size(), false);
    bool everyGameRead = true;
    for (int i = 0; i < dateFileList.getCount(); ++i) {
        gameFile game(dateFileList.at(i)->path);
        if (game.stale) {
            result.also(game.lastRead);
            everyGameRead = false;
            continue;
        }
        for (std::size_t k = 0; k < roster.size(); ++k) {
            const playerRecord* record = game.playerRecs->findByName(roster[k]);
            if (record == nullptr) {
                // The record added has all values 0 and so cannot count as statistics; the next
                // player follows at once.
                result.also(game.addPlayer(roster[k]));
                continue;
            }
            if (holdsStats(*record)) entered[k] = true;
        }
    }
    markSelectedGameStale();
    // Marks are set only after all games were looked at, since one game with statistics is enough
    // for 1. A player marked 1 with no statistics found drops to 0 if every game was read, but
    // keeps 1 if one could not be.
    return result.also(team->setDataEnteredMarks([&](const playerName& p) -> int {
        for (std::size_t k = 0; k < roster.size(); ++k)
            if (roster[k].lastName == p.lastName && roster[k].firstName == p.firstName) {
                if (entered[k]) return 1;
                return everyGameRead ? 0 : p.dataEntered;
            }
        return p.dataEntered;
    }));
}

bool gameFileMgr::statsEntered(const playerName& player) {
    freshen();
    bool everyGameRead = true;
    for (int i = 0; i < dateFileList.getCount(); ++i) {
        // Uses `gameFileOf` rather than `openGame`, which would report an unreadable file to
        // `unreadableGame`.
        const std::unique_ptr<gameFile> game = gameFileOf(*dateFileList.at(i));
        if (game->stale) {
            everyGameRead = false;
            continue;
        }
        const playerRecord* record = game->playerRecs->findByName(player);
        // One game with statistics settles the answer, so the remaining files are not opened.
        if (record != nullptr && holdsStats(*record)) return true;
    }
    return !everyGameRead && player.dataEntered != 0;
}

void gameFileMgr::getScrRec(scoreVector& scores, winLossVector& winLoss) {
    seasonPass(*this).getScrRec(scores, winLoss);
}

int gameFileMgr::getPlGSList(std::string_view displayName, const schedList& games, playerGSList& out) {
    return seasonPass(*this).getPlGSList(displayName, games, out);
}
