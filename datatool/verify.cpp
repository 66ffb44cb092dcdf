/*
 * Reads the data files of a directory line by line and collects what breaks the program's rules,
 * without changing a file. It works on the text itself, not through the objects that load the
 * files, so that a finding can name its line. The team files go first, because they fill the map
 * of rosters against which the game files are then checked; the settings file comes last. A
 * finding does not stop the run, and a check skips what it can no longer read.
 */
#include "datatool/verify.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "base/dirSearch.h"
#include "base/fileOps.h"
#include "base/text.h"
#include "core/games/entryRules.h"
#include "core/games/gameFileMgr.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/settings/reportMgr.h"
#include "core/teams/nameRules.h"
#include "core/teams/playerName.h"
#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"

namespace {

constexpr const char* gameFilePattern = "T###G###.HTG";

// The findings in the order they were made. A line number of 0 stands for the file as a whole and
// is left out: "T001G002.HTG:3: ..." against "T001G002.HTG: ...".
struct findings {
    std::vector<std::string> lines;
    void add(const std::string& file, int line, const std::string& text) {
        lines.push_back(file + (line > 0 ? ':' + std::to_string(line) : std::string()) + ": " + text);
    }
};

// Copies the lines, because textLines hands out views and the checks need to go back and forth by
// index.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    textLines lines(text);
    std::string_view line;
    while (lines.next(line)) out.emplace_back(line);
    return out;
}

// The numbers of a line, each a whole number within [low, high] and nothing
// else on it (a blank may end it); nothing when the line is not so.
std::optional<std::vector<long long>> numbersOf(std::string_view line, long long low, long long high) {
    std::vector<long long> out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        // Blanks are skipped wherever they stand, so "7 12 " gives 7 and 12. An empty line gives
        // an empty list, not a refusal; the callers' count check catches that.
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        // For the last word find gives npos, which min turns into the end of the line.
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        long long value = 0;
        const std::string_view word = line.substr(pos, end - pos);
        const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up: "7x" parses as 7 but stops before the x and is refused.
        // A number too large for the type arrives as an error code.
        if (ec != std::errc() || ptr != word.data() + word.size() || value < low || value > high)
            return std::nullopt;
        out.push_back(value);
        pos = end;
    }
    return out;
}

// Also the guard for reading the numbers: callers test it first in an or-chain, so a refused line
// is not dereferenced.
bool countIs(const std::optional<std::vector<long long>>& numbers, std::size_t n) {
    return numbers && numbers->size() == n;
}

// A player's three lines from `at`: the names and the marks. Checks the
// names' rules and the marks; gives the names.
playerName checkPlayer(findings& f, const std::string& file, const std::vector<std::string>& lines,
                       std::size_t at) {
    // The caller must make sure that lines at, at + 1 and at + 2 exist. Indexes count from 0 and
    // reported lines from 1, hence the addition below.
    const std::string& last = lines[at];
    const std::string& first = lines[at + 1];
    const int line = static_cast<int>(at) + 1;
    if (last.empty())
        f.add(file, line, "The player has no last name.");
    else if (const std::string r = playerNameTextRefusal(last, first); !r.empty())
        f.add(file, line, r);
    const auto marks = numbersOf(lines[at + 2], 0, 1);
    if (!countIs(marks, 2))
        f.add(file, line + 2,
              "The marks of the player are not two numbers 0 or 1 (on the roster, statistics entered).");
    // The names are cut to the limits before they are compared, so two overlong names that differ
    // only beyond the limit are the same player. The name is returned even after findings, so
    // callers must test for an empty last name.
    playerName name(cutCodePoints(last, playerName::lastNameLimit),
                    cutCodePoints(first, playerName::firstNameLimit));
    return name;
}

// What the game checks need of a team file. The roster leaves out nameless players and second
// entries.
struct teamSeen {
    std::string file;
    std::vector<playerName> roster;
};

void checkTeamFile(findings& f, const std::filesystem::path& dir, const std::string& file,
                   std::map<std::string, std::string>& names, std::map<std::string, teamSeen>& teams) {
    std::string text;
    if (!readTextFile(dir / file, text)) {
        f.add(file, 0, "The file cannot be read.");
        return;
    }
    const std::vector<std::string> lines = linesOf(text);
    // The key is the three digits: "001" for TEAM001.HTT. The entry is made before the content is
    // looked at, so the games of an empty team file still find their team.
    teamSeen& seen = teams[file.substr(4, 3)];
    seen.file = file;
    if (lines.empty()) {
        f.add(file, 0, "The file is empty.");
        return;
    }
    // At most one finding comes from the name. The first file with a name keeps it in the map, and
    // later ones are reported against that file.
    const std::string& name = lines[0];
    if (name.empty()) {
        f.add(file, 1, "The team name is empty.");
    } else if (const std::string r = teamNameTextRefusal(name); !r.empty()) {
        f.add(file, 1, r);
    } else if (const auto other = names.find(name); other != names.end()) {
        f.add(file, 1, "The team name \"" + name + "\" is also that of " + other->second + ".");
    } else {
        names.emplace(name, file);
    }
    std::size_t at = 1;
    for (; at + 3 <= lines.size(); at += 3) {
        const playerName player = checkPlayer(f, file, lines, at);
        const bool twice = std::any_of(seen.roster.begin(), seen.roster.end(),
                                       [&](const playerName& p) { return p.compare(player) == 0; });
        if (twice) f.add(file, static_cast<int>(at) + 1, onRosterMessage);
        // A second entry is left out and so does not count towards the limit below.
        if (!twice && !player.lastName.empty()) seen.roster.push_back(player);
    }
    if (at < lines.size()) f.add(file, static_cast<int>(at) + 1, "The last player's lines are cut short.");
    if (seen.roster.size() > static_cast<std::size_t>(teamFile::maxPlayers))
        f.add(file, 0,
              std::to_string(seen.roster.size()) + " players; a team has at most " +
                  std::to_string(teamFile::maxPlayers) + ".");
}

// The game's identity when its lines hold one.
std::optional<scheduleItem> checkGameFile(findings& f, const std::filesystem::path& dir,
                                          const std::string& file, const teamSeen* team) {
    std::string text;
    if (!readTextFile(dir / file, text)) {
        f.add(file, 0, "The file cannot be read.");
        return std::nullopt;
    }
    const std::vector<std::string> lines = linesOf(text);
    if (lines.size() < 5) {
        f.add(file, 0,
              "The file is cut short: it has " + std::to_string(lines.size()) +
                  " lines, a game file at least 5.");
        return std::nullopt;
    }
    // Cleared by a bad date or location line, the two that cannot be turned into a schedule item.
    // A fault in the opponent's name or the values leaves it set, so the game is still compared
    // with others.
    bool identity = true;
    const auto date = numbersOf(lines[0], 0, 99);
    int month = 0;
    int day = 0;
    int year = 0;
    // The numbers are joined again as "11/5/24" for validDate, which applies the calendar rules
    // and fills month, day and year.
    if (!countIs(date, 3) || !validDate(std::to_string((*date)[0]) + '/' + std::to_string((*date)[1]) + '/' +
                                            std::to_string((*date)[2]),
                                        month, day, year)) {
        f.add(file, 1, "The date is not a valid month, day and two-digit year.");
        identity = false;
    }
    const std::string& opponent = lines[1];
    if (opponent.empty()) {
        f.add(file, 2, "The opponent name is empty.");
    } else if (const std::string r = opponentTextRefusal(opponent); !r.empty()) {
        f.add(file, 2, r);
    }
    // Read with wide bounds, then narrowed one by one, because the two numbers have different
    // ranges: 0 to 1 for home, 0 to 2 for the category.
    const auto where = numbersOf(lines[2], 0, 65535);
    if (!countIs(where, 2) || (*where)[0] > 1 || (*where)[1] > 2) {
        f.add(file, 3, "The location and category are not 1 or 0 (home or away) and 0, 1 or 2.");
        identity = false;
    }
    if (!countIs(numbersOf(lines[3], 0, 65535), scoresSize))
        f.add(file, 4, "The score is not 12 numbers from 0 to 65535.");
    if (!countIs(numbersOf(lines[4], 0, 65535), opntRecSize))
        f.add(file, 5, "The opponent's values are not 13 numbers from 0 to 65535.");

    // Four lines a record, from the sixth line on: the three of checkPlayer and one of values.
    // With 13 lines the records start at indexes 5 and 9 and nothing is left over.
    std::vector<playerName> records;
    std::size_t at = 5;
    for (; at + 4 <= lines.size(); at += 4) {
        const playerName player = checkPlayer(f, file, lines, at);
        const int line = static_cast<int>(at) + 1;
        if (!countIs(numbersOf(lines[at + 3], 0, 65535), statRecSize))
            f.add(file, line + 3, "The player's values are not 16 numbers from 0 to 65535.");
        // checkPlayer has reported the missing name, and without one there is nothing to compare.
        // The values line was still checked.
        if (player.lastName.empty()) continue;
        if (std::any_of(records.begin(), records.end(),
                        [&](const playerName& p) { return p.compare(player) == 0; })) {
            f.add(file, line, "The player has a record in the game already.");
            continue;
        }
        records.push_back(player);
        // A game without a team gets a null pointer, which skips this comparison and the opposite
        // one below.
        if (team != nullptr && std::none_of(team->roster.begin(), team->roster.end(),
                                            [&](const playerName& p) { return p.compare(player) == 0; }))
            f.add(file, line, "\"" + player.fullName + "\" is not on the roster of " + team->file + ".");
    }
    if (at < lines.size()) f.add(file, static_cast<int>(at) + 1, "The last player's lines are cut short.");
    // The other direction: a roster player without a record. It waits until records is complete.
    if (team != nullptr) {
        for (const playerName& p : team->roster)
            if (std::none_of(records.begin(), records.end(),
                             [&](const playerName& r) { return r.compare(p) == 0; }))
                f.add(file, 0, "\"" + p.fullName + "\" of the roster has no record in the game.");
    }
    // Past this point date and location are known to be good, which makes reading them below
    // valid.
    if (!identity) return std::nullopt;
    return scheduleItem(std::to_string(month) + '/' + std::to_string(day) + '/' + std::to_string(year),
                        opponent, (*where)[0] == 1, static_cast<gameCategory>((*where)[1]));
}

void checkSettings(findings& f, const std::filesystem::path& dir, const std::string& file) {
    std::string text;
    if (!readTextFile(dir / file, text)) {
        f.add(file, 0, "The file cannot be read.");
        return;
    }
    const std::vector<std::string> lines = linesOf(text);
    const std::size_t counts[] = {gameReport::count, TSGReport::count, TSReport::count, PSReport::count,
                                  ratingRecord::count};
    for (std::size_t i = 0; i < 5; ++i) {
        const bool weights = i == 4;
        if (i >= lines.size() ||
            !countIs(numbersOf(lines[i], weights ? -32768 : 0, weights ? 32767 : 65535), counts[i]))
            f.add(file, static_cast<int>(i) + 1,
                  "The line is not " + std::to_string(counts[i]) +
                      (weights ? " rating weights." : " report options."));
    }
    if (lines.size() > 5) f.add(file, 6, "The file goes on after its five lines.");
}

}  // namespace

// An empty result means that no check found anything; a directory without data files gives one
// too.
std::vector<std::string> verifySeason(const std::filesystem::path& dir) {
    findings f;
    std::map<std::string, std::string> names;
    std::map<std::string, teamSeen> teams;
    const std::vector<std::string> teamFiles = findFiles(dir, teamFileMgr::teamFilePattern);
    for (const std::string& file : teamFiles) checkTeamFile(f, dir, file, names, teams);
    // Added directly, since the finding belongs to the directory and not to a file.
    if (teamFiles.size() > static_cast<std::size_t>(maxTeams))
        f.lines.push_back(std::to_string(teamFiles.size()) + " teams; a directory holds at most " +
                          std::to_string(maxTeams) + ".");

    std::map<std::string, std::vector<std::string>> gamesOf;
    std::map<std::string, std::string> seenGames;  // team digits + date-opponent -> file
    for (const std::string& file : findFiles(dir, gameFilePattern)) {
        std::string digits = file.substr(1, 3);
        // Searched one by one instead of by key, because the comparison ignores case.
        const auto team = std::find_if(teams.begin(), teams.end(),
                                       [&](const auto& t) { return sameNameIgnoringCase(t.first, digits); });
        if (team == teams.end()) {
            f.add(file, 0, "The game belongs to no team: there is no team file TEAM" + digits + ".HTT.");
            // Its own lines are still checked, only without a roster.
            checkGameFile(f, dir, file, nullptr);
            continue;
        }
        const std::optional<scheduleItem> item = checkGameFile(f, dir, file, &team->second);
        // Counted before the identity is looked at, so a damaged game file still takes one of the
        // team's places.
        gamesOf[team->second.file].push_back(file);
        if (!item) continue;
        // The team's digits are part of the key, so two teams may each have a game on the same
        // date against the same opponent.
        const std::string key = team->first + item->getDateOpntStr();
        // The map keeps the first file, so a third file with the same game is reported against the
        // first as well, not the second.
        if (const auto same = seenGames.find(key); same != seenGames.end())
            f.add(file, 0,
                  "The same game as " + same->second + " (" + compactDateOpnt(item->getDateOpntStr()) +
                      "): only the first can be chosen.");
        else
            seenGames.emplace(key, file);
    }
    for (const auto& [teamFileName, games] : gamesOf)
        if (games.size() > static_cast<std::size_t>(gameFileMgr::maxGames))
            f.add(teamFileName, 0,
                  std::to_string(games.size()) + " games; a team has at most " +
                      std::to_string(gameFileMgr::maxGames) + ".");
    // Having no settings file is no finding; the loop then does nothing.
    for (const std::string& file : findFiles(dir, settingsFileName)) checkSettings(f, dir, file);
    return f.lines;
}
