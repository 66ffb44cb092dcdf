// Cutting a report table into blocks of columns no wider than the page.
//
// Each report has a fixed run of optional columns (a range of option
// elements) after a label column. The selected columns are laid out left to
// right; when the next one would make the line wider than 80 characters a new
// block starts, which repeats the whole table for its columns.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace columnLayout {

inline constexpr int pageWidth = 80;

struct columnSpec {
    int width;
    std::string_view header1;
    std::string_view header2;
};

// One block: the option elements [first, end) and the line width, label
// column included. Only the selected elements in the range are printed.
struct block {
    int first;
    int end;
    int width;
};

// How a block decides where it stops.
enum class stopRule {
    // Stop at the first selected column that does not fit.
    atSelectedColumn,
    // Stop at the first column, selected or not, whose width does not fit.
    atAnyColumn,
};

// Lays out the columns of elements [firstElement, firstElement + specs.size())
// of `options`; specs[i] describes element firstElement + i, and an element is
// selected when its option value is not 0. Blocks follow one another until
// every selected column is placed; with no column selected there is none.
// The columns must lie within `options`.
std::vector<block> layoutBlocks(std::span<const unsigned short> options, int firstElement,
                                const std::vector<columnSpec>& specs, int labelWidth,
                                stopRule rule = stopRule::atSelectedColumn);

}  // namespace columnLayout
