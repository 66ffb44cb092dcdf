// A spreadsheet's csv file as the data tool takes it: RFC 4180 records
// (comma separated, a field in double quotes may hold commas, doubled quotes
// and line ends), CR LF or LF after each, in UTF-8 (a byte order mark is
// skipped) or in Windows-1252 as spreadsheets save it; the first record
// that is not empty is the header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record: the line of the file it starts on, and its fields.
struct csvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// Something in the file that cannot be read, with the line it is on (0: the
// file as a whole).
struct csvProblem {
    int line = 0;
    std::string text;
    bool operator==(const csvProblem&) const = default;
};

struct csvTable {
    csvRecord header;
    // The records after the header; records with no text in any field (an
    // empty line, a line of commas) are left out.
    std::vector<csvRecord> rows;
    // The text was Windows-1252 and has been converted.
    bool fromWindows1252 = false;
};

inline constexpr const char* csvEmptyMessage = "The file is empty.";
inline constexpr const char* csvHeaderOnlyMessage = "The file holds a header and no rows.";

// Reads `bytes` into `table`; false with every problem found (in line
// order) when the file cannot be read as a table.
bool readCsv(std::string_view bytes, csvTable& table, std::vector<csvProblem>& problems);

// The text of `bytes` in UTF-8: as they are when valid UTF-8, else read as
// Windows-1252. False, with the line of the first byte that cannot be read,
// when the bytes are neither: UTF-8 with a broken sequence (a file that
// holds valid multi-byte sequences, or starts with a byte order mark, is
// UTF-8), or a byte Windows-1252 leaves undefined.
bool csvText(std::string_view bytes, std::string& text, bool& fromWindows1252, csvProblem& problem);
