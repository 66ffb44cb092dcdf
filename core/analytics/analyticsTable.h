// What an analytics subcommand of the report tool computes: one table as
// the report document every format writes (Row, columns with stable keys,
// each cell the text the printed table shows), and what only the text and
// html pages add around it.
#pragma once

#include <string>
#include <vector>

#include "core/reports/reportDocument.h"

struct analyticsTable {
    reportDocument doc;
    // Lines after the table (the key of a mark, a wrapped rating); the text
    // wraps one wider than 80 columns.
    std::vector<std::string> notes;
    // Text printed instead of the fixed-width table: the audit's findings,
    // a list's names.
    bool plainText = false;
    std::vector<std::string> plainLines;
};
