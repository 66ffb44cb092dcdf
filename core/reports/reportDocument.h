// A report as data: the table and heading figures that --format csv, tsv,
// json, xlsx and html write, and that the text layout prints.
//
// A reportDocument holds one table as the printed report shows it: the rows
// in printed order, the columns in printed order, each cell the printed text
// without its surrounding blanks (so a spreadsheet and the printout always
// agree), every block of a wide row joined into one row. What the printout
// has no room for is kept beside it for the data formats: each row's kind,
// its whole label (the printout may cut it), and on a row that is a game the
// game's identity.
// Around the table it keeps what the heading shows (title, records, quarter
// scores) as figures, the abbreviation key when shown, and the charts an
// html page draws. Any table of the report tool fits it, not only the four
// reports: a text column (a game's name, a finding) is a text cell.
//
// Building one:
//
//     reportDocument doc;
//     doc.report = "season-games";
//     doc.team = "Eagles";
//     doc.columns.push_back(tableColumn::numbers("points", "Tot Pts"));
//     tableRow& row = doc.addRow("game", "Lincoln");
//     row.cells.push_back(tableCell::ofCount(54));
//
// then write it with writeCsv, writeTsv, writeJson (exportWriters.h) or
// writeHtml (htmlWriter.h).
//
// The layout fields (tableColumn::width/header1/header2/block,
// tableRow::printedLabel) describe the fixed-width text table; the data
// formats do not use them, and a table that is never printed in fixed
// columns leaves them empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reportFormat {
struct cell;
}
class scheduleItem;

// One cell. `text` is what the text table prints, without blanks around it;
// the kind says how the data formats carry it (json: integer, number,
// string, or null for a blank).
struct tableCell {
    enum kind_t { blank, integer, real, text } kind = blank;
    std::string value;
    // A mark a table puts on single cells (for example "below_min"); html
    // gives the cell the class "mark-" + mark, json lists it under the row's
    // "marks". Empty: none.
    std::string mark;

    static tableCell none() { return {}; }
    static tableCell ofCount(long long n);
    // One digit after the point with the reports' rounding ("26.3", "-0.0").
    static tableCell ofReal(float value);
    // A real already formatted by the caller ("26.3"); it must read as a
    // decimal number.
    static tableCell ofRealText(std::string printed);
    static tableCell ofText(std::string text);
    // The cell a report writer prints.
    static tableCell of(const reportFormat::cell& c);
    // The same, made in the next place of `cells` (no cell is made to be
    // moved there: a season report has a thousand).
    static void appendTo(std::vector<tableCell>& cells, const reportFormat::cell& c);

    bool isBlank() const { return kind == blank; }
};

struct tableColumn {
    // Stable lower-case key for json and the database ("points",
    // "three_pt_pct"): one key per figure in every table (columnKeys.h).
    std::string key;
    // The column's name as printed, in the text and html: its two header
    // lines, each trimmed, joined by one blank ("Tot Pts", "3pt %";
    // "Pts/Qtr" where the lines meet at a slash), or a table's own ("3P%").
    std::string label;
    // The data name (the header of csv, tsv and xlsx) when it is neither the
    // vocabulary's name of the key nor the label: a game's column of the
    // playing-time table is named by its date.
    std::string name;
    // Numbers are right-aligned in html; text columns are not.
    bool numeric = true;

    // Fixed-width text layout: the width, both header lines as printed, and
    // the block (0, 1, ...) the column is printed in.
    int width = 0;
    std::string header1;
    std::string header2;
    int block = 0;

    static tableColumn numbers(std::string key, std::string label);
    static tableColumn texts(std::string key, std::string label);
    // A report column from its printed header lines; the label follows from them.
    static tableColumn printed(std::string key, int width, std::string header1, std::string header2,
                               int block);

    // The column's name in the data formats: `name` when set, else the
    // vocabulary's name of the key (one name per figure), else the label.
    std::string dataName() const;
};

// Who a game is, on a row of a table whose rows are games (data formats
// only: the printout names the game by its opponent or its date-opponent
// text).
struct gameIdentity {
    std::string date;  // YYYY-MM-DD
    bool home = true;
    std::string category;  // "conference", "nonconference", "tournament"
    // "W", "L" or "T" by the finals; empty, with no points, when the game
    // has no score (both finals 0).
    std::string result;
    std::optional<unsigned> pointsFor;
    std::optional<unsigned> pointsAgainst;
};

// The identity of the game `item` with these finals.
gameIdentity gameIdentityOf(const scheduleItem& item, unsigned teamFinal, unsigned opntFinal);
// YYYY-MM-DD, the year by the long date's century window.
std::string isoDateOf(const scheduleItem& item);
// "conference", "nonconference" or "tournament".
const char* categoryKey(unsigned category);

struct tableRow {
    // "player", "game", "team-totals", "team-averages", "opponent",
    // "opponent-totals", "opponent-averages", "totals", "averages", or a
    // table's own kinds.
    std::string kind;
    // The first column after Kind, Row: the whole label without surrounding
    // blanks (a player's display form, an opponent's whole name), never cut
    // to the printed width.
    std::string label;
    // One per column of the document, in column order.
    std::vector<tableCell> cells;
    // Facts about the whole row; json writes each as "flag": true in the row.
    std::vector<std::string> flags;
    // A row that is a game: who it is (the Date ... PA columns).
    std::optional<gameIdentity> game;
    // What the printout has no room to say of the row (a sum that wrapped
    // around): json writes it as "note" in the row, csv and tsv in a last
    // column Note that a table has when any of its rows has a note. Empty:
    // none.
    std::string note;

    // Fixed-width text layout: the label exactly as printed (cut and padded).
    std::string printedLabel;
    // html: the label links here (a relative address) when not empty.
    std::string link;
};

// One won-lost line of the heading.
struct recordLine {
    std::string key;    // "conference", "nonconference", "tournament", "total", "opponent"
    std::string label;  // as printed, trimmed: "Conference", "Season Total", a team name
    unsigned won = 0;
    unsigned lost = 0;
};

// One quarter score line of the heading: 1st, 2nd, 1st H, 3rd, 4th, OT,
// 2nd H, Final.
struct quarterLine {
    std::string label;  // as printed, trimmed
    std::array<unsigned, 8> values{};
};
inline constexpr std::array<const char*, 8> quarterLabels = {"1st", "2nd", "1st H", "3rd",
                                                             "4th", "OT",  "2nd H", "Final"};

// The game a team game report is about.
struct gameInfo {
    std::string date;      // YYYY-MM-DD
    std::string longDate;  // "January 5, 2026"
    std::string opponent;
    bool home = true;
    std::string category;  // "conference", "nonconference", "tournament"
};

// One value a chart draws, and the text it shows for it.
struct chartValue {
    double value = 0;
    std::string text;
};

struct chartSeries {
    std::string name;                // "Points for"
    std::vector<chartValue> values;  // one per category
};

// A bar chart: one group of bars per category (a game, a player, a
// quarter), one bar per series in each group.
struct chartSpec {
    std::string id;     // lower-case, unique on the page: "points-by-game"
    std::string title;  // "Points for and against, by game"
    std::vector<std::string> categories;
    // Optional, one per category: a word that sets the category apart
    // ("win", "loss", "tie"); shown beside its label and used as a class.
    std::vector<std::string> categoryTags;
    // Figures of one unit (points, counts or percentages), so that one
    // scale draws them all.
    std::vector<chartSeries> series;
    // A fixed top of the scale (100 for percentages); 0: the largest value.
    double scaleMax = 0;
};

struct reportDocument {
    // "team-game", "season-games", "player-season", "season-players", or a
    // table's own name.
    std::string report;
    // Its name for people: "Team Game Report".
    std::string reportName;
    std::string team;
    // The title line when shown.
    std::optional<std::string> title;
    std::optional<gameInfo> game;       // team game report
    std::optional<std::string> player;  // player season report: "Last, First"
    // The other heading lines shown, trimmed, in printed order (the date,
    // the game line, the player name line).
    std::vector<std::string> headingLines;
    std::vector<recordLine> records;
    std::vector<quarterLine> quarters;

    std::vector<tableColumn> columns;
    std::vector<tableRow> rows;
    // The table's rows are games: the data formats carry the identity
    // columns (empty on its other rows), whether or not a game row is shown.
    bool gameRows = false;
    // What the rows are, as the html page heads the first column ("Player",
    // "Game", "Opponent", "Finding"); the data formats keep Row. Empty: Row.
    std::string rowHeader;

    // The abbreviation key when shown: abbreviation and meaning, in the
    // printed reading order.
    std::vector<std::pair<std::string, std::string>> abbreviations;
    std::vector<chartSpec> charts;

    // Appends a row with this kind and label (trimmed) and returns it.
    tableRow& addRow(std::string kind, std::string_view label);
    // The same for a row printed as `printedLabel` (cut to its column) whose
    // whole label is `label`.
    tableRow& addRow(std::string kind, std::string_view printedLabel, std::string_view label);
};

// `text` without the blanks at either end.
std::string trimBlanks(std::string_view text);
// The name of a column printed with these two header lines.
std::string columnLabel(std::string_view header1, std::string_view header2);
