/*
 * Turns parsed csv tables into changes to a team's roster, its schedule or a game's box score, and
 * adds new teams. An import first reads the rows through the header's known columns and gathers
 * refusals, warnings and planned lines in an importCheck, leaving the stored data alone.
 * importCheck::finish then prints the refusals, stops after a dry run, or calls the write step it
 * was given. That step stores what the first pass built, so whatever can be refused must be
 * refused before finish is called. A storage call that fails ends the write step at once, and
 * nothing here undoes the writes before it.
 */
#include "datatool/imports.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/text.h"
#include "core/games/entryRules.h"
#include "core/games/gameFile.h"
#include "core/games/scheduleItem.h"
#include "core/games/statRecords.h"
#include "core/reports/reportRows.h"
#include "core/teams/nameRules.h"
#include "datatool/importColumns.h"

namespace {

std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

// Only A to Z are changed and other bytes stay as they are, so the result does not depend on the
// locale: "Home" becomes "home".
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// What an import has found so far: the lines it refuses, the warnings of the
// values it would store, and what it would add or change.
class importCheck {
public:
    explicit importCheck(importRun& run) : run_(run) {}

    void refuse(int line, std::string text) { refused_.push_back({line, std::move(text)}); }
    void warn(int line, std::string text) { warnings_.push_back({line, std::move(text)}); }
    // A line of what would be done.
    void plan(std::string line) { planned_.push_back(std::move(line)); }
    // A remark about the input (a column or a row left out).
    void note(int line, const std::string& text) { run_.out << where(line) << text << '\n'; }
    // Lets an import stop at the header, before rows that could only repeat the same problem.
    bool refusedAny() const { return !refused_.empty(); }
    // Problems the csv reader found are refusals too.
    void refuseAll(const std::vector<csvProblem>& problems) {
        for (const csvProblem& p : problems) refuse(p.line, p.text);
    }

    // Ends the check: every refusal (exit 1, nothing written), or what is to
    // be done, then `write` unless this is a dry run.
    int finish(const std::function<int()>& write) {
        std::stable_sort(refused_.begin(), refused_.end(),
                         [](const csvProblem& a, const csvProblem& b) { return a.line < b.line; });
        // A real run with refusals ends here and shows neither plan nor warnings. A dry run goes
        // on, so that the plan and the refusals are both seen.
        if (!refused_.empty() && !run_.dryRun) {
            for (const csvProblem& p : refused_) run_.err << where(p.line) << p.text << '\n';
            run_.err << "hooptally-data: nothing was changed.\n";
            return dataToolRefused;
        }
        for (const std::string& line : planned_) run_.out << line << '\n';
        // Warnings are about values that are stored; a refused run stores none.
        if (refused_.empty())
            for (const csvProblem& p : warnings_) run_.err << where(p.line) << "warning: " << p.text << '\n';
        // The dry run returns before `write`, but its exit code still tells whether the real run
        // would have been refused.
        if (run_.dryRun) {
            for (const csvProblem& p : refused_) run_.err << where(p.line) << p.text << '\n';
            run_.out << "Dry run: nothing was written.\n";
            return refused_.empty() ? dataToolDone : dataToolRefused;
        }
        // Reached only without refusals and outside a dry run; the result of `write` becomes the
        // exit code.
        return write();
    }

private:
    std::string where(int line) const {
        return line > 0 ? run_.source + ':' + std::to_string(line) + ": " : run_.source + ": ";
    }
    // Held by reference, so the run has to outlive the check.
    importRun& run_;
    std::vector<csvProblem> refused_;
    std::vector<csvProblem> warnings_;
    std::vector<std::string> planned_;
};

// The kind of a row when the table has a Kind column; empty otherwise.
std::string kindOf(const headerColumns& header, const csvRecord& row) {
    // Without a Kind column find gives -1, for which cellOf returns an empty text. A blank Kind
    // cell looks the same, so the callers take such a row as the kind they import.
    return lowered(cellOf(row, header.find(columnId::kind)));
}

// A player's names from a "Last, First" or "First Last" text.
void splitName(std::string_view text, std::string& last, std::string& first) {
    const auto trim = [](std::string_view s) {
        const auto a = s.find_first_not_of(" \t");
        if (a == std::string_view::npos) return std::string();
        const auto b = s.find_last_not_of(" \t");
        return std::string(s.substr(a, b - a + 1));
    };
    // A comma decides the order of the names, and only the first one splits: "Lee, Mary Ann" gives
    // last "Lee" and first "Mary Ann".
    const auto comma = text.find(',');
    if (comma != std::string_view::npos) {
        last = trim(text.substr(0, comma));
        first = trim(text.substr(comma + 1));
        return;
    }
    const std::string whole = trim(text);
    // Without a comma the last word is the last name: "Mary Ann Lee" gives "Lee" and "Mary Ann". A
    // single word becomes the last name, with the first name empty.
    const auto blank = whole.find_last_of(" \t");
    if (blank == std::string::npos) {
        last = whole;
        first.clear();
        return;
    }
    last = trim(std::string_view(whole).substr(blank + 1));
    first = trim(std::string_view(whole).substr(0, blank));
}

// The player a row names: the Last and First columns, else Name, else Row.
void playerOfRow(const headerColumns& header, const csvRecord& row, std::string& last, std::string& first) {
    // A table with Last but no First column is accepted; the first name is then empty.
    if (header.has(columnId::last)) {
        last = cellOf(row, header.find(columnId::last));
        first = cellOf(row, header.find(columnId::first));
        return;
    }
    // If the header has neither Name nor Row, the column is -1 and both names come out empty. That
    // can happen in a box score that has only a Kind column to tell its rows apart; importBox
    // refuses a player's row with an empty last name.
    const int column = header.has(columnId::name) ? header.find(columnId::name) : header.find(columnId::row);
    splitName(cellOf(row, column), last, first);
}

// First alone does not count, because playerOfRow reads it only beside a Last column.
bool namesAPlayer(const headerColumns& header) {
    return header.has(columnId::last) || header.has(columnId::name) || header.has(columnId::row);
}

void noteIgnored(importCheck& check, const headerColumns& header, int line) {
    if (header.ignored.empty()) return;
    std::string names;
    for (const std::string& n : header.ignored) names += (names.empty() ? "" : ", ") + n;
    check.note(line, "ignored columns: " + names);
}

// A date as a spreadsheet or the dialog writes it: M/D/YY (the dialog's
// form), M/D/YYYY or YYYY-MM-DD. A four-digit year must be one that two
// digits stand for (the century window). Empty when valid.
std::string dateRefusal(std::string_view text, int& month, int& day, int& year) {
    // An empty text is not a number, so "2024--5" is refused and std::stoi below never gets a text
    // without digits.
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    std::string twoDigits(text);
    // Stays -1 when the year was not written with four digits; the century check at the end is
    // then skipped.
    int fullYear4 = -1;
    // The length is tested first, so that text[4] exists. The shortest date of this form,
    // "2024-3-9", has 8 characters.
    if (text.size() >= 8 && text[4] == '-' && digits(text.substr(0, 4))) {
        const std::string_view rest = text.substr(5);
        const auto dash = rest.find('-');
        // The position of the dash is also the number of month digits: in "03-09" it is 2, which
        // leaves 5 - 2 - 1 = 2 digits for the day. More than two of either are refused.
        if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) ||
            !digits(rest.substr(dash + 1)) || dash > 2 || rest.size() - dash - 1 > 2)
            return invalidDateMessage;
        fullYear4 = std::stoi(std::string(text.substr(0, 4)));
        // Rewritten in the form validDate reads, so that one routine judges month and day for
        // every spelling: "2024-03-19" becomes "03/19/24".
        twoDigits = std::string(rest.substr(0, dash)) + '/' + std::string(rest.substr(dash + 1)) + '/' +
                    std::to_string(fullYear4 % 100);
    } else {
        const auto lastSlash = text.rfind('/');
        // For "3/19/2024" the last slash is at 4, and 9 - 4 - 1 = 4 digits follow it, so the text
        // becomes "3/19/24". Any other text goes to validDate unchanged.
        if (lastSlash != std::string_view::npos && text.size() - lastSlash - 1 == 4 &&
            digits(text.substr(lastSlash + 1))) {
            fullYear4 = std::stoi(std::string(text.substr(lastSlash + 1)));
            twoDigits = std::string(text.substr(0, lastSlash + 1)) + std::to_string(fullYear4 % 100);
        }
    }
    if (!validDate(twoDigits, month, day, year)) return invalidDateMessage;
    // Cutting the year to two digits loses the century: 1924 and 2024 both give 24. Comparing the
    // year those digits stand for with the one written refuses the wrong century instead of
    // storing another year.
    if (fullYear4 >= 0 && ::fullYear(year) != fullYear4) {
        return "The year " + std::to_string(fullYear4) + " is not one of the years " +
               std::to_string(currentYear() - 79) + " to " + std::to_string(currentYear() + 20) +
               " that a game's two digits stand for.";
    }
    return {};
}

// The location's cell: home or away (the dialog starts at Home).
std::optional<bool> homeOf(const std::string& cell) {
    // A blank cell or a missing column means home; only a text not listed here gives no value,
    // which the caller refuses.
    const std::string v = lowered(cell);
    if (v.empty() || v == "home" || v == "h" || v == "true") return true;
    if (v == "away" || v == "a" || v == "false") return false;
    return std::nullopt;
}

// The category's cell (the dialog starts at Conference).
std::optional<gameCategory> categoryOf(const std::string& cell) {
    // As with the location, a blank cell or a missing column takes the default, and an unknown
    // text gives no value.
    const std::string v = lowered(cell);
    if (v.empty() || v == "conference" || v == "conf" || v == "c") return catConference;
    if (v == "nonconference" || v == "nonconf" || v == "n") return catNonConference;
    if (v == "tournament" || v == "tourn" || v == "t") return catTournament;
    return std::nullopt;
}

// A number field's cell: the dialog's checks (an empty field is 0), with the
// column's name before the text.
bool numberOf(importCheck& check, int line, const std::string& column, std::string cell, int maxValue,
              std::uint16_t& value) {
    // A blank cell stores 0 and does not keep the old figure. To keep a stored figure the whole
    // column has to be left out, since the callers skip columns the header lacks.
    if (cell.empty()) cell = "0";
    const std::string refusal = numberFieldRefusal(cell, 0, maxValue);
    if (!refusal.empty()) {
        check.refuse(line, column + ": " + refusal);
        return false;
    }
    // Written only after the check has passed, so a refused cell leaves `value` as it was.
    // `maxValue` has to fit 16 bits for the cast to keep the number.
    value = static_cast<std::uint16_t>(numberFieldValue(cell));
    return true;
}

}  // namespace

// Prints each notice that has a text, with the bare file name and no folder. The exit code differs
// from a refusal's, because here part of the change may already be stored.
int storageFailure(const opResult& result, std::ostream& err) {
    for (const notice& n : result.notices())
        if (!n.text.empty())
            err << n.text << (n.file.empty() ? "" : " (" + n.file.filename().string() + ")") << '\n';
    err << "hooptally-data: the change could not be written completely.\n";
    return dataToolFailed;
}

// Each check runs only if those before it passed, so one message at most is printed. It goes
// straight to the error stream, since there is no table line to name.
int newTeam(importRun& run, const std::string& name) {
    importCheck check(run);
    teamFileMgr& teams = run.data.teams();
    std::string refusal;
    if (teams.nameList()->getCount() >= maxTeams) refusal = tooManyTeamsMessage;
    if (refusal.empty()) refusal = teamNameTextRefusal(name);
    if (refusal.empty()) refusal = teamNameRefusal(name, *teams.nameList());
    if (!refusal.empty()) {
        run.err << refusal << '\n';
        return dataToolRefused;
    }
    check.plan("add team " + inQuotes(name));
    return check.finish([&]() -> int {
        const opResult added = run.data.addTeam(name);
        if (!added.ok()) return storageFailure(added, run.err);
        run.out << "written: " << run.data.team().teamFileName << '\n';
        return dataToolDone;
    });
}

// Without `replace` the import only adds players, and those already on the roster are kept as they
// are. With it, players the table does not list are taken off as well, unless they have
// statistics, which refuses the whole import.
int importRoster(importRun& run, const csvTable& table, bool replace) {
    importCheck check(run);
    std::vector<csvProblem> problems;
    const headerColumns header = readHeader(table.header, rosterColumns(), problems);
    check.refuseAll(problems);
    if (!namesAPlayer(header)) {
        check.refuse(table.header.line, "The header names none of the columns a roster needs; it may name " +
                                            knownNames(rosterColumns()) + ".");
        // The refusal just recorded makes finish return before it would call this empty write
        // step.
        return check.finish([]() -> int { return dataToolDone; });
    }
    if (header.has(columnId::first) && !header.has(columnId::last))
        check.refuse(table.header.line, "The header has a First column and no Last column.");
    noteIgnored(check, header, table.header.line);

    teamFile& team = run.data.team();
    // The table's players first, each checked; then who leaves (--replace),
    // so that those taken off make room before the limit counts the others.
    std::vector<std::pair<int, playerName>> listed;
    for (const csvRecord& row : table.rows) {
        const std::string kind = kindOf(header, row);
        if (!kind.empty() && kind != "player") {
            check.note(row.line, "not a player's row (" + kind + "), left out");
            continue;
        }
        std::string last;
        std::string first;
        playerOfRow(header, row, last, first);
        std::string refusal = playerNameRefusal(last);
        if (refusal.empty()) refusal = playerNameTextRefusal(last, first);
        if (!refusal.empty()) {
            check.refuse(row.line, refusal);
            continue;
        }
        const playerName player(last, first);
        // Two rows clash if the names compare equal or if only their display forms match, since
        // the display form is what removal and later lookups go by.
        if (std::any_of(listed.begin(), listed.end(), [&](const auto& p) {
                return p.second.compare(player) == 0 || p.second.fullName == player.fullName;
            })) {
            check.refuse(row.line, onRosterMessage);
            continue;
        }
        // The line number is kept because the roster limit can still refuse this player in the
        // later pass.
        listed.emplace_back(row.line, player);
    }
    const auto isListed = [&](const playerName& p) {
        return std::any_of(listed.begin(), listed.end(),
                           [&](const auto& l) { return l.second.compare(p) == 0; });
    };

    std::vector<std::string> removed;
    if (replace) {
        // May be null; the mark kept with the player in the roster then decides.
        gameFileMgr* games = run.data.games();
        team.roster->forEach([&](const playerName& p) {
            if (isListed(p)) return;
            // A player with statistics stays, as the Remove command keeps one;
            // the records in the games decide, as they do there.
            if (games ? games->statsEntered(p) : p.dataEntered != 0) {
                check.refuse(0, statsEnteredMessage(p.fullName));
                return;
            }
            // Only collected here: the roster is being walked, and nothing may change before
            // finish has seen every refusal.
            removed.push_back(p.fullName);
            check.plan("remove player " + inQuotes(p.fullName));
        });
    }

    std::vector<playerName> added;
    // The roster as it will be after the removals. With 12 players and 3 to leave, counting starts
    // at 9, and each player accepted below adds one.
    int rosterCount = team.roster->getCount() - static_cast<int>(removed.size());
    for (const auto& [line, player] : listed) {
        // Players already there take no new place, so importing the same table again adds nobody.
        if (team.findPlayer(player) != nullptr) {
            check.plan("keep player " + inQuotes(player.fullName));
            continue;
        }
        // Another player shown by the same display form could never be told
        // from this one.
        if (team.nameOnRoster(player)) {
            check.refuse(line, onRosterMessage);
            continue;
        }
        if (rosterCount >= teamFile::maxPlayers) {
            check.refuse(line, rosterFullMessage);
            continue;
        }
        ++rosterCount;
        added.push_back(player);
        check.plan("add player " + inQuotes(player.fullName));
    }

    const int games = run.data.games() ? run.data.games()->getDFList().getCount() : 0;
    if (!added.empty() && games > 0)
        check.plan("give each new player an empty record in " + std::to_string(games) +
                   (games == 1 ? " game" : " games"));
    return check.finish([&]() -> int {
        // Taken off first, as the Remove command does it: the games, then
        // the team file.
        for (const std::string& display : removed) {
            // If this fails, the player is still in the team file, as the removal there comes
            // second.
            if (gameFileMgr* gfm = run.data.games()) {
                const opResult r = gfm->removePlayer(display);
                if (!r.ok()) return storageFailure(r, run.err);
            }
            const opResult r = team.removePlayer(display, false);
            if (!r.ok()) return storageFailure(r, run.err);
        }
        // The team file first: a game the run did not reach gets the new
        // players' empty records when the team is next selected.
        const opResult onRoster = team.addPlayers(added);
        if (!onRoster.ok()) return storageFailure(onRoster, run.err);
        if (gameFileMgr* gfm = run.data.games()) {
            const opResult inGames = gfm->addPlayers(added);
            if (!inGames.ok()) return storageFailure(inGames, run.err);
        }
        return dataToolDone;
    });
}

int importSchedule(importRun& run, const csvTable& table) {
    importCheck check(run);
    std::vector<csvProblem> problems;
    const headerColumns header = readHeader(table.header, scheduleColumns(), problems);
    check.refuseAll(problems);
    // Opponent wins over Row when the header has both.
    const int opponentColumn =
        header.has(columnId::opponent) ? header.find(columnId::opponent) : header.find(columnId::row);
    // With neither column the table is probably no schedule, so one message lists the usable
    // names. If just one is missing, the checks below name it.
    if (!header.has(columnId::date) && opponentColumn < 0) {
        check.refuse(table.header.line,
                     "The header names none of the columns a schedule needs; it may name " +
                         knownNames(scheduleColumns()) + ".");
        return check.finish([]() -> int { return dataToolDone; });
    }
    if (!header.has(columnId::date)) check.refuse(table.header.line, "The header has no Date column.");
    if (opponentColumn < 0) check.refuse(table.header.line, "The header has no Opponent column.");
    noteIgnored(check, header, table.header.line);
    // Any header refusal, a column named twice included, ends the import here.
    if (check.refusedAny()) return check.finish([]() -> int { return dataToolDone; });

    // The caller must have a team's games at hand: the pointer must not be null here, while
    // importRoster allows for that.
    gameFileMgr& games = *run.data.games();
    std::vector<scheduleItem> added;
    int count = games.getDFList().getCount();
    for (const csvRecord& row : table.rows) {
        const std::string kind = kindOf(header, row);
        if (!kind.empty() && kind != "game") {
            check.note(row.line, "not a game's row (" + kind + "), left out");
            continue;
        }
        int month = 0;
        int day = 0;
        int year = 0;
        const std::string refusedDate =
            dateRefusal(cellOf(row, header.find(columnId::date)), month, day, year);
        // The row is not left at its first refusal, so one run reports its date, opponent,
        // location and category together.
        if (!refusedDate.empty()) check.refuse(row.line, refusedDate);
        const std::string opponent = cellOf(row, opponentColumn);
        std::string refusedOpponent = opponentRefusal(opponent);
        if (refusedOpponent.empty()) refusedOpponent = opponentTextRefusal(opponent);
        if (!refusedOpponent.empty()) check.refuse(row.line, refusedOpponent);
        const std::string homeCell = cellOf(row, header.find(columnId::home));
        const std::optional<bool> home = homeOf(homeCell);
        // Tests whether the cell was understood, not what it says: an away game holds false and
        // still passes.
        if (!home)
            check.refuse(row.line, "The location " + inQuotes(homeCell) + " is neither home nor away.");
        const std::string categoryCell = cellOf(row, header.find(columnId::category));
        const std::optional<gameCategory> category = categoryOf(categoryCell);
        if (!category)
            check.refuse(row.line, "The category " + inQuotes(categoryCell) +
                                       " is none of conference, nonconference and tournament.");
        if (!refusedDate.empty() || !refusedOpponent.empty() || !home || !category) continue;

        // The date is rebuilt from its numbers, so "03/09/24" and "3/9/24" give the same text and
        // are found to be the same game.
        scheduleItem item(std::to_string(month) + '/' + std::to_string(day) + '/' + std::to_string(year),
                          opponent, *home, *category);
        const std::string dateOpnt = item.getDateOpntStr();
        // Looks among the stored games and those accepted from earlier rows, as the latter are not
        // stored until the write step.
        const bool known = games.gameExists(item) ||
                           std::any_of(added.begin(), added.end(),
                                       [&](const scheduleItem& a) { return a.getDateOpntStr() == dateOpnt; });
        if (known) {
            check.refuse(row.line, gameExistsMessage);
            continue;
        }
        // `count` covers the stored games and the rows accepted so far; a refused row uses up no
        // place.
        if (count >= gameFileMgr::maxGames) {
            check.refuse(row.line, tooManyGamesMessage);
            continue;
        }
        ++count;
        added.push_back(item);
        check.plan("add game " + inQuotes(compactDateOpnt(dateOpnt)) + " (" + item.getDateStr() + ")");
    }
    return check.finish([&]() -> int {
        // Each game file is whole by itself, with the roster's records.
        for (const scheduleItem& item : added) {
            const opResult r = games.addGame(item);
            if (!r.ok()) return storageFailure(r, run.err);
        }
        run.data.closeGame();
        return dataToolDone;
    });
}

int importBox(importRun& run, const csvTable& table) {
    importCheck check(run);
    std::vector<csvProblem> problems;
    const headerColumns header = readHeader(table.header, boxColumns(), problems);
    check.refuseAll(problems);
    bool valued = false;
    for (const knownColumn* c : header.of)
        if (c != nullptr &&
            (c->id == columnId::stat || c->id == columnId::opntStat || c->id == columnId::score))
            valued = true;
    // Besides a value column, the table needs a way to tell its rows apart: a player's name or a
    // Kind.
    if (!valued || (!namesAPlayer(header) && !header.has(columnId::kind))) {
        check.refuse(table.header.line,
                     "The header names none of the columns a box score needs; it may name " +
                         knownNames(boxColumns()) + ".");
        return check.finish([]() -> int { return dataToolDone; });
    }
    noteIgnored(check, header, table.header.line);

    // The caller must have a game open; the pointer must not be null.
    gameFile& game = *run.data.game();
    teamFile& team = run.data.team();
    const auto columnName = [&](columnId id, int element) {
        const int i = header.find(id, element);
        return i >= 0 ? cellOf(table.header, i) : std::string();
    };

    gameFile::boxScore box;
    // Scores and opponent values start as copies of the stored ones. Columns the table lacks
    // therefore keep their figures, and the checks below judge the game as it would be stored.
    scoreVector scores = game.scores;
    opntVector opnt = game.opntRec.opntRec;
    bool scoresGiven = false;
    // The first line that may carry scores, 0 until one is seen; refusals and warnings about the
    // score point to it.
    int scoreLine = 0;
    int opntLine = 0;
    const auto takeScores = [&](const csvRecord& row, bool opponentSide) {
        for (int p = 0; p < 6; ++p) {
            const int column = header.find(columnId::score, p);
            if (column < 0) continue;
            scoresGiven = true;
            // Periods are stored in pairs, the team's value before the opponent's: the third
            // quarter, p = 2, goes to 4 for the team and 5 for the opponent. The finals have
            // indexes of their own.
            const int element =
                p < 5 ? 2 * p + (opponentSide ? 1 : 0) : (opponentSide ? scOpntFinal : scTeamFinal);
            // The result can be dropped: a refusal is already recorded and keeps finish from
            // writing.
            numberOf(check, row.line, columnName(columnId::score, p), cellOf(row, column),
                     p < 5 ? quarterFieldMax : finalFieldMax, scores[static_cast<std::size_t>(element)]);
        }
    };

    for (const csvRecord& row : table.rows) {
        const std::string kind = kindOf(header, row);
        if (kind == "team" || kind == "team-totals") {
            if (scoreLine == 0) scoreLine = row.line;
            takeScores(row, false);
            continue;
        }
        if (kind == "opponent") {
            if (opntLine != 0) {
                check.refuse(row.line, "The opponent is on an earlier line already.");
                continue;
            }
            opntLine = row.line;
            if (scoreLine == 0) scoreLine = row.line;
            takeScores(row, true);
            for (int e = 0; e < opntRecSize; ++e) {
                // Games won and lost have no counterpart among a player's values, so they have
                // columns of their own.
                const bool own = e == opGamesWon || e == opGamesLost;
                int column = -1;
                std::string name;
                if (own) {
                    column = header.find(columnId::opntStat, e);
                    name = columnName(columnId::opntStat, e);
                } else {
                    // The opponent's figures have the players' column names.
                    for (int p = 0; p < statRecSize && column < 0; ++p) {
                        // The matching player value is found by comparing the lists of names, so
                        // the two lists must stay equal for a figure both sides share.
                        const std::vector<std::string> pn = statColumnNames(p);
                        if (pn == opntColumnNames(e)) {
                            column = header.find(columnId::stat, p);
                            name = columnName(columnId::stat, p);
                        }
                    }
                }
                if (column < 0) continue;
                // Marks the opponent as given by the table; the finished values are put in after
                // all rows are read.
                box.opponent = opnt;
                numberOf(check, row.line, name, cellOf(row, column), opntFieldMax,
                         opnt[static_cast<std::size_t>(e)]);
            }
            continue;
        }
        if (!kind.empty() && kind != "player") {
            check.note(row.line, "not a player's, the team's or the opponent's row (" + kind + "), left out");
            continue;
        }
        std::string last;
        std::string first;
        playerOfRow(header, row, last, first);
        const playerName key(last, first);
        const playerRecord* record = game.getPlayerRec(key);
        if (last.empty() || record == nullptr) {
            check.refuse(row.line, inQuotes(key.fullName) + " is not on the team's roster.");
            continue;
        }
        const bool twice = std::any_of(box.players.begin(), box.players.end(),
                                       [&](const auto& p) { return p.first.compare(key) == 0; });
        if (twice) {
            check.refuse(row.line, inQuotes(key.fullName) + " is on an earlier line already.");
            continue;
        }
        // Starts from the stored record, so a table with a few columns changes only those.
        statVector values = record->statRec;
        bool numbers = true;
        for (int e = 0; e < statRecSize; ++e) {
            const int column = header.find(columnId::stat, e);
            if (column < 0) continue;
            // numberOf stands before the && so that it runs for every column; the other way round,
            // the first bad cell would hide the rest.
            numbers = numberOf(check, row.line, columnName(columnId::stat, e), cellOf(row, column),
                               playerFieldMax(e), values[static_cast<std::size_t>(e)]) &&
                      numbers;
        }
        if (numbers) {
            // The rules between fields run only when every cell was a number; otherwise they would
            // judge a mix of new and old values.
            for (const entryRefusal& r : playerStatRefusals(values)) {
                const std::string name = columnName(columnId::stat, r.field);
                check.refuse(row.line,
                             (name.empty() ? statColumnNames(r.field).front() : name) + ": " + r.message);
            }
        }
        // Added even if its values were refused, so that a second row for the player is still
        // noticed. The name comes from the game's record, not from the cell.
        box.players.emplace_back(*record->name, values);
        check.plan("store the values of " + inQuotes(record->name->fullName));
    }

    if (box.opponent) {
        box.opponent = opnt;
        for (const entryRefusal& r : opntStatRefusals(opnt)) {
            std::string name;
            // The message uses the column's name as the file writes it, or the first known name if
            // the file has no such column.
            for (int p = 0; p < statRecSize && name.empty(); ++p)
                if (statColumnNames(p) == opntColumnNames(r.field)) name = columnName(columnId::stat, p);
            check.refuse(opntLine,
                         (name.empty() ? opntColumnNames(r.field).front() : name) + ": " + r.message);
        }
        check.plan("store the opponent's values");
    }
    if (scoresGiven) {
        // Holds stored figures too if the table gave only some of the periods or one side.
        box.scores = scores;
        for (const entryRefusal& r : scoreRefusals(scores)) check.refuse(scoreLine, r.message);
        if (const char* warning = scoreWarning(scores)) check.warn(scoreLine, warning);
        check.plan("store the score " + std::to_string(scores[scTeamFinal]) + " to " +
                   std::to_string(scores[scOpntFinal]));
    }
    // Statistics are entered for a game with a score (the program's Enter
    // commands wait for one).
    if ((box.opponent || !box.players.empty()) && scores[scTeamFinal] == 0 && scores[scOpntFinal] == 0)
        check.refuse(0, "The game has no score; its statistics are entered once it has one.");
    // Only a warning: the values are stored even if their points differ from the opponent's final
    // score.
    if (box.opponent && opponentPoints(opnt) != scores[scOpntFinal]) check.warn(opntLine, opntPointsWarning);
    if (!box.players.empty()) {
        // Adds up the whole team, not just the table's rows: players it lists count with their new
        // values, the others with their stored ones. If two listed players come to 10 and 8 points
        // and a third has 12 stored, the total is 30, and a final score of 33 brings the "below"
        // warning.
        std::uint16_t total = 0;
        game.playerRecs->forEach([&](const playerRecord& r) {
            statVector values = r.statRec;
            for (const auto& [player, given] : box.players)
                if (player.compare(*r.name) == 0) values = given;
            total = static_cast<std::uint16_t>(total + playerPoints(values));
        });
        if (scores[scTeamFinal] < total)
            check.warn(0, exceedsScoreWarning);
        else if (total < scores[scTeamFinal])
            check.warn(0, belowScoreWarning);
    }

    return check.finish([&]() -> int {
        // The game first: a team file the run did not reach takes its marks
        // of statistics from the games when the team is next selected.
        const opResult stored = game.setBox(box);
        if (!stored.ok()) return storageFailure(stored, run.err);
        // Without players' rows no mark changes, so the team file is left alone.
        if (box.players.empty()) return dataToolDone;
        // Gives the mark for each player asked about: 1 for those in the table, even if their
        // values are all 0, and the present mark for the others.
        const opResult marked = team.setDataEnteredMarks([&](const playerName& p) -> int {
            for (const auto& [player, values] : box.players)
                if (player.compare(p) == 0) return 1;
            return p.dataEntered;
        });
        if (!marked.ok()) return storageFailure(marked, run.err);
        return dataToolDone;
    });
}
