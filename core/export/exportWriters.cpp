#include "core/export/exportWriters.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "base/text.h"
#include "core/export/htmlWriter.h"
#include "core/export/xlsxWriter.h"

namespace {

// The identity columns of a table of games, in record order.
const char* const identityNames[] = {"Date", "Home", "Category", "Result", "PF", "PA"};

dataField fieldOf(const tableCell& cell) {
    switch (cell.kind) {
        case tableCell::blank:
            return {};
        case tableCell::integer:
            return {dataField::integer, cell.value};
        case tableCell::real:
            return {dataField::real, cell.value};
        case tableCell::text:
            break;
    }
    return {dataField::text, cell.value};
}

dataField textField(std::string text) {
    if (text.empty()) return {};
    return {dataField::text, std::move(text)};
}

dataField countField(const std::optional<unsigned>& n) {
    if (!n) return {};
    return {dataField::integer, std::to_string(*n)};
}

// A csv field: controls replaced (a tab, CR and LF are data there, quoted
// as needed), a text one kept from running as a formula.
std::string csvText(const dataField& field) {
    if (field.kind != dataField::text) return field.value;
    return spreadsheetSafe(replaceControlCharacters(field.value, "\t\r\n"));
}

void writeCsvField(std::ostream& os, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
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

// A tsv field: a tab, CR or LF would break the record, so each is a blank.
std::string tsvText(const dataField& field) {
    if (field.kind != dataField::text) return field.value;
    std::string text = field.value;
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return spreadsheetSafe(replaceControlCharacters(text));
}

template <class Field>
void writeRecords(std::ostream& os, const reportDocument& doc, char separator, const char* lineEnd,
                  Field field) {
    bool first = true;
    for (const std::string& name : dataHeader(doc)) {
        if (!first) os << separator;
        field(os, dataField{dataField::text, name});
        first = false;
    }
    os << lineEnd;
    for (const tableRow& row : doc.rows) {
        first = true;
        for (const dataField& f : dataRecord(doc, row)) {
            if (!first) os << separator;
            field(os, f);
            first = false;
        }
        os << lineEnd;
    }
}

using json = nlohmann::ordered_json;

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

json countValue(const std::optional<unsigned>& n) { return n ? json(*n) : json(nullptr); }

// Object keys are unique: a second line of the same label gets " (2)".
std::string uniqueKey(const json& object, const std::string& key) {
    if (!object.contains(key)) return key;
    for (int n = 2;; ++n) {
        std::string candidate = key + " (" + std::to_string(n) + ")";
        if (!object.contains(candidate)) return candidate;
    }
}

}  // namespace

std::optional<exportFormat> exportFormatNamed(std::string_view name) {
    static const std::pair<std::string_view, exportFormat> names[] = {
        {"text", exportFormat::text}, {"csv", exportFormat::csv},   {"tsv", exportFormat::tsv},
        {"json", exportFormat::json}, {"html", exportFormat::html}, {"xlsx", exportFormat::xlsx},
    };
    for (const auto& [n, format] : names)
        if (n == name) return format;
    return std::nullopt;
}

namespace {

// A table with a note on any row (a sum that wrapped) has a last column for
// them; any other has none.
bool hasNotes(const reportDocument& doc) {
    return std::any_of(doc.rows.begin(), doc.rows.end(),
                       [](const tableRow& row) { return !row.note.empty(); });
}

}  // namespace

std::vector<std::string> dataHeader(const reportDocument& doc) {
    std::vector<std::string> header = {"Kind", "Row"};
    if (doc.gameRows) header.insert(header.end(), std::begin(identityNames), std::end(identityNames));
    for (const tableColumn& column : doc.columns) header.push_back(column.dataName());
    if (hasNotes(doc)) header.push_back("Note");
    return header;
}

std::vector<dataField> dataRecord(const reportDocument& doc, const tableRow& row) {
    std::vector<dataField> record = {textField(row.kind), textField(row.label)};
    if (doc.gameRows) {
        if (row.game) {
            const gameIdentity& g = *row.game;
            record.push_back({dataField::date, g.date});
            record.push_back(textField(g.home ? "home" : "away"));
            record.push_back(textField(g.category));
            record.push_back(textField(g.result));
            record.push_back(countField(g.pointsFor));
            record.push_back(countField(g.pointsAgainst));
        } else {
            record.resize(record.size() + std::size(identityNames));
        }
    }
    for (std::size_t i = 0; i < doc.columns.size(); ++i)
        record.push_back(i < row.cells.size() ? fieldOf(row.cells[i]) : dataField{});
    if (hasNotes(doc)) record.push_back(textField(row.note));
    return record;
}

std::string spreadsheetSafe(std::string text) {
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        text.insert(text.begin(), '\'');
    return text;
}

void writeCsv(std::ostream& os, const reportDocument& doc) {
    writeRecords(os, doc, ',', "\r\n",
                 [](std::ostream& out, const dataField& f) { writeCsvField(out, csvText(f)); });
}

void writeTsv(std::ostream& os, const reportDocument& doc) {
    writeRecords(os, doc, '\t', "\n", [](std::ostream& out, const dataField& f) { out << tsvText(f); });
}

void writeJson(std::ostream& os, const reportDocument& doc) {
    json out = json::object();
    out["schema_version"] = jsonSchemaVersion;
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
        columns.push_back({{"key", column.key}, {"name", column.dataName()}, {"label", column.label}});
    out["columns"] = std::move(columns);
    json rows = json::array();
    for (const tableRow& row : doc.rows) {
        json r = {{"kind", row.kind}, {"label", row.label}};
        if (row.game) {
            const gameIdentity& g = *row.game;
            r["date"] = g.date;
            r["home"] = g.home;
            r["category"] = g.category;
            r["result"] = g.result.empty() ? json(nullptr) : json(g.result);
            r["points_for"] = countValue(g.pointsFor);
            r["points_against"] = countValue(g.pointsAgainst);
        }
        json values = json::object();
        json marks = json::object();
        for (std::size_t i = 0; i < doc.columns.size(); ++i) {
            const tableCell cell = i < row.cells.size() ? row.cells[i] : tableCell::none();
            values[doc.columns[i].key] = cellValue(cell);
            if (!cell.mark.empty()) marks[doc.columns[i].key] = cell.mark;
        }
        r["values"] = std::move(values);
        if (!marks.empty()) r["marks"] = std::move(marks);
        for (const std::string& flag : row.flags) r[flag] = true;
        if (!row.note.empty()) r["note"] = row.note;
        rows.push_back(std::move(r));
    }
    out["rows"] = std::move(rows);
    os << out.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

bool writeDocument(std::ostream& os, exportFormat format, const reportDocument& doc, std::string& error) {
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
        case exportFormat::xlsx:
            return writeXlsx(os, doc, error);
        case exportFormat::text:
            break;
    }
    return false;
}
