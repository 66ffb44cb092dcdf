// The data formats of a reportDocument: csv, tsv and json.
//
// All three hold the table only as the printed report shows it (json adds
// the heading's figures), so a spreadsheet and the printout agree cell for
// cell. Text is UTF-8 without a byte order mark.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "core/reports/reportDocument.h"

// What --format names.
enum class exportFormat { text, csv, tsv, json, html };

// The format of a --format value, nothing for an unknown one.
std::optional<exportFormat> exportFormatNamed(std::string_view name);

// RFC 4180: the header record (Row, then every column's label), then a
// record per row; comma separated, CR LF after each record; a field holding
// a comma, a double quote, CR or LF is put in double quotes with its quotes
// doubled.
void writeCsv(std::ostream& os, const reportDocument& doc);

// The same records tab separated, LF after each, nothing quoted: a tab, CR
// or LF inside a field becomes a blank, so every line is one record.
void writeTsv(std::ostream& os, const reportDocument& doc);

// One json object (two-space indent, a line end after it):
//   report, team, title (null when not shown), game (team-game: date,
//   opponent, home, category), player (player-season), record (key ->
//   {won, lost} for the lines shown), quarters (label -> the eight values,
//   for the lines shown), columns ([{key, label}], Row not among them),
//   rows ([{kind, label, values: {key: value}}]; a printed integer is an
//   integer, a one-decimal value a number, a blank cell null, a text cell a
//   string; a row's flags as "flag": true; its cell marks as marks: {key:
//   mark}).
// Text that is not valid UTF-8 has its bad bytes replaced (U+FFFD).
void writeJson(std::ostream& os, const reportDocument& doc);

// The document in `format` (csv, tsv, json, or html through writeHtml).
// Text is not written here: each table has its own text layout (the
// reports' writers, textTable.h). False for text, true otherwise.
bool writeDocument(std::ostream& os, exportFormat format, const reportDocument& doc);
