// reportDocuments as self-contained html pages.
//
// A page needs nothing but itself: the styles are inline, the charts inline
// SVG, there is no script and nothing is fetched, so a page can be mailed,
// put on a web server or opened from a disk as it is. The heading, the
// quarter scores and the table are real tables (header cells with scope,
// numbers right-aligned); each chart has a <title> and shows its numbers as
// text beside its bars. Pages read on a 360-pixel-wide phone (wide tables
// scroll inside their box) and print without a chart cut across pages.
// Every text of a document is escaped.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/reportDocument.h"

struct htmlLink {
    std::string href;  // relative address
    std::string text;
};

// A titled list of links, written after the documents ("Games", "Players").
struct htmlLinkList {
    std::string title;
    std::vector<htmlLink> links;
};

struct htmlPage {
    // The page's <title>; with more than one document also its <h1>.
    std::string title;
    // Links above everything else (back to a site's index).
    std::vector<htmlLink> nav;
    // Paragraphs after the page's heading (a notice in place of a report).
    std::vector<std::string> notes;
    std::vector<const reportDocument*> documents;
    std::vector<htmlLinkList> linkLists;
};

// One document on a page of its own: its first heading line (or the team
// and the report's name) is the page's <h1> and <title>.
void writeHtml(std::ostream& os, const reportDocument& doc);
void writeHtmlPage(std::ostream& os, const htmlPage& page);

// `text` with & < > " ' as character references; bytes that are not UTF-8
// and control characters other than tab and line end become U+FFFD.
std::string htmlEscape(std::string_view text);
