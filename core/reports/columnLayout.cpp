#include "core/reports/columnLayout.h"

#include <stdexcept>

namespace columnLayout {

std::vector<block> layoutBlocks(std::span<const unsigned short> options, int firstElement,
                                const std::vector<columnSpec>& specs, int labelWidth, stopRule rule) {
    std::vector<block> blocks;
    const int endElement = firstElement + static_cast<int>(specs.size());
    if (firstElement < 0 || endElement > static_cast<int>(options.size()))
        throw std::out_of_range("the report's columns lie outside its option vector");
    const auto selected = [&](int element) { return options[element] != 0; };
    int start = firstElement;
    for (;;) {
        // Nothing selected from here on: every column has its block.
        int next = start;
        while (next < endElement && !selected(next)) ++next;
        if (next == endElement) break;

        int width = labelWidth;
        int element = start;
        for (; element < endElement; ++element) {
            const int w = specs[element - firstElement].width;
            const bool fits = width + w <= pageWidth;
            if (selected(element)) {
                // A block always takes its first selected column, so a column
                // wider than the page still gets printed rather than looping.
                if (!fits && width > labelWidth) break;
                width += w;
            } else if (!fits && rule == stopRule::atAnyColumn && element > start) {
                break;
            }
        }
        blocks.push_back({start, element, width});
        start = element;
    }
    return blocks;
}

}  // namespace columnLayout
