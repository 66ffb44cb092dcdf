/*
 * Turns a report document into CSV, TSV or JSON on a stream, and hands HTML on to writeHtml. A
 * caller can map a format name to its enum value with exportFormatNamed and pass that to
 * writeDocument, which picks the writer. CSV and TSV share one record loop and differ in
 * separator, line end and how a field is made fit for the format. JSON is built as a whole tree in
 * memory first and written at the end, with typed values instead of plain text.
 */
#include "core/export/exportWriters.h"

#include "core/export/htmlWriter.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Quotes only a field that holds a comma, a quote or a line break, and doubles the quotes inside:
// 6,5" becomes "6,5""".
void writeCsvField(std::ostream& os, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        os << field;
        return;
    }
    os << '"';
    for (const char c : field) {
        if (c == '"') os << '"';
        os << c;
    }
    os << '"';
}

// Nothing is quoted here: a tab or line break would split the record, so each such character
// becomes one blank, and a CR LF pair becomes two.
void writeTsvField(std::ostream& os, std::string_view field) {
    for (const char c : field) os << (c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
}

// The columns, not the cells, set the length of a record: a short row gets empty fields up to the
// last column, and surplus cells are dropped. Marks and row flags do not appear in this form.
template <class Field>
void writeRecords(std::ostream& os, const reportDocument& doc, char separator, const char* lineEnd,
                  Field field) {
    field(os, std::string_view("Row"));
    for (const tableColumn& column : doc.columns) {
        os << separator;
        field(os, std::string_view(column.label));
    }
    os << lineEnd;
    for (const tableRow& row : doc.rows) {
        field(os, std::string_view(row.label));
        for (std::size_t i = 0; i < doc.columns.size(); ++i) {
            os << separator;
            if (i < row.cells.size()) field(os, std::string_view(row.cells[i].value));
        }
        os << lineEnd;
    }
}

using json = nlohmann::ordered_json;

// A number goes out as a JSON number only when from_chars consumes the whole text. An integer cell
// "12" gives 12, while "12.5" or "+3" in such a cell stays a string, so no characters are lost.
json cellValue(const tableCell& cell) {
    const std::string& text = cell.value;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    switch (cell.kind) {
        case tableCell::blank:
            return nullptr;
        case tableCell::integer: {
            std::int64_t n = 0;
            const auto r = std::from_chars(first, last, n);
            if (r.ec == std::errc() && r.ptr == last) return n;
            break;
        }
        case tableCell::real: {
            double d = 0;
            const auto r = std::from_chars(first, last, d);
            if (r.ec == std::errc() && r.ptr == last) return d;
            break;
        }
        case tableCell::text:
            break;
    }
    return text;
}

// Object keys are unique: a second line of the same label gets " (2)".
std::string uniqueKey(const json& object, const std::string& key) {
    if (!object.contains(key)) return key;
    // Counts up until a key is free: with "Home" and "Home (2)" taken, the next is "Home (3)".
    for (int n = 2;; ++n) {
        std::string candidate = key + " (" + std::to_string(n) + ")";
        if (!object.contains(candidate)) return candidate;
    }
}

}  // namespace

// The match is exact, case included: "csv" is found, "CSV" gives nullopt.
std::optional<exportFormat> exportFormatNamed(std::string_view name) {
    static const std::pair<std::string_view, exportFormat> names[] = {
        {"text", exportFormat::text}, {"csv", exportFormat::csv},   {"tsv", exportFormat::tsv},
        {"json", exportFormat::json}, {"html", exportFormat::html},
    };
    for (const auto& [n, format] : names)
        if (n == name) return format;
    return std::nullopt;
}

void writeCsv(std::ostream& os, const reportDocument& doc) {
    writeRecords(os, doc, ',', "\r\n", writeCsvField);
}

void writeTsv(std::ostream& os, const reportDocument& doc) {
    writeRecords(os, doc, '\t', "\n", writeTsvField);
}

// A missing title is written as null, but a missing game or player leaves its key out. The record
// and quarters objects are there even when empty. The ordered json type keeps keys in the order
// they are set here.
void writeJson(std::ostream& os, const reportDocument& doc) {
    json out = json::object();
    out["report"] = doc.report;
    out["team"] = doc.team;
    out["title"] = doc.title ? json(*doc.title) : json(nullptr);
    if (doc.game) {
        out["game"] = {{"date", doc.game->date},
                       {"opponent", doc.game->opponent},
                       {"home", doc.game->home},
                       {"category", doc.game->category}};
    }
    if (doc.player) out["player"] = *doc.player;
    json record = json::object();
    for (const recordLine& line : doc.records)
        record[uniqueKey(record, line.key)] = {{"won", line.won}, {"lost", line.lost}};
    out["record"] = std::move(record);
    json quarters = json::object();
    for (const quarterLine& line : doc.quarters) quarters[uniqueKey(quarters, line.label)] = line.values;
    out["quarters"] = std::move(quarters);
    json columns = json::array();
    for (const tableColumn& column : doc.columns)
        columns.push_back({{"key", column.key}, {"label", column.label}});
    out["columns"] = std::move(columns);
    json rows = json::array();
    for (const tableRow& row : doc.rows) {
        json r = {{"kind", row.kind}, {"label", row.label}};
        json values = json::object();
        json marks = json::object();
        for (std::size_t i = 0; i < doc.columns.size(); ++i) {
            // Padding a short row keeps every column's key in its values. Column keys are used as
            // they stand, so they must differ within a document, or a later cell replaces an
            // earlier one.
            const tableCell cell = i < row.cells.size() ? row.cells[i] : tableCell::none();
            values[doc.columns[i].key] = cellValue(cell);
            if (!cell.mark.empty()) marks[doc.columns[i].key] = cell.mark;
        }
        r["values"] = std::move(values);
        if (!marks.empty()) r["marks"] = std::move(marks);
        // Flags sit beside kind, label, values and marks in the row object, so a flag must not
        // bear one of those names. An unset flag is absent, not false.
        for (const std::string& flag : row.flags) r[flag] = true;
        rows.push_back(std::move(r));
    }
    out["rows"] = std::move(rows);
    // With the replace handler, invalid UTF-8 in a name becomes the replacement character; the
    // default handler would throw.
    os << out.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

// False means that nothing was written, as for the text format, which the caller must handle
// itself. True means that a writer ran and does not vouch for the state of the stream.
bool writeDocument(std::ostream& os, exportFormat format, const reportDocument& doc) {
    switch (format) {
        case exportFormat::csv:
            writeCsv(os, doc);
            return true;
        case exportFormat::tsv:
            writeTsv(os, doc);
            return true;
        case exportFormat::json:
            writeJson(os, doc);
            return true;
        case exportFormat::html:
            writeHtml(os, doc);
            return true;
        case exportFormat::text:
            break;
    }
    return false;
}
