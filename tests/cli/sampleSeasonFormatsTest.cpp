// Every report of the sample season as csv, tsv and json holds exactly the
// cells of the printed report. The printed table is read here on its own
// terms, by its column widths (5 characters, 6 for the percentages and the
// rating, after a label column of 16 or 17), not by the code that prints it.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "base/text.h"
#include "tests/support/scratchDir.h"
#include "tests/support/toolFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path sampleDir = HOOPTALLY_SAMPLE_DIR;
// Only reports.tsv is read from here, for the list of runs. The reports themselves are printed
// anew by the tool.
const fs::path reportsDir = HOOPTALLY_SAMPLE_REPORTS_DIR;

using record = std::vector<std::string>;

// A text of nothing but blanks returns early, because first would be npos and no valid start for
// substr.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The end character is dropped and a closing one adds no empty entry. A carriage return before it
// would stay in the line.
std::vector<std::string> lines(const std::string& text, char end = '\n') {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, end);) out.push_back(line);
    return out;
}

// An empty line does not count, so a blank line is never taken for a rule of '=' or '-'.
bool allOf(const std::string& line, char c) {
    return !line.empty() && line.find_first_not_of(c) == std::string::npos;
}

// A printed column's width, from its name.
int widthOf(const std::string& label) { return label.ends_with("%") || label == "Rtng" ? 6 : 5; }

// The name of a column from its two printed header lines.
std::string labelOf(const std::string& top, const std::string& bottom) {
    // A name split over two header lines is joined with a blank, "Field" and "Goals" giving "Field
    // Goals", but without one at a slash: "Pts/" and "Game" give "Pts/Game". When one line is
    // empty the other is the whole name.
    const std::string a = trim(top), b = trim(bottom);
    if (a.empty() || b.empty()) return a + b;
    return a.back() == '/' || b.front() == '/' ? a + b : a + ' ' + b;
}

// A printed line may end before its last columns. Those cells count as empty, where substr alone
// would throw for a start beyond the end.
std::string slice(const std::string& line, std::size_t pos, std::size_t width) {
    return pos < line.size() ? line.substr(pos, width) : std::string();
}

// The text report's table: the header record, then a record per row, the
// blocks of each row joined. `labels` are the column names in order.
std::vector<record> printedTable(const std::string& text, std::size_t labelWidth,
                                 const std::vector<std::string>& labels) {
    // The report prints a wide table as several blocks under each other, each with the row labels
    // repeated. The first block creates the records and every later one appends its cells to them.
    const std::vector<std::string> all = lines(text);
    std::vector<record> table = {{"Row"}};
    std::size_t next = 0;  // the next column name
    int block = 0;
    // A block opens with four lines: a rule of '=', two header lines and a rule of '-' of the same
    // length. Writing i + 3 on the left keeps a text of fewer than four lines from wrapping the
    // unsigned size.
    for (std::size_t i = 0; i + 3 < all.size(); ++i) {
        if (!allOf(all[i], '=') || !allOf(all[i + 3], '-') || all[i].size() != all[i + 3].size()) continue;
        const std::string& top = all[i + 1];
        const std::string& bottom = all[i + 2];
        std::vector<std::pair<std::size_t, std::size_t>> columns;
        // Cuts the header at the widths the expected names call for, until the line ends; next
        // carries on in the following block. After a label of 17, columns of 5, 5 and 6 characters
        // start at 17, 22 and 27.
        for (std::size_t pos = labelWidth; pos < bottom.size() && next < labels.size(); ++next) {
            const std::size_t width = static_cast<std::size_t>(widthOf(labels[next]));
            EXPECT_EQ(labelOf(slice(top, pos, width), slice(bottom, pos, width)), labels[next])
                << "block " << block << " at column " << pos;
            table[0].push_back(labels[next]);
            columns.emplace_back(pos, width);
            pos += width;
        }
        // Record 0 is the header, so the first printed row belongs to record 1.
        std::size_t row = 1;
        std::size_t j = i + 4;
        // The rows end at an empty line or a rule of '='. A rule of '-' among them only divides
        // groups and is passed over.
        for (; j < all.size() && !all[j].empty() && !allOf(all[j], '='); ++j) {
            if (allOf(all[j], '-')) continue;
            const std::string label = trim(all[j].substr(0, labelWidth));
            if (block == 0) {
                table.push_back({label});
            } else {
                // The EXPECT reports a surplus row but does not stop, so the break has to keep
                // table[row] in range.
                EXPECT_LT(row, table.size());
                if (row >= table.size()) break;
                EXPECT_EQ(table[row][0], label) << "block " << block;
            }
            for (const auto& [pos, width] : columns) table[row].push_back(trim(slice(all[j], pos, width)));
            ++row;
        }
        // Catches the opposite case, a later block with fewer rows than the first, whose records
        // would otherwise just be too short.
        if (block > 0) {
            EXPECT_EQ(row, table.size()) << "block " << block << " has other rows";
        }
        ++block;
        i = j;
    }
    // Names left over mean that the blocks ended before every column of the json was printed.
    EXPECT_EQ(next, labels.size()) << "columns missing in the text";
    return table;
}

// RFC 4180 records.
std::vector<record> csvRecords(const std::string& text) {
    // Reads character by character with one bit of state, whether it is inside quotes. There,
    // commas and line ends are plain text. The record "a ""b""",c gives the two fields a "b" and
    // c.
    std::vector<record> out;
    record current;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote stands for one quote character. It has to be tested before the
            // single quote, which would end the quoted part, and ++i skips its second half.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            current.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // A record ends at CR LF outside quotes. The last field is added even when empty, so
            // "a," before the line end gives two fields.
            current.push_back(field);
            field.clear();
            out.push_back(current);
            current.clear();
            ++i;
        } else {
            // A CR or LF on its own lands here and becomes part of the field, so wrong line ends
            // show up as a difference in the cells.
            field += c;
        }
    }
    // Anything still held here belongs to a record that was never ended.
    EXPECT_TRUE(field.empty() && current.empty()) << "the last record has no CR LF";
    return out;
}

// Tabs divide the fields, with no quoting or escapes. It searches for them by hand because getline
// would lose an empty last field: "a\t" must give "a" and an empty field.
std::vector<record> tsvRecords(const std::string& text) {
    std::vector<record> out;
    EXPECT_TRUE(text.ends_with("\n"));
    for (const std::string& line : lines(text)) {
        record r;
        std::size_t start = 0;
        for (;;) {
            const auto tab = line.find('\t', start);
            r.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        out.push_back(r);
    }
    return out;
}

// A json value against the printed cell: null for a blank, an integer for
// an integer, a number of the value for one decimal.
void expectSameValue(const nlohmann::json& value, const std::string& cell) {
    // A blank cell must be null. A 0 in the json would be a figure that the report does not show.
    if (cell.empty()) {
        EXPECT_TRUE(value.is_null()) << value;
        return;
    }
    const char* first = cell.data();
    const char* last = cell.data() + cell.size();
    if (cell.find('.') == std::string::npos) {
        long long n = 0;
        // The end pointer must reach the end of the cell, so "12a" fails instead of passing as 12.
        ASSERT_EQ(std::from_chars(first, last, n).ptr, last) << cell;
        EXPECT_TRUE(value.is_number_integer()) << value << " for " << cell;
        EXPECT_EQ(value, n);
        return;
    }
    // Counts the point and what follows it: "12.5" has 4 characters with the point at 2, which
    // leaves 2.
    ASSERT_EQ(cell.size() - cell.find('.'), 2u) << cell << " has one decimal";
    double d = 0;
    ASSERT_EQ(std::from_chars(first, last, d).ptr, last) << cell;
    // A whole value such as 12.0 must also be written with its decimal, or the parser would make
    // it an integer.
    EXPECT_TRUE(value.is_number_float()) << value << " for " << cell;
    // Exact comparison works because the same decimal text always reads as the same double.
    EXPECT_EQ(value.get<double>(), d) << cell;
    // -0.0 equals 0.0, so the sign needs a check of its own: a cell "-0.0" asks for a negative
    // zero.
    EXPECT_EQ(std::signbit(value.get<double>()), cell.front() == '-');
}

// One run to repeat in other formats. The first argument is the report's name and the second the
// team.
struct sampleReport {
    std::string name;
    std::vector<std::string> args;  // after --dir DIR
};

// The four reports' runs of the stored outputs that print a report: those
// of the sample directory ("--dir {sample}") with one of the four names.
std::vector<sampleReport> reportsOfTheSample() {
    std::vector<sampleReport> out;
    std::ifstream in(reportsDir / "reports.tsv");
    for (std::string line; std::getline(in, line);) {
        // getline has removed the newline that tsvRecords insists on, so it is put back. An empty
        // line gives one empty field and is skipped by the size check.
        std::vector<std::string> fields = tsvRecords(line + "\n").front();
        // The fields are file name, exit status, "--dir", the sample's token and the command. A
        // status other than 0 marks a run that ended without a report, so it has no table to
        // compare.
        if (fields.size() < 5 || fields[1] != "0" || fields[2] != "--dir" || fields[3] != "{sample}")
            continue;
        const std::string& report = fields[4];
        if (report == "team-game" || report == "season-games" || report == "season-players" ||
            report == "player-season")
            out.push_back({fields[0], {fields.begin() + 4, fields.end()}});
    }
    return out;
}

// The `count` numbers at the end of a heading line, and the text before
// them without its blanks.
std::pair<std::string, std::vector<unsigned>> figuresOf(const std::string& line, std::size_t count) {
    // Notes where each word begins: at a character that is not a blank, at the start of the line
    // or after a blank.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) starts.push_back(i);
    // The empty result cannot equal a list of numbers, so a line with too few words simply fails
    // to match.
    if (starts.size() < count) return {};
    std::vector<unsigned> numbers;
    for (std::size_t k = starts.size() - count; k < starts.size(); ++k) {
        const std::string word = trim(
            line.substr(starts[k], k + 1 < starts.size() ? starts[k + 1] - starts[k] : std::string::npos));
        unsigned n = 0;
        // Each of the last words must be a number to its end; otherwise the line is no line of
        // figures.
        if (std::from_chars(word.data(), word.data() + word.size(), n).ptr != word.data() + word.size())
            return {};
        numbers.push_back(n);
    }
    // "Quillmont Owls   3  1" with a count of 2 gives "Quillmont Owls" and the numbers 3 and 1.
    // Blanks inside the label stay.
    return {trim(line.substr(0, starts[starts.size() - count])), numbers};
}

// Whether a heading line shows `label` and then these numbers.
bool printedFigures(const std::vector<std::string>& textLines, const std::string& label,
                    const std::vector<unsigned>& numbers) {
    for (const std::string& line : textLines) {
        const auto [printedLabel, printedNumbers] = figuresOf(line, numbers.size());
        if (printedLabel == label && printedNumbers == numbers) return true;
    }
    return false;
}

// The data records without what the printout has no room for: each row's
// kind, checked against the json row's, the identity columns of a table of
// games, checked against the json row's identity, and the whole label, cut
// to the printed width here.
std::vector<record> asPrinted(const std::vector<record>& data, const nlohmann::json& json,
                              std::size_t labelWidth) {
    std::vector<record> out;
    // Tables of games have six identity columns after kind and row, the first headed "Date", so
    // their figures start at column 8 instead of 2.
    const bool games = data.at(0).size() > 2 && data[0][2] == "Date";
    const std::size_t first = games ? 8 : 2;
    EXPECT_EQ(data[0][0], "Kind");
    EXPECT_EQ(data[0][1], "Row");
    for (std::size_t r = 0; r < data.size(); ++r) {
        const record& in = data[r];
        if (in.size() < first) {
            ADD_FAILURE() << "a short record";
            continue;
        }
        // The header keeps its own name. A label is cut to the printed width and trimmed, because
        // printedTable trims what it reads from the page.
        record row = {r == 0 ? in[1] : trim(cutColumns(in[1], static_cast<int>(labelWidth)))};
        row.insert(row.end(), in.begin() + static_cast<std::ptrdiff_t>(first), in.end());
        out.push_back(row);
        // The header has no json row, which is also why row r is found at r - 1. Surplus records
        // are left to the comparison with the printed rows.
        if (r == 0 || r > json["rows"].size()) continue;
        const nlohmann::json& j = json["rows"][r - 1];
        EXPECT_EQ(in[0], j["kind"]);
        EXPECT_EQ(in[1], j["label"]);
        if (!games) continue;
        // A row that is no single game has no date in the json, and then all six identity cells
        // must be empty.
        if (!j.contains("date")) {
            EXPECT_EQ(record(in.begin() + 2, in.begin() + 8), record(6, "")) << in[1];
            continue;
        }
        // A string is taken without the quotes dump would put round it, null becomes an empty
        // cell, and numbers are written out by dump.
        const auto text = [](const nlohmann::json& v) {
            return v.is_null() ? std::string() : v.is_string() ? v.get<std::string>() : v.dump();
        };
        EXPECT_EQ(record(in.begin() + 2, in.begin() + 8),
                  (record{text(j["date"]), j["home"].get<bool>() ? "home" : "away", text(j["category"]),
                          text(j["result"]), text(j["points_for"]), text(j["points_against"])}))
            << in[1];
    }
    return out;
}

TEST(SampleSeasonFormatsTest, EveryCellOfTheDataFormatsIsThePrintedCell) {
    const std::vector<sampleReport> reports = reportsOfTheSample();
    // Without this, an index that is missing or no longer understood would let the test pass with
    // nothing compared.
    ASSERT_GT(reports.size(), 30u);
    const ScratchDir scratch;
    int cells = 0;
    for (const sampleReport& report : reports) {
        SCOPED_TRACE(report.name);
        // Runs the same report in another format. A failed run is reported, and its output still
        // goes on to the parser.
        const auto run = [&](const char* format) {
            std::vector<std::string> args = {"--dir", sampleDir.string(), "--format", format};
            args.insert(args.end(), report.args.begin(), report.args.end());
            const toolResult r = runTool(args, scratch.path());
            EXPECT_EQ(r.status, 0) << format << ": " << r.err;
            return r.out;
        };
        const std::string text = run("text");
        const nlohmann::json json = nlohmann::json::parse(run("json"));
        // The json names each column twice: labels are the printed headings and names those of the
        // csv and tsv header.
        std::vector<std::string> labels, names;
        for (const nlohmann::json& column : json["columns"]) {
            labels.push_back(column["label"]);
            names.push_back(column["name"]);
        }
        const std::size_t labelWidth = report.args[0] == "team-game" ? 16 : 17;
        const std::vector<record> printed = printedTable(text, labelWidth, labels);
        const std::vector<record> csv = asPrinted(csvRecords(run("csv")), json, labelWidth);
        ASSERT_FALSE(csv.empty());
        // The first header cell, "Row", is not among the json's columns and is left out.
        EXPECT_EQ(record(csv[0].begin() + 1, csv[0].end()), names);
        // The headers are taken off both tables because they use different names for the same
        // columns. Only the rows must be equal.
        std::vector<record> body(csv.begin() + 1, csv.end());
        std::vector<record> printedBody(printed.begin() + 1, printed.end());
        EXPECT_EQ(body, printedBody);
        std::vector<record> tsv = asPrinted(tsvRecords(run("tsv")), json, labelWidth);
        // The csv has just been checked against the printed table, so being equal to it is enough
        // for the tsv.
        EXPECT_EQ(tsv, csv);
        ASSERT_GT(printed.size(), 1u);

        EXPECT_EQ(json["schema_version"], 2);
        EXPECT_EQ(json["report"], report.args[0]);
        EXPECT_EQ(json["team"], report.args[1]);
        // printed has the header as an extra record. The loops below index both by row, so the
        // sizes must agree first.
        ASSERT_EQ(json["rows"].size() + 1, printed.size());
        for (std::size_t r = 1; r < printed.size(); ++r) {
            const nlohmann::json& row = json["rows"][r - 1];
            SCOPED_TRACE(printed[r][0]);
            EXPECT_EQ(trim(cutColumns(row["label"].get<std::string>(), static_cast<int>(labelWidth))),
                      printed[r][0]);
            ASSERT_EQ(row["values"].size(), labels.size());
            for (std::size_t c = 0; c < labels.size(); ++c) {
                SCOPED_TRACE(labels[c]);
                // The value is looked up by the column's key, not its place, since the row's
                // values are an object. Cell 0 of a printed row is its label, hence c + 1.
                expectSameValue(row["values"][json["columns"][c]["key"].get<std::string>()],
                                printed[r][c + 1]);
                ++cells;
            }
        }
        // The heading's figures are the printed ones.
        const std::vector<std::string> textLines = lines(text);
        // Some reports have no title in the json. Where there is one, a whole printed line must
        // equal it, blanks at the ends aside.
        if (json["title"].is_string()) {
            bool found = false;
            for (const std::string& line : textLines) found = found || trim(line) == json["title"];
            EXPECT_TRUE(found) << "title " << json["title"];
        }
        for (const auto& [label, values] : json["quarters"].items())
            EXPECT_TRUE(printedFigures(textLines, label, values.get<std::vector<unsigned>>())) << label;
        for (const auto& [key, counts] : json["record"].items()) {
            // The json's keys are not the printed labels. The total stands beside "Season Total",
            // but in a report on one game beside the team's name, which the next line puts in its
            // place.
            std::string label = key == "total" ? "Season Total" : key;
            if (key == "total" && json.contains("game")) label = json["team"];
            if (key == "opponent") label = json["game"]["opponent"];
            // These labels are the keys with a capital first letter: "conference" becomes
            // "Conference". The shift by 'a' and 'A' relies on the key starting in lower case.
            if (key == "conference" || key == "nonconference" || key == "tournament")
                label[0] = static_cast<char>(label[0] - 'a' + 'A');
            // Won and lost must be the last two numbers on the line, in this order, with nothing
            // but the label before them.
            EXPECT_TRUE(printedFigures(textLines, label,
                                       {counts["won"].get<unsigned>(), counts["lost"].get<unsigned>()}))
                << "record " << key;
        }
    }
    // The season holds a few thousand figures; all of them were compared.
    EXPECT_GT(cells, 5000);
}

}  // namespace
