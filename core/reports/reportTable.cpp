#include "core/reports/reportTable.h"

namespace reportTable {

void writeRule(std::ostream& os, int width, char c) {
    reportFormat::writeRun(os, width, c);
    os << '\n';
}

void writeHead(std::ostream& os, std::span<const unsigned short> options, const columnLayout::block& b,
               int firstElement, const std::vector<columnLayout::columnSpec>& specs, int labelWidth) {
    writeRule(os, b.width, '=');
    reportFormat::writeBlanks(os, labelWidth);
    for (int e = b.first; e < b.end; ++e)
        if (options[e]) os << specs[e - firstElement].header1;
    os << '\n';
    reportFormat::writeBlanks(os, labelWidth);
    for (int e = b.first; e < b.end; ++e)
        if (options[e]) os << specs[e - firstElement].header2;
    os << '\n';
    writeRule(os, b.width, '-');
}

}  // namespace reportTable
