/*
 * Shows a report file in a scrolling window and keeps track of the current one in reportWindow.
 * installReportViewer registers showReportWindow as the screen handler, which replaces the
 * previous window with a new fileViewer. Its constructor adds the scroll bars before the interior,
 * which needs them; the interior reads the file once, and draw then works from the stored lines.
 */
#include "ui/controls/fileViewer.h"

#include <memory>
#include <string_view>

#include "base/fileOps.h"
#include "base/notice.h"
#include "core/delivery/reportDelivery.h"
#include "tui/desktop.h"
#include "tui/drawBuffer.h"
#include "tui/program.h"
#include "tui/scrollBar.h"

constinit TWindow* reportWindow = nullptr;

namespace {

const char* const unreadableMessage = "Unable to display game report.  Check the disk.";

}  // namespace

fileInterior::fileInterior(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                           const std::filesystem::path& fileName)
    : TScroller(bounds, aHScrollBar, aVScrollBar) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofFramed;
    readFile(fileName);
    // Has to follow readFile, since the vertical limit is the number of lines read.
    setLimit(columnLimit, lineCount());
}

void fileInterior::readFile(const std::filesystem::path& fileName) {
    lines.clear();
    std::string text;
    if (!readTextFile(fileName, text)) {
        messageBox(unreadableMessage, mfError | mfOKButton);
        return;
    }
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A final newline adds no empty line: "a\r\nb\n" gives "a" and "b", then rest is empty and
        // the loop ends.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        for (std::string_view piece : linePieces(line, pieceLength)) lines.emplace_back(piece);
    }
}

void fileInterior::draw() {
    const unsigned char color = mapColor(1);
    for (int i = 0; i < size.y; ++i) {
        TDrawBuffer b;
        b.moveChar(0, U' ', color, size.x);
        const int j = delta.y + i;
        // Rows past the last line are still written as blanks, which wipes whatever stood there.
        if (j >= 0 && j < lineCount())
            b.moveStr(0, lines[static_cast<std::size_t>(j)], color, size.x, delta.x);
        writeLine(0, i, size.x, 1, b);
    }
}

fileViewer::fileViewer(const TRect& bounds, std::string_view aTitle, const std::filesystem::path& fileName,
                       short aNumber)
    : TWindow(bounds, aTitle, aNumber) {
    makeInterior(fileName);
}

fileViewer::~fileViewer() {
    // The window can be closed on its own, and the next report would otherwise destroy a dangling
    // pointer. The comparison spares the pointer when it already names another window.
    if (reportWindow == this) reportWindow = nullptr;
}

void fileViewer::makeInterior(const std::filesystem::path& fileName) {
    TScrollBar* vScrollBar = standardScrollBar(sbVertical | sbHandleKeyboard);
    TScrollBar* hScrollBar = standardScrollBar(sbHorizontal | sbHandleKeyboard);
    TRect r = getExtent();
    r.grow(-1, -1);
    interior = insert(std::make_unique<fileInterior>(r, hScrollBar, vScrollBar, fileName));
}

void showReportWindow(const std::string& title, const std::filesystem::path& reportFile) {
    TDeskTop* desk = TProgram::deskTop;
    if (desk == nullptr) return;
    if (TWindow* old = reportWindow) {
        reportWindow = nullptr;
        desk->destroy(old);
    }
    auto viewer = std::make_unique<fileViewer>(TRect(0, 0, 80, 23), title, reportFile, wnNoNumber);
    reportWindow = desk->insert(std::move(viewer));
}

void installReportViewer() { setReportScreenHandler(showReportWindow); }
