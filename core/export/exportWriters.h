// The data formats of a reportDocument: csv, tsv and json (xlsx in
// xlsxWriter.h, html in htmlWriter.h).
//
// csv, tsv and xlsx hold the table only, as records of fields: `Kind` (the
// row's kind), `Row` (its whole label), on a table of games the game's
// identity (`Date`, `Home`, `Category`, `Result`, `PF`, `PA`), then every
// column under its data name, each cell as the printed report shows it, so a
// spreadsheet and the printout agree cell for cell. json adds the heading's
// figures. Text is UTF-8 without a byte order mark.
//
// A text field is made safe for the programs that open it: a control
// character (a terminal runs it) is replaced by U+FFFD, and in csv and tsv a
// text field that starts with "=", "+", "-", "@", a tab or a carriage return
// (a spreadsheet runs it as a formula) gets a leading "'". Numbers are
// never changed.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/reportDocument.h"

// What --format names.
enum class exportFormat { text, csv, tsv, json, html, xlsx };

// The format of a --format value, nothing for an unknown one.
std::optional<exportFormat> exportFormatNamed(std::string_view name);

// The version of the json documents' shape, their "schema_version"; the
// installed JSON Schema describes it. A document without the key is of
// the shape before versions (1).
inline constexpr int jsonSchemaVersion = 2;

// One field of a record, typed as the spreadsheet takes it.
struct dataField {
    enum kind_t { blank, integer, real, text, date } kind = blank;
    std::string value;  // as printed; a date as YYYY-MM-DD
};

// The header record: Kind, Row, the identity columns of a table of games,
// every column's data name.
std::vector<std::string> dataHeader(const reportDocument& doc);
// The record of one row, field for field under dataHeader. Text is as
// stored: the writers make it safe.
std::vector<dataField> dataRecord(const reportDocument& doc, const tableRow& row);

// A text field as a spreadsheet takes it without running it: a leading "'"
// when it starts with "=", "+", "-", "@", a tab or a carriage return.
std::string spreadsheetSafe(std::string text);

// RFC 4180: the header record, then a record per row; comma separated,
// CR LF after each record; a field holding a comma, a double quote, CR or
// LF is put in double quotes with its quotes doubled.
void writeCsv(std::ostream& os, const reportDocument& doc);

// The same records tab separated, LF after each, nothing quoted: a tab, CR
// or LF inside a field becomes a blank, so every line is one record.
void writeTsv(std::ostream& os, const reportDocument& doc);

// One json object (two-space indent, a line end after it):
//   schema_version, report, team, title (null when not shown), game
//   (team-game: date, opponent, home, category), player (player-season),
//   record (key -> {won, lost} for the lines shown), quarters (label -> the
//   eight values, for the lines shown), columns ([{key, name, label}], Row
//   not among them), rows ([{kind, label, on a game row date, home,
//   category, result, points_for, points_against, then values: {key:
//   value}}]; a printed integer is an integer, a one-decimal value a
//   number, a blank cell null, a text cell a string; a row's flags as
//   "flag": true; its cell marks as marks: {key: mark}).
// Text that is not valid UTF-8 has its bad bytes replaced (U+FFFD); a
// control character is written escaped (\u001b).
void writeJson(std::ostream& os, const reportDocument& doc);
// The same document built as a tree of json values and dumped by the
// library. writeJson writes the same bytes straight into one string, and
// hands this a document with a key given twice in one object (two columns
// of one key, a row flag named as a row member), where the tree keeps the
// key's first place and its last value.
void writeJsonTree(std::ostream& os, const reportDocument& doc);

// The document in `format` (csv, tsv, json, xlsx, or html through
// writeHtml). Text is not written here: each table has its own text layout
// (the reports' writers, textTable.h). False for text and for an xlsx
// workbook that could not be made (`error` says why), true otherwise.
bool writeDocument(std::ostream& os, exportFormat format, const reportDocument& doc, std::string& error);
