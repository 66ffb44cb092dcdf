#include "core/export/exportWriters.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "base/decimal.h"
#include "base/text.h"
#include "core/export/htmlWriter.h"
#include "core/export/xlsxWriter.h"

namespace {

// The identity columns of a table of games, in record order.
const char* const identityNames[] = {"Date", "Home", "Category", "Result", "PF", "PA"};

// A table with a note on any row (a sum that wrapped) has a last column for
// them; any other has none.
bool hasNotes(const reportDocument& doc) {
    return std::any_of(doc.rows.begin(), doc.rows.end(),
                       [](const tableRow& row) { return !row.note.empty(); });
}

// Hands each field of the row's record to `take(kind, text)` in record
// order, under dataHeader; `notes`: the table has the Note column. The
// record is never gathered: the writers put each field out as it comes.
template <class Take>
void forEachField(const reportDocument& doc, const tableRow& row, bool notes, Take take) {
    const auto text = [&](std::string_view value) {
        take(value.empty() ? dataField::blank : dataField::text, value);
    };
    const auto count = [&](const std::optional<unsigned>& n) {
        if (!n) {
            take(dataField::blank, std::string_view());
            return;
        }
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, *n).ptr;
        take(dataField::integer, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    };
    text(row.kind);
    text(row.label);
    if (doc.gameRows) {
        if (row.game) {
            const gameIdentity& g = *row.game;
            take(dataField::date, g.date);
            text(g.home ? "home" : "away");
            text(g.category);
            text(g.result);
            count(g.pointsFor);
            count(g.pointsAgainst);
        } else {
            for (std::size_t i = 0; i < std::size(identityNames); ++i)
                take(dataField::blank, std::string_view());
        }
    }
    for (std::size_t i = 0; i < doc.columns.size(); ++i) {
        if (i >= row.cells.size()) {
            take(dataField::blank, std::string_view());
            continue;
        }
        const tableCell& cell = row.cells[i];
        switch (cell.kind) {
            case tableCell::blank:
                take(dataField::blank, std::string_view());
                break;
            case tableCell::integer:
                take(dataField::integer, cell.value);
                break;
            case tableCell::real:
                take(dataField::real, cell.value);
                break;
            case tableCell::text:
                take(dataField::text, cell.value);
                break;
        }
    }
    if (notes) text(row.note);
}

// Printable ASCII, the bulk of every table: no byte a writer must replace
// or escape.
bool plainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A text a spreadsheet would run as a formula.
bool formulaStart(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A csv field: controls replaced (a tab, CR and LF are data there, quoted
// as needed), a text one kept from running as a formula.
void appendCsvField(std::string& out, dataField::kind_t kind, std::string_view value) {
    std::string safe;
    if (kind == dataField::text && !plainAscii(value)) {
        safe = replaceControlCharacters(value, "\t\r\n");
        value = safe;
    }
    const bool formula = kind == dataField::text && formulaStart(value);
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        if (formula) out += '\'';
        out += value;
        return;
    }
    out += '"';
    if (formula) out += '\'';
    for (const char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A tsv field: a tab, CR or LF would break the record, so each is a blank.
void appendTsvField(std::string& out, dataField::kind_t kind, std::string_view value) {
    std::string safe;
    if (kind == dataField::text && !plainAscii(value)) {
        safe = value;
        for (char& c : safe)
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
        safe = replaceControlCharacters(safe);
        value = safe;
    }
    if (kind == dataField::text && formulaStart(value)) out += '\'';
    out += value;
}

// The records in one string, written at once.
template <class Field>
void writeRecords(std::ostream& os, const reportDocument& doc, char separator, std::string_view lineEnd,
                  Field field) {
    std::string out;
    const bool notes = hasNotes(doc);
    bool first = true;
    for (const std::string& name : dataHeader(doc)) {
        if (!first) out += separator;
        field(out, dataField::text, name);
        first = false;
    }
    out += lineEnd;
    for (const tableRow& row : doc.rows) {
        first = true;
        forEachField(doc, row, notes, [&](dataField::kind_t kind, std::string_view value) {
            if (!first) out += separator;
            field(out, kind, value);
            first = false;
        });
        out += lineEnd;
    }
    os.write(out.data(), static_cast<std::streamsize>(out.size()));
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
            if (parseDecimal(text, d)) return d;
            break;
        }
        case tableCell::text:
            break;
    }
    return text;
}

json countValue(const std::optional<unsigned>& n) { return n ? json(*n) : json(nullptr); }

// Object keys are unique: a second line of the same label gets " (2)".
// `taken(key)`: the object has the key already.
template <class Taken>
std::string uniqueKeyBy(Taken taken, const std::string& key) {
    if (!taken(key)) return key;
    for (int n = 2;; ++n) {
        std::string candidate = key + " (" + std::to_string(n) + ")";
        if (!taken(candidate)) return candidate;
    }
}

std::string uniqueKey(const json& object, const std::string& key) {
    return uniqueKeyBy([&](const std::string& k) { return object.contains(k); }, key);
}

// The json text written straight into one string, in the layout of
// json::dump(2) (two-space indent, "key": value, ",\n" between members):
// no tree of values is built and destroyed on the way. A string or a
// number that is not of the common plain form is dumped by the library
// itself, so every byte stays as the tree would write it.
class jsonText {
public:
    explicit jsonText(std::string& out) : out_(out) {}

    void string(std::string_view text) {
        // Printable ASCII without a quote or a backslash needs no escape.
        if (std::all_of(text.begin(), text.end(),
                        [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; })) {
            out_ += '"';
            out_ += text;
            out_ += '"';
            return;
        }
        out_ += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    void null() { out_ += "null"; }
    void boolean(bool value) { out_ += value ? "true" : "false"; }
    template <class Integer>
    void integer(Integer value) {
        char digits[24];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    void count(const std::optional<unsigned>& n) { n ? integer(*n) : null(); }
    // A cell's value as cellValue makes it: an integer, a number, a string
    // or null.
    void cell(const tableCell& cell) {
        const std::string& text = cell.value;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        switch (cell.kind) {
            case tableCell::blank:
                return null();
            case tableCell::integer: {
                std::int64_t n = 0;
                const auto r = std::from_chars(first, last, n);
                if (r.ec == std::errc() && r.ptr == last) return integer(n);
                break;
            }
            case tableCell::real: {
                // A figure with one decimal and at most seven digits before
                // it, as the reports print them, is the text the library
                // writes for its value (checked for every such text); it
                // always reads as a number, so it is not read here.
                if (tenthsForm(text)) {
                    out_ += text;
                    return;
                }
                double d = 0;
                if (!parseDecimal(text, d)) break;
                out_ += json(d).dump();
                return;
            }
            case tableCell::text:
                break;
        }
        string(text);
    }

    // An object or an array: open, then each member or element after
    // key() or item(), then close.
    void open(char bracket) {
        out_ += bracket;
        ++depth_;
        empty_ = true;
    }
    void key(std::string_view name) {
        item();
        string(name);
        out_ += ": ";
    }
    // A member whose key is json text already, with its ": " (keyText).
    void madeKey(std::string_view text) {
        item();
        out_ += text;
    }
    // The text key() writes for `name`.
    static std::string keyText(std::string_view name) {
        std::string text;
        jsonText(text).string(name);
        text += ": ";
        return text;
    }
    void item() {
        // The comma, the line end and the indent in one piece: every
        // member and element begins so.
        static constexpr std::string_view lead = ",\n                                ";
        const std::size_t indent = 2 * static_cast<std::size_t>(depth_);
        if (indent + 2 <= lead.size()) {
            out_ += lead.substr(empty_ ? 1 : 0, indent + (empty_ ? 1 : 2));
        } else {
            out_ += empty_ ? "\n" : ",\n";
            out_.append(indent, ' ');
        }
        empty_ = false;
    }
    void close(char bracket) {
        --depth_;
        if (!empty_) {
            out_ += '\n';
            out_.append(2 * static_cast<std::size_t>(depth_), ' ');
        }
        out_ += bracket;
        empty_ = false;
    }

private:
    // -?(0|[1-9][0-9]{0,6})\.[0-9]
    static bool tenthsForm(std::string_view text) {
        if (!text.empty() && text.front() == '-') text.remove_prefix(1);
        const std::size_t point = text.find('.');
        if (point == std::string_view::npos || point == 0 || point > 7 || point + 2 != text.size())
            return false;
        if (text[0] == '0' && point != 1) return false;
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(point), digit) &&
               digit(text.back());
    }

    std::string& out_;
    int depth_ = 0;
    bool empty_ = true;  // the open object or array has no member yet
};

// The keys a row's object has besides its flags: a flag of one of these
// names would take its place in the object, a case the tree handles.
bool rowKey(std::string_view name) {
    static const std::string_view keys[] = {"kind",     "label",  "date",       "home",
                                            "category", "result", "points_for", "points_against",
                                            "values",   "marks",  "note"};
    return std::find(std::begin(keys), std::end(keys), name) != std::end(keys);
}

// Each key of the document's objects comes once: the columns' keys (the
// members of a row's values) and a row's flags (members of the row beside
// its own). The tree keeps a key given twice in its first place with its
// last value; the straight text agrees with it only where none is.
bool keysOnce(const reportDocument& doc) {
    const auto distinct = [](std::vector<std::string_view> names) {
        std::sort(names.begin(), names.end());
        return std::adjacent_find(names.begin(), names.end()) == names.end();
    };
    std::vector<std::string_view> columnKeys;
    for (const tableColumn& column : doc.columns) columnKeys.push_back(column.key);
    if (!distinct(columnKeys)) return false;
    for (const tableRow& row : doc.rows) {
        if (row.flags.empty()) continue;
        if (std::any_of(row.flags.begin(), row.flags.end(), [](const std::string& f) { return rowKey(f); }))
            return false;
        if (!distinct({row.flags.begin(), row.flags.end()})) return false;
    }
    return true;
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

std::vector<std::string> dataHeader(const reportDocument& doc) {
    std::vector<std::string> header = {"Kind", "Row"};
    if (doc.gameRows) header.insert(header.end(), std::begin(identityNames), std::end(identityNames));
    for (const tableColumn& column : doc.columns) header.push_back(column.dataName());
    if (hasNotes(doc)) header.push_back("Note");
    return header;
}

std::vector<dataField> dataRecord(const reportDocument& doc, const tableRow& row) {
    std::vector<dataField> record;
    forEachField(doc, row, hasNotes(doc), [&](dataField::kind_t kind, std::string_view value) {
        record.push_back({kind, std::string(value)});
    });
    return record;
}

std::string spreadsheetSafe(std::string text) {
    if (formulaStart(text)) text.insert(text.begin(), '\'');
    return text;
}

void writeCsv(std::ostream& os, const reportDocument& doc) {
    writeRecords(os, doc, ',', "\r\n", appendCsvField);
}

void writeTsv(std::ostream& os, const reportDocument& doc) {
    writeRecords(os, doc, '\t', "\n", appendTsvField);
}

void writeJsonTree(std::ostream& os, const reportDocument& doc) {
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

void writeJson(std::ostream& os, const reportDocument& doc) {
    // A key met twice in one object keeps its first place and its last
    // value in the tree: such a document is written by the tree.
    if (!keysOnce(doc)) return writeJsonTree(os, doc);
    std::string text;
    // Room for the whole text at once (rarely short of it): it is not
    // moved as it grows. A member takes some 40 bytes.
    text.reserve(40 * (doc.rows.size() + 1) * (doc.columns.size() + 10));
    jsonText out(text);
    const auto uniqueIn = [](std::vector<std::string>& used, const std::string& key) {
        std::string unique = uniqueKeyBy(
            [&](const std::string& k) { return std::find(used.begin(), used.end(), k) != used.end(); }, key);
        used.push_back(unique);
        return unique;
    };
    out.open('{');
    out.key("schema_version");
    out.integer(jsonSchemaVersion);
    out.key("report");
    out.string(doc.report);
    out.key("team");
    out.string(doc.team);
    out.key("title");
    doc.title ? out.string(*doc.title) : out.null();
    if (doc.game) {
        out.key("game");
        out.open('{');
        out.key("date");
        out.string(doc.game->date);
        out.key("opponent");
        out.string(doc.game->opponent);
        out.key("home");
        out.boolean(doc.game->home);
        out.key("category");
        out.string(doc.game->category);
        out.close('}');
    }
    if (doc.player) {
        out.key("player");
        out.string(*doc.player);
    }
    out.key("record");
    out.open('{');
    std::vector<std::string> used;
    for (const recordLine& line : doc.records) {
        out.key(uniqueIn(used, line.key));
        out.open('{');
        out.key("won");
        out.integer(line.won);
        out.key("lost");
        out.integer(line.lost);
        out.close('}');
    }
    out.close('}');
    out.key("quarters");
    out.open('{');
    used.clear();
    for (const quarterLine& line : doc.quarters) {
        out.key(uniqueIn(used, line.label));
        out.open('[');
        for (const unsigned value : line.values) {
            out.item();
            out.integer(value);
        }
        out.close(']');
    }
    out.close('}');
    out.key("columns");
    out.open('[');
    for (const tableColumn& column : doc.columns) {
        out.item();
        out.open('{');
        out.key("key");
        out.string(column.key);
        out.key("name");
        out.string(column.dataName());
        out.key("label");
        out.string(column.label);
        out.close('}');
    }
    out.close(']');
    out.key("rows");
    out.open('[');
    // Every row's values are under the columns' keys: each key's text is
    // made once, not again for every row.
    std::vector<std::string> valueKeys;
    valueKeys.reserve(doc.columns.size());
    for (const tableColumn& column : doc.columns) valueKeys.push_back(jsonText::keyText(column.key));
    const tableCell blank = tableCell::none();
    for (const tableRow& row : doc.rows) {
        out.item();
        out.open('{');
        out.key("kind");
        out.string(row.kind);
        out.key("label");
        out.string(row.label);
        if (row.game) {
            const gameIdentity& g = *row.game;
            out.key("date");
            out.string(g.date);
            out.key("home");
            out.boolean(g.home);
            out.key("category");
            out.string(g.category);
            out.key("result");
            g.result.empty() ? out.null() : out.string(g.result);
            out.key("points_for");
            out.count(g.pointsFor);
            out.key("points_against");
            out.count(g.pointsAgainst);
        }
        out.key("values");
        out.open('{');
        bool marked = false;
        for (std::size_t i = 0; i < doc.columns.size(); ++i) {
            const tableCell& cell = i < row.cells.size() ? row.cells[i] : blank;
            out.madeKey(valueKeys[i]);
            out.cell(cell);
            marked = marked || !cell.mark.empty();
        }
        out.close('}');
        if (marked) {
            out.key("marks");
            out.open('{');
            for (std::size_t i = 0; i < doc.columns.size() && i < row.cells.size(); ++i) {
                if (row.cells[i].mark.empty()) continue;
                out.madeKey(valueKeys[i]);
                out.string(row.cells[i].mark);
            }
            out.close('}');
        }
        for (const std::string& flag : row.flags) {
            out.key(flag);
            out.boolean(true);
        }
        if (!row.note.empty()) {
            out.key("note");
            out.string(row.note);
        }
        out.close('}');
    }
    out.close(']');
    out.close('}');
    text += '\n';
    os.write(text.data(), static_cast<std::streamsize>(text.size()));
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
