/*
 * Builds the table parts that do not depend on which report is being made. addColumns turns the
 * chosen options into document columns and returns their elements, which addRow then uses so that
 * cells line up with columns. The key functions take one set of lines and either print it or split
 * it into pairs.
 */
#include "core/reports/reportTable.h"

#include "core/reports/columnKeys.h"

namespace reportTable {

// With firstElement 5, a block from 5 up to but not including 8, and options 5 and 7 set, specs[0]
// and specs[2] are used and {5, 7} is returned. specs must reach the last element of every block.
std::vector<int> addColumns(reportDocument& doc, std::span<const unsigned short> options,
                            const std::vector<columnLayout::block>& blocks, int firstElement,
                            const std::vector<columnLayout::columnSpec>& specs) {
    std::vector<int> elements;
    // Room for every column the blocks could take, so that none is moved.
    elements.reserve(specs.size());
    doc.columns.reserve(doc.columns.size() + specs.size());
    // A block with nothing selected still uses up its number, so block numbers in the document can
    // have gaps.
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (int e = blocks[b].first; e < blocks[b].end; ++e) {
            if (!options[e]) continue;
            const columnLayout::columnSpec& layout = specs[e - firstElement];
            tableColumn column = tableColumn::printed({}, layout.width, std::string(layout.header1),
                                                      std::string(layout.header2), static_cast<int>(b));
            column.key = reportColumnKey(column.label);
            doc.columns.push_back(std::move(column));
            elements.push_back(e);
        }
    }
    return elements;
}

// Padding is counted in display columns, not bytes: at 5 columns, three wide characters are cut to
// two, which take 4, and one blank is added.
std::string labelText(std::string_view text, int columns) {
    const std::string_view cut = reportFormat::cutToWidth(text, columns);
    std::string label(cut);
    label.append(static_cast<std::size_t>(columns - reportFormat::displayWidth(cut)), ' ');
    return label;
}

void writeAbbreviationKey(std::ostream& os, std::span<const char* const> lines) {
    os << "\n\nAbbreviation Key:\n\n";
    for (const char* line : lines) os << line << '\n';
}

namespace {

// "Tot Pts:  Total points" -> {"Tot Pts", "Total points"}.
std::pair<std::string, std::string> entry(std::string_view text) {
    const auto colon = text.find(':');
    // Text without a colon is kept whole as the abbreviation, with an empty meaning.
    if (colon == std::string_view::npos) return {trimBlanks(text), {}};
    return {trimBlanks(text.substr(0, colon)), trimBlanks(text.substr(colon + 1))};
}

}  // namespace

// Every line must share the first line's alignment. If that is "Pts:  Points    Reb:  Rebounds",
// the gap starts at 12 and split is 16.
std::vector<std::pair<std::string, std::string>> abbreviationPairs(std::span<const char* const> lines) {
    // The right column starts where the first line's second entry starts:
    // after its meaning and the blanks that follow it.
    std::size_t split = std::string_view::npos;
    if (!lines.empty()) {
        const std::string_view first = lines[0];
        const auto colon = first.find(':');
        const auto meaning = first.find_first_not_of(' ', colon + 1);
        // Two blanks mark the gap, since a single one can occur inside a meaning such as "Total
        // points".
        const auto gap = first.find("  ", meaning);
        // Without a colon, colon + 1 wraps to 0 and the searches above still run, so their result
        // is discarded here.
        if (colon != std::string_view::npos && gap != std::string_view::npos)
            split = first.find_first_not_of(' ', gap);
    }
    std::vector<std::pair<std::string, std::string>> left, right;
    for (const char* line : lines) {
        const std::string_view text = line;
        // A line that ends before the right column has only a left entry.
        if (split == std::string_view::npos || text.size() <= split) {
            left.push_back(entry(text));
            continue;
        }
        left.push_back(entry(text.substr(0, split)));
        right.push_back(entry(text.substr(split)));
    }
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

}  // namespace reportTable
