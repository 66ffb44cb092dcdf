// The selected team's file: its name and roster, rewritten whole on every
// change.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/collections.h"
#include "base/fileOps.h"
#include "base/opResult.h"
#include "core/teams/playerName.h"

class teamFileMgr;

class teamFile {
public:
    static constexpr std::size_t teamNameLimit = 30;      // code points
    static constexpr std::size_t teamNameReadLimit = 31;  // code points taken from line 1
    static constexpr int maxPlayers = 25;

    // `lists`, when given, are the team lists that a change of the team's
    // name makes stale.
    explicit teamFile(teamFileMgr* lists = nullptr);
    ~teamFile();
    teamFile(const teamFile&) = delete;
    teamFile& operator=(const teamFile&) = delete;

    bool teamExists() const { return !teamName.empty(); }

    // Reads `fileName` in `dir` (relative to the current directory, which
    // the one-argument form takes) and records both, `dir` made absolute.
    // Failed when the file could not be read (the object then stays as it
    // was).
    opResult openTeamFile(const std::filesystem::path& dir, const std::string& fileName);
    opResult openTeamFile(const std::string& fileName);
    void closeTeamFile();

    // The team name and the roster from a file's text (UTF-8): line 1 is the
    // name, then the players' text forms up to the end.
    void read(std::istream& in);
    // The file's content: the name line and every player, CR LF line ends.
    void write(std::ostream& out) const;

    // The result of writeTeamFile; on failure the old name is kept.
    opResult setTeamName(std::string_view name);
    // Inserts every roster player's display form into `list`.
    void getPlayerNames(TStringCollection& list) const;
    // Done when added (and written). Refused when the roster is full, or when
    // the name is already on the roster (the caller has checked that, and
    // is told nothing more; found only in a file changed on disk, the
    // result says so). Failed when the file could not be rewritten (the
    // player is then taken out of the roster again).
    opResult addPlayer(std::unique_ptr<playerName> player);
    // Adds every one of `players` (none of them on the roster) in one rewrite
    // of the file: all of them or, refused or failed as addPlayer is, none.
    opResult addPlayers(const std::vector<playerName>& players);
    // Replaces `oldName` by `newName`, keeping the old entry's flags. Returns
    // the result of writeTeamFile; storageDone without any change when the old name is
    // not on the roster or the new name belongs to another roster player.
    opResult editPlayerName(const playerName& oldName, std::unique_ptr<playerName> newName);
    // The team file's own mark of statistics entered. It can be behind the
    // game files (a save of the team file failed after the game's), so what
    // a player's records hold decides (gameFileMgr::statsEntered).
    bool getDataEntered(const playerName& player) const;
    // By display form; true when no roster entry matches.
    bool getDataEntered(std::string_view displayName) const;
    // The result of writeTeamFile; storageDone when the player is not found.
    opResult setDataEntered(const playerName& player);
    // The result of writeTeamFile; done when the player is not found. A
    // player for whom statistics were entered stays, off the roster; any
    // other is deleted. Whether there are statistics is `statsEntered` when
    // given (as the game files decide it), else the roster's mark.
    opResult removePlayer(std::string_view displayName, std::optional<bool> statsEntered = std::nullopt);
    // Gives every roster entry the mark of statistics entered that `mark`
    // answers for it (0 or 1) and writes the file when any mark changed:
    // the result of writeTeamFile, done when nothing changed.
    opResult setDataEnteredMarks(const std::function<int(const playerName&)>& mark);
    // Replaces the team file by the image in memory. A failure leaves the
    // file on disk as it was, and the image as the file has it.
    //
    // Every change above is made through it, and never over a file changed
    // on disk since it was read (by another program, an editor): the file is
    // read again and the change made to what it holds now, or not made when
    // it no longer applies (the change's own rule, or its own message, says).
    opResult writeTeamFile();

    // A roster player already goes by this name: the same last and first
    // name, or the same display form ("Comma, Name, q" is both last Comma,
    // first "Name, q" and last "Comma, Name", first q). Two players shown
    // alike could not be told apart in any list or report.
    bool nameOnRoster(const playerName& player) const;
    // The roster entry with the same last and first name, or null.
    playerName* findPlayer(const playerName& player) const;
    // The roster entry whose display form is `displayName`, or null.
    playerName* findPlayer(std::string_view displayName) const;

    std::string teamDir;       // directory of the file, as when it was opened
    std::string teamFileName;  // for example TEAM001.HTT
    std::string teamName;      // empty: no team selected
    std::unique_ptr<playerList> roster;
    FileStamp fileStamp;  // the file as it was last read or written

    // The team lists that a change of name makes stale (may be null).
    teamFileMgr* lists = nullptr;

private:
    enum class changeResult { written, notApplied, failed };
    // Applies `change` to the image (`reread`: the file has just been read
    // again) and writes it; `change` answers false when it does not apply,
    // and then nothing is written. A failure's notice goes into `failure`.
    changeResult changeAndWrite(const std::function<bool(bool reread)>& change, opResult& failure);
    // Reads the team's file over the image; false when it cannot be read.
    bool reread();
    std::filesystem::path path() const;
};
