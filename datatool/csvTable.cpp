/*
 * Turns the bytes of a csv file into a header record and rows, or into a list of problems. readCsv
 * first has csvText settle the encoding for the whole file, then walks the UTF-8 text once, with
 * one position and one line counter shared by its nested loops. Most syntax faults are collected,
 * so that one run can report several, and a table is built when that walk added none. The width
 * check against the header comes last, because it needs the records already split.
 */
#include "datatool/csvTable.h"

#include <algorithm>

#include "base/text.h"

namespace {

// Windows-1252's characters for 0x80-0x9F; 0 where it defines none.
constexpr char32_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int lineAt(std::string_view bytes, std::size_t pos) {
    return 1 + static_cast<int>(
                   std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// The length of the valid UTF-8 sequence at `pos`, 0 when none starts there.
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t pos) {
    const auto b = static_cast<unsigned char>(bytes[pos]);
    std::size_t n = 0;
    if (b < 0x80) return 1;
    // The lead byte gives the length. Continuation bytes (0x80-0xBF) and 0xC0, 0xC1 and 0xF5
    // upward start no valid sequence and give 0; the bytes after the lead are left to isValidUtf8.
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 3;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 4;
    else
        return 0;
    // A sequence cut off by the end of the input counts as broken.
    if (pos + n > bytes.size()) return 0;
    return isValidUtf8(bytes.substr(pos, n)) ? n : 0;
}

// True as well for a record without fields, which is what an unclosed quote in a record's first
// field leaves behind.
bool blankRecord(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& f) { return f.find_first_not_of(" \t") == std::string::npos; });
}

}  // namespace

bool csvText(std::string_view bytes, std::string& text, bool& fromWindows1252, csvProblem& problem) {
    fromWindows1252 = false;
    bool bom = false;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        bom = true;
    }
    // UTF-8 when it holds a multi-byte sequence or said so with its mark;
    // a broken sequence then is a fault of the file, not another encoding.
    bool multiByte = false;
    // The scan goes on after the first bad byte, because a valid multi-byte sequence later in the
    // file still decides that the file is UTF-8.
    std::size_t firstBroken = std::string_view::npos;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t n = utf8SequenceAt(bytes, pos);
        if (n == 0) {
            if (firstBroken == std::string_view::npos) firstBroken = pos;
            // One byte at a time, so that a valid sequence right after a stray lead byte is still
            // seen.
            ++pos;
            continue;
        }
        if (n > 1) multiByte = true;
        pos += n;
    }
    if (firstBroken == std::string_view::npos) {
        text.assign(bytes);
        return true;
    }
    if (bom || multiByte) {
        problem = {lineAt(bytes, firstBroken), "The file is not valid UTF-8."};
        return false;
    }
    text.clear();
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const auto b = static_cast<unsigned char>(bytes[pos]);
        if (b < 0x80) {
            text += static_cast<char>(b);
        } else if (b < 0xA0) {
            const char32_t cp = windows1252High[b - 0x80];
            if (cp == 0) {
                problem = {lineAt(bytes, pos), "The file is neither UTF-8 nor Windows-1252."};
                return false;
            }
            appendUtf8(text, cp);
        } else {
            // From 0xA0 up the byte's value is its code point: 0xE9 becomes U+00E9, two bytes in
            // UTF-8.
            appendUtf8(text, b);
        }
    }
    // Set after the last byte has been converted, so a refused file leaves it false.
    fromWindows1252 = true;
    return true;
}

bool readCsv(std::string_view bytes, csvTable& table, std::vector<csvProblem>& problems) {
    table = csvTable();
    std::string text;
    csvProblem encoding;
    if (!csvText(bytes, text, table.fromWindows1252, encoding)) {
        problems.push_back(encoding);
        return false;
    }
    // The caller's list may already hold entries, so success is judged by whether it grew, not by
    // whether it is empty.
    const std::size_t problemsBefore = problems.size();
    std::vector<csvRecord> records;
    int line = 1;
    std::size_t pos = 0;
    const std::size_t size = text.size();
    while (pos < size) {
        csvRecord record;
        record.line = line;
        bool recordEnded = false;
        bool broken = false;
        // One turn per field. A comma leaves recordEnded false, so a text that ends in one takes
        // another turn and gains an empty last field: "a,b," gives three fields.
        while (!recordEnded) {
            std::string field;
            if (pos < size && text[pos] == '"') {
                // Line ends inside the quotes move `line` on; an unclosed field is reported on the
                // line where it opens.
                const int fieldLine = line;
                ++pos;
                bool closed = false;
                while (pos < size) {
                    const char c = text[pos];
                    if (c == '"') {
                        if (pos + 1 < size && text[pos + 1] == '"') {
                            field += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        closed = true;
                        break;
                    }
                    if (c == '\n') ++line;
                    field += c;
                    ++pos;
                }
                if (!closed) {
                    problems.push_back({fieldLine, "A quoted field is not closed."});
                    broken = true;
                    // The search for the closing quote has used up the rest of the file, so no
                    // further record can be split off.
                    pos = size;
                    break;
                }
                // Other text after the closing quote is reported here and then consumed by the
                // loop below, so that reading resumes at the next comma or line end.
                if (pos < size && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
                    problems.push_back({line, "A quoted field goes on after its closing quote."});
                    broken = true;
                }
            }
            // The unquoted part of the field (or what follows a broken one).
            while (pos < size && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
                // `broken` lasts for the rest of the record, which keeps one stray quote from
                // causing a report for each quote after it.
                if (text[pos] == '"' && !broken) {
                    problems.push_back({line, "A double quote inside a field that does not start with one."});
                    broken = true;
                }
                field += text[pos++];
            }
            record.fields.push_back(std::move(field));
            if (pos >= size) {
                recordEnded = true;
            } else if (text[pos] == ',') {
                ++pos;
            } else if (text[pos] == '\n') {
                ++pos;
                ++line;
                recordEnded = true;
            } else {  // '\r'
                if (pos + 1 < size && text[pos + 1] == '\n') {
                    pos += 2;
                    ++line;
                } else {
                    // Lines ended by CR alone (old spreadsheets) would run into
                    // one; the file is refused rather than read as one line.
                    problems.push_back({line, "A line ends with a carriage return alone."});
                    return false;
                }
                recordEnded = true;
            }
        }
        if (!blankRecord(record.fields)) records.push_back(std::move(record));
    }
    if (problems.size() != problemsBefore) return false;
    if (records.empty()) {
        problems.push_back({0, csvEmptyMessage});
        return false;
    }
    table.header = std::move(records.front());
    table.rows.assign(std::make_move_iterator(records.begin() + 1), std::make_move_iterator(records.end()));
    if (table.rows.empty()) {
        problems.push_back({0, csvHeaderOnlyMessage});
        return false;
    }
    // A record with more fields than the header has values without a column.
    const std::size_t columns = table.header.fields.size();
    for (const csvRecord& r : table.rows) {
        // Blank extra cells pass: under a header of three columns "a,b,c,," is accepted, while
        // "a,b,c,,x" is reported as having 5 fields. Shorter rows are kept as they are; cellOf
        // gives an empty text for the cells they lack.
        for (std::size_t i = columns; i < r.fields.size(); ++i) {
            if (r.fields[i].find_first_not_of(" \t") != std::string::npos) {
                problems.push_back({r.line, "The line has " + std::to_string(r.fields.size()) +
                                                " fields; the header has " + std::to_string(columns) + "."});
                break;
            }
        }
    }
    return problems.size() == problemsBefore;
}
