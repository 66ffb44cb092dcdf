// A reportDocument as an Office Open XML workbook (--format xlsx), through
// libxlsxwriter.
//
// The first sheet, named after the table (its `report`), holds the csv's
// records cell for cell: the header row (frozen, bold), then a row per
// table row; a number is a number with the printed decimals as its format
// ("0" or "0.0"), a date a date shown YYYY-MM-DD, a blank cell empty, every
// text a string (never a formula, whatever it starts with), each column as
// wide as its widest cell. A second sheet, "heading", holds what the
// printed heading shows: its lines, the record lines and the quarter scores.
#pragma once

#include <ostream>
#include <string>

#include "core/reports/reportDocument.h"

// Writes the workbook's bytes to `os`. libxlsxwriter writes a file only: it
// is made in $TMPDIR (or /tmp), copied and removed. False, and the reason
// in `error`, when the workbook could not be made.
bool writeXlsx(std::ostream& os, const reportDocument& doc, std::string& error);
