// reportDocuments as self-contained html pages.
//
// A page needs nothing but itself: the styles are inline, the charts inline
// SVG, there is no script and nothing is fetched, so a page can be mailed,
// put on a web server or opened from a disk as it is. The heading, the
// quarter scores and the table are real tables (header cells with scope,
// numbers right-aligned, the first column headed by what its rows are);
// each chart has a <title> and shows its numbers as text beside its bars,
// one unit to a chart. Every text of a document is escaped.
//
// Read on a phone, a wide table scrolls inside its box, which the keyboard
// can reach (a labelled region) and which says that it scrolls while the
// page is narrower than the table; chart labels stand on a line of their
// own above their bars, so none is cut at 360 pixels. Printed, a table
// wider than a page comes as blocks of columns that each fit the page, the
// row names repeated in each, as the text report splits its columns (a
// copy shown in print only); no chart and no table row is cut by a page end.
// Headings go down one level at a time.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/reportDocument.h"

struct htmlLink {
    std::string href;  // relative address
    std::string text;
    // "prev" or "next" for a neighbouring page of a series; empty otherwise.
    std::string rel = {};
    // The page the link is on (aria-current in a site's header).
    bool current = false;
};

// A titled list of links ("Games", "Players"); `id` is its anchor, so that
// other pages can link to the list.
struct htmlLinkList {
    std::string title;
    std::vector<htmlLink> links;
    std::string id = {};
};

// What every page of a site shows above its own content: the team and its
// season, and the links to the index, the index's lists and every other
// page of the site.
struct htmlSiteHeader {
    std::string team;
    std::string season;  // "2025-26 season"; empty when no game is dated
    std::vector<htmlLink> links;
};

struct htmlPage {
    // The page's <title>; with more than one document also its <h1>.
    std::string title;
    // The meta description; empty: made from the title and the documents.
    std::string description;
    std::optional<htmlSiteHeader> site;
    // The links to the page's neighbours (previous and next game), named
    // `navLabel` for assistive technology.
    std::vector<htmlLink> nav;
    std::string navLabel;
    // The page's <h1> above its documents (each then headed one level
    // down); empty: the title when there is not exactly one document.
    std::string heading;
    // Paragraphs after the page's heading (a notice in place of a report).
    std::vector<std::string> notes;
    // Lists of links after the heading, before the documents: the page's
    // table of contents.
    std::vector<htmlLinkList> linkLists;
    std::vector<const reportDocument*> documents;
    // Markup this program made itself (a figure no chartSpec draws, as
    // inline SVG), written as it is after the document of the same index.
    std::vector<std::string> afterDocument = {};
};

// One document on a page of its own: its first heading line (or the team
// and the report's name) is the page's <h1> and <title>.
void writeHtml(std::ostream& os, const reportDocument& doc);
void writeHtmlPage(std::ostream& os, const htmlPage& page);

// `text` with & < > " ' as character references; bytes that are not UTF-8
// and control characters other than tab and line end become U+FFFD.
std::string htmlEscape(std::string_view text);

// The abbreviation key a page shows for `doc`: every abbreviation of its
// quarter table and every column it shows, in that order, each with its
// meaning (the report's own key first); nothing when the key is not shown.
std::vector<std::pair<std::string, std::string>> htmlAbbreviationKey(const reportDocument& doc);

// The columns of `doc` (their indexes) in the blocks a printed page shows,
// each block fitting 80 text columns with the row labels: the text
// report's own blocks where the columns carry them.
std::vector<std::vector<std::size_t>> printBlocks(const reportDocument& doc);
