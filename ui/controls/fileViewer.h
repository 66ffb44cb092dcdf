// The report window: a movable, resizable, zoomable window that shows a
// finished report, scrolled with its two scroll bars, the keyboard or the
// mouse wheel. At most one is open; reportWindow points to it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tui/scroller.h"
#include "tui/window.h"

// The scrolling interior: every line of the report, held in memory, so the
// report file may go as soon as the window is built.
class fileInterior : public TScroller {
public:
    // The widest a report line is shown in pieces of; the horizontal limit.
    static constexpr int pieceLength = 81;
    static constexpr int columnLimit = 82;

    fileInterior(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                 const std::filesystem::path& fileName);

    // Loads every line of the file (a line longer than pieceLength as
    // several); tells the user when the file cannot be read and stays empty.
    void readFile(const std::filesystem::path& fileName);
    void draw() override;

    int lineCount() const { return static_cast<int>(lines.size()); }

    std::vector<std::string> lines;
};

class fileViewer : public TWindow {
public:
    fileViewer(const TRect& bounds, std::string_view aTitle, const std::filesystem::path& fileName,
               short aNumber);
    // Clears reportWindow when it points to this window, so every way of
    // closing the window keeps reportWindow right.
    ~fileViewer() override;

    // The two scroll bars on the frame and the interior inside the frame.
    void makeInterior(const std::filesystem::path& fileName);

    fileInterior* interior = nullptr;
};

// The one open report viewer, null when none. The viewer's destructor sets it
// back to null, so every way of closing the window keeps it true.
extern TWindow* reportWindow;

// Shows a report in a new viewer (0, 0)-(80, 23) at the front of the
// desktop, after destroying the one open before; reportWindow points to the
// new window. Does nothing without a desktop.
void showReportWindow(const std::string& title, const std::filesystem::path& reportFile);

// Makes the report makers' screen destination open the viewer.
void installReportViewer();
