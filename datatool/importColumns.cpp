/*
 * Defines which header names each kind of csv import understands and matches a file's header
 * against them. The names of the statistics are taken from the team game report's columns and json
 * keys, so a report's headings can be used as an import's. Each column list is built once, on
 * first use, and readHeader returns pointers into it, one per field of the header. Importers can
 * then look up a column with headerColumns::find and read its cell with cellOf.
 */
#include "datatool/importColumns.h"

#include <algorithm>
#include <map>

#include "core/games/statRecords.h"
#include "core/reports/columnKeys.h"
#include "core/reports/reportDocument.h"
#include "core/reports/teamGameOptions.h"
#include "core/reports/teamGameReport.h"

namespace {

// The form in which names are compared: outer blanks and tabs removed and A-Z lowered, so " Last
// Name" and "last name" agree. Inner blanks stay, and letters outside ASCII are left as they are.
std::string folded(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    std::string out(text.substr(first, last - first + 1));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The team game report's column of each player value: its header is the
// value's printed name, and its json key the data name.
int reportColumnOf(int element) {
    // A value without a case of its own falls to colPtsAgainst, so a new player value must be
    // added here or it will take that column's names.
    switch (element) {
        case plQuarters:
            return tgOpt::colQuarters;
        case pl3ptAtt:
            return tgOpt::col3ptAtt;
        case pl3ptMade:
            return tgOpt::col3ptMade;
        case pl2ptAtt:
            return tgOpt::col2ptAtt;
        case pl2ptMade:
            return tgOpt::col2ptMade;
        case plFtAtt:
            return tgOpt::colFtAtt;
        case plFtMade:
            return tgOpt::colFtMade;
        case plOffReb:
            return tgOpt::colOffReb;
        case plDefReb:
            return tgOpt::colDefReb;
        case plFouls:
            return tgOpt::colFouls;
        case plAssists:
            return tgOpt::colAssists;
        case plSteals:
            return tgOpt::colSteals;
        case plTurnovers:
            return tgOpt::colTurnovers;
        case plBlkShots:
            return tgOpt::colBlkShots;
        case plChgTaken:
            return tgOpt::colChgTaken;
        default:
            return tgOpt::colPtsAgainst;
    }
}

// The player value that means the same as the opponent's value `element`;
// -1 for the opponent's own record (games won and lost).
int playerElementOf(int element) {
    switch (element) {
        case op3ptAtt:
            return pl3ptAtt;
        case op3ptMade:
            return pl3ptMade;
        case op2ptAtt:
            return pl2ptAtt;
        case op2ptMade:
            return pl2ptMade;
        case opFtAtt:
            return plFtAtt;
        case opFtMade:
            return plFtMade;
        case opOffReb:
            return plOffReb;
        case opDefReb:
            return plDefReb;
        case opFouls:
            return plFouls;
        case opTurnovers:
            return plTurnovers;
        case opBlkShots:
            return plBlkShots;
        default:
            return -1;
    }
}

// The columns that say which line is meant. A schedule's lines are games, so with `games` the
// player name columns are left out. The first name of each entry is the one knownNames shows.
std::vector<knownColumn> identityColumns(bool games) {
    std::vector<knownColumn> out = {
        {columnId::kind, 0, {"Kind", "kind"}},
        {columnId::row, 0, {"Row", "label"}},
    };
    if (!games) {
        out.push_back({columnId::name, 0, {"Name", "Player", "name", "player"}});
        out.push_back({columnId::last, 0, {"Last", "Last Name", "last_name"}});
        out.push_back({columnId::first, 0, {"First", "First Name", "first_name"}});
    }
    return out;
}

}  // namespace

// The printed label comes first, then the json key, then other labels with the same key. A label
// without a key is the only name.
std::vector<std::string> statColumnNames(int element) {
    const columnLayout::columnSpec& column =
        tgLayout::columns()[reportColumnOf(element) - tgOpt::firstColumn];
    const std::string label = columnLabel(column.header1, column.header2);
    std::vector<std::string> names = {label};
    const std::string_view key = reportColumnKey(label);
    if (!key.empty()) {
        names.emplace_back(key);
        // Every other name the reports print for the same figure ("Qtrs").
        for (const auto& [other, otherKey] : reportColumnKeys())
            if (otherKey == key && other != label) names.emplace_back(other);
    }
    return names;
}

// Values shared with the players take the same names. Only the two for games won and lost remain
// below, so the last line relies on `element` being opGamesLost.
std::vector<std::string> opntColumnNames(int element) {
    const int player = playerElementOf(element);
    if (player >= 0) return statColumnNames(player);
    if (element == opGamesWon) return {"Games Won", "games_won"};
    return {"Games Lost", "games_lost"};
}

// The list is static so that the pointers readHeader takes into it stay valid for the rest of the
// run.
const std::vector<knownColumn>& rosterColumns() {
    static const std::vector<knownColumn> columns = identityColumns(false);
    return columns;
}

const std::vector<knownColumn>& scheduleColumns() {
    static const std::vector<knownColumn> columns = [] {
        std::vector<knownColumn> out = identityColumns(true);
        out.push_back({columnId::date, 0, {"Date", "date"}});
        out.push_back({columnId::opponent, 0, {"Opponent", "opponent"}});
        out.push_back({columnId::home, 0, {"Home", "home", "Location", "location"}});
        out.push_back({columnId::category, 0, {"Category", "category"}});
        return out;
    }();
    return columns;
}

// Of the opponent's values only games won and lost get entries. The names of the others equal the
// players' names, and readHeader keeps the first entry for a name, so a second one would never be
// matched.
const std::vector<knownColumn>& boxColumns() {
    static const std::vector<knownColumn> columns = [] {
        std::vector<knownColumn> out = identityColumns(false);
        for (int e = 0; e < statRecSize; ++e) out.push_back({columnId::stat, e, statColumnNames(e)});
        out.push_back({columnId::opntStat, opGamesWon, opntColumnNames(opGamesWon)});
        out.push_back({columnId::opntStat, opGamesLost, opntColumnNames(opGamesLost)});
        const char* const periods[6][2] = {{"1st", "q1"}, {"2nd", "q2"}, {"3rd", "q3"},
                                           {"4th", "q4"}, {"OT", "ot"},  {"Final", "final"}};
        // The element is the period's index: 0 to 3 for the quarters, 4 for OT, 5 for Final.
        for (int p = 0; p < 6; ++p) out.push_back({columnId::score, p, {periods[p][0], periods[p][1]}});
        return out;
    }();
    return columns;
}

// Gives the position in the file's header, or -1 when the column is absent; cellOf accepts -1 and
// returns an empty text, so an optional column needs no test of its own.
int headerColumns::find(columnId id, int element) const {
    for (std::size_t i = 0; i < of.size(); ++i)
        if (of[i] != nullptr && of[i]->id == id && of[i]->element == element) return static_cast<int>(i);
    return -1;
}

// The result points into `known`, which must outlive it. Unknown names are not problems; they are
// listed in `ignored`.
headerColumns readHeader(const csvRecord& header, const std::vector<knownColumn>& known,
                         std::vector<csvProblem>& problems) {
    headerColumns out;
    std::map<std::string, const knownColumn*> byName;
    // emplace keeps the first entry for a name, so the order of `known` decides when two columns
    // share one.
    for (const knownColumn& k : known)
        for (const std::string& n : k.names) byName.emplace(folded(n), &k);
    for (const std::string& field : header.fields) {
        const auto found = byName.find(folded(field));
        const knownColumn* column = found == byName.end() ? nullptr : found->second;
        // Compares columns, not spellings: in "Name,Player,Foo" the second field means the same
        // column as the first and is reported. The result holds the name column and two nulls,
        // with "Player" and "Foo" ignored.
        if (column != nullptr && std::find(out.of.begin(), out.of.end(), column) != out.of.end()) {
            problems.push_back(
                {header.line, "The column \"" + cellOf({0, {field}}, 0) + "\" is named twice."});
            column = nullptr;
        }
        // A null is stored as well, because a position in `of` must stay equal to the field's
        // position in each row.
        out.of.push_back(column);
        if (column == nullptr && !folded(field).empty()) out.ignored.push_back(cellOf({0, {field}}, 0));
    }
    return out;
}

// Empty for an index of -1, for a row that ends before the column, and for a cell of blanks alike.
// Otherwise the text is trimmed and keeps its letter case.
std::string cellOf(const csvRecord& record, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= record.fields.size()) return {};
    const std::string& text = record.fields[static_cast<std::size_t>(index)];
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Lists the first name of each column for use in a message; the roster's columns give "Kind, Row,
// Name, Last, First".
std::string knownNames(const std::vector<knownColumn>& known) {
    std::string out;
    for (const knownColumn& k : known) {
        if (!out.empty()) out += ", ";
        out += k.names.front();
    }
    return out;
}
