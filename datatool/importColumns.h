// The column names the imports understand. The statistics are named by the
// report tool's data column names, read from the report code itself (the
// team game report's column headers and their json keys), so a column the
// report tool writes is one the import takes; the rest are the names of the
// game's identity and of a roster page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datatool/csvTable.h"

// What a column of the file stands for.
enum class columnId {
    kind,
    row,  // the report tool's Row: a player's display form, a game's opponent
    name,
    last,
    first,
    date,
    opponent,
    home,
    category,
    stat,      // a player's value; `element` in statRec
    opntStat,  // an opponent-only value (games won, games lost); `element` in opntRec
    score,     // a quarter, the overtime or the final; `element` 0-5
};

struct knownColumn {
    columnId id;
    int element = 0;
    // Its names; matched with blanks around them removed and ASCII letter
    // case ignored.
    std::vector<std::string> names;
};

// The columns of a roster, a schedule and a box score.
const std::vector<knownColumn>& rosterColumns();
const std::vector<knownColumn>& scheduleColumns();
const std::vector<knownColumn>& boxColumns();

// The names of the player's value `element` of statRec, and of the
// opponent's value `element` of opntRec (the same names where the two mean
// the same figure).
std::vector<std::string> statColumnNames(int element);
std::vector<std::string> opntColumnNames(int element);

// The header taken apart: for each field the known column it names (null:
// none), and the fields it names none of, as written.
struct headerColumns {
    std::vector<const knownColumn*> of;
    std::vector<std::string> ignored;
    // The field of the first column `id` (with `element` for the valued
    // ones), -1 when the header has none.
    int find(columnId id, int element = 0) const;
    bool has(columnId id) const { return find(id) >= 0; }
};
// Problems with the header (a column named twice) go into `problems`.
headerColumns readHeader(const csvRecord& header, const std::vector<knownColumn>& known,
                         std::vector<csvProblem>& problems);

// The field `index` of `record` with blanks and tabs around it removed;
// empty for a field the record does not have.
std::string cellOf(const csvRecord& record, int index);
// The first name of every known column, for telling what the header may
// name: "Name, Last, First, Row".
std::string knownNames(const std::vector<knownColumn>& known);
