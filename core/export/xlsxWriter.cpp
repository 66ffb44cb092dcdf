#include "core/export/xlsxWriter.h"

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "base/signalCleanup.h"
#include "base/text.h"
#include "core/export/dataLibraries.h"
#include "core/export/exportWriters.h"

namespace {

// The library's functions, loaded by writeXlsx before anything else here.
const xlsxLibrary* lib = nullptr;

// A workbook being written; closing it writes the file.
class workbook {
public:
    explicit workbook(const std::string& path) : book_(lib->workbook_new(path.c_str())) {
        if (!book_) return;
        header_ = lib->workbook_add_format(book_);
        lib->format_set_bold(header_);
        whole_ = lib->workbook_add_format(book_);
        lib->format_set_num_format(whole_, "0");
        tenths_ = lib->workbook_add_format(book_);
        lib->format_set_num_format(tenths_, "0.0");
        date_ = lib->workbook_add_format(book_);
        lib->format_set_num_format(date_, "yyyy-mm-dd");
    }
    ~workbook() {
        if (book_) lib->workbook_close(book_);
    }
    workbook(const workbook&) = delete;
    workbook& operator=(const workbook&) = delete;

    bool opened() const { return book_ != nullptr; }
    // Closes the workbook, writing its file; the error when that failed.
    lxw_error close() {
        lxw_workbook* book = book_;
        book_ = nullptr;
        return lib->workbook_close(book);
    }

    // A sheet of records: `header` as its first row, frozen.
    void sheet(const std::string& name, const std::vector<std::string>& header,
               const std::vector<std::vector<dataField>>& records);

private:
    // One cell; a text one in `textFormat` (none: the default).
    void write(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const dataField& field,
               lxw_format* textFormat = nullptr);

    lxw_workbook* book_ = nullptr;
    lxw_format* header_ = nullptr;
    lxw_format* whole_ = nullptr;
    lxw_format* tenths_ = nullptr;
    lxw_format* date_ = nullptr;
    std::vector<double> widths_;
};

// A sheet's name as a workbook allows it: at most 31 characters, none of
// []:*?/\ (a table's name is ASCII).
std::string sheetName(std::string_view name) {
    std::string out;
    for (const char c : name.substr(0, 31))
        out += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '-';
    return out.empty() ? "table" : out;
}

// The text a cell shows, safe for the workbook's XML.
std::string cellText(const dataField& field) {
    return field.kind == dataField::text ? replaceControlCharacters(field.value) : field.value;
}

void workbook::write(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const dataField& field,
                     lxw_format* textFormat) {
    const std::string text = cellText(field);
    switch (field.kind) {
        case dataField::blank:
            break;
        case dataField::integer:
            lib->worksheet_write_number(ws, row, col, std::strtod(text.c_str(), nullptr), whole_);
            break;
        case dataField::real:
            lib->worksheet_write_number(ws, row, col, std::strtod(text.c_str(), nullptr), tenths_);
            break;
        case dataField::date: {
            lxw_datetime when{};
            if (std::sscanf(text.c_str(), "%d-%d-%d", &when.year, &when.month, &when.day) == 3) {
                lib->worksheet_write_datetime(ws, row, col, &when, date_);
            } else {
                lib->worksheet_write_string(ws, row, col, text.c_str(), nullptr);
            }
            break;
        }
        case dataField::text:
            lib->worksheet_write_string(ws, row, col, text.c_str(), textFormat);
            break;
    }
    if (col >= widths_.size()) widths_.resize(col + 1, 0);
    widths_[col] = std::max(widths_[col], static_cast<double>(displayWidth(text)));
}

void workbook::sheet(const std::string& name, const std::vector<std::string>& header,
                     const std::vector<std::vector<dataField>>& records) {
    lxw_worksheet* ws = lib->workbook_add_worksheet(book_, sheetName(name).c_str());
    if (!ws) return;
    widths_.clear();
    for (std::size_t c = 0; c < header.size() && c < LXW_COL_MAX; ++c)
        write(ws, 0, static_cast<lxw_col_t>(c), {dataField::text, header[c]}, header_);
    const std::size_t first = header.empty() ? 0 : 1;
    for (std::size_t r = 0; r < records.size() && r + first < LXW_ROW_MAX; ++r)
        for (std::size_t c = 0; c < records[r].size() && c < LXW_COL_MAX; ++c)
            write(ws, static_cast<lxw_row_t>(r + first), static_cast<lxw_col_t>(c), records[r][c]);
    if (!header.empty()) lib->worksheet_freeze_panes(ws, 1, 0);
    // A little room beside the widest text, as a spreadsheet fits a column.
    for (std::size_t c = 0; c < widths_.size(); ++c)
        lib->worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths_[c] + 2,
                                  nullptr);
}

dataField textOf(std::string text) {
    return {text.empty() ? dataField::blank : dataField::text, std::move(text)};
}
dataField countOf(unsigned n) { return {dataField::integer, std::to_string(n)}; }

// The heading's lines, then its record lines and quarter scores, each a
// block of records under a line that names its columns.
void headingSheet(workbook& book, const reportDocument& doc) {
    std::vector<std::vector<dataField>> records;
    const auto line = [&](std::vector<dataField> fields) { records.push_back(std::move(fields)); };
    // The lines as printed; a table without printed heading lines is headed
    // by its team (or player) and its title.
    std::vector<std::string> lines = doc.headingLines;
    if (lines.empty()) {
        if (!doc.team.empty()) lines.push_back(doc.team);
        if (doc.title) lines.push_back(*doc.title);
    }
    for (const std::string& heading : lines) line({textOf(heading)});
    if (!doc.records.empty()) {
        line({});
        line({textOf("Record"), textOf("W"), textOf("L")});
        for (const recordLine& r : doc.records) line({textOf(r.label), countOf(r.won), countOf(r.lost)});
    }
    if (!doc.quarters.empty()) {
        line({});
        std::vector<dataField> names = {textOf("Quarters")};
        for (const char* label : quarterLabels) names.push_back(textOf(label));
        line(std::move(names));
        for (const quarterLine& q : doc.quarters) {
            std::vector<dataField> fields = {textOf(q.label)};
            for (const unsigned v : q.values) fields.push_back(countOf(v));
            line(std::move(fields));
        }
    }
    book.sheet("heading", {}, records);
}

// A file of our own for the workbook, removed however the run ends.
class temporaryWorkbookFile {
public:
    temporaryWorkbookFile() {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/hooptally-xlsx-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            error_ = std::strerror(errno);
            return;
        }
        ::close(fd);
        path_ = pattern;
        guard_ = std::make_unique<removedOnSignal>(path_);
    }
    ~temporaryWorkbookFile() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    temporaryWorkbookFile(const temporaryWorkbookFile&) = delete;
    temporaryWorkbookFile& operator=(const temporaryWorkbookFile&) = delete;

    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string error_;
    std::unique_ptr<removedOnSignal> guard_;
};

}  // namespace

bool writeXlsx(std::ostream& os, const reportDocument& doc, std::string& error) {
    lib = xlsxFunctions(error);
    if (!lib) return false;
    // The library deflates each part of the workbook with a fresh zlib
    // state of about 270 KB and frees it again; glibc would hand that top
    // of the heap back to the kernel every time and fault it in anew for
    // the next part, a sixth of the workbook's cost. Keep up to 8 MB.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    const temporaryWorkbookFile file;
    if (file.path().empty()) {
        error = "cannot make a temporary file for the workbook: " + file.error();
        return false;
    }
    {
        workbook book(file.path());
        if (!book.opened()) {
            error = "cannot make the workbook";
            return false;
        }
        std::vector<std::vector<dataField>> records;
        records.reserve(doc.rows.size());
        for (const tableRow& row : doc.rows) records.push_back(dataRecord(doc, row));
        book.sheet(doc.report, dataHeader(doc), records);
        headingSheet(book, doc);
        if (const lxw_error result = book.close(); result != LXW_NO_ERROR) {
            error = std::string("cannot write the workbook: ") + lib->lxw_strerror(result);
            return false;
        }
    }
    std::ifstream in(file.path(), std::ios::binary);
    if (!in.is_open()) {
        error = "cannot read the workbook back from " + file.path();
        return false;
    }
    os << in.rdbuf();
    return static_cast<bool>(os);
}
