// The html page of an analytics table: the report document's own page
// (core/export/htmlWriter.h: self-contained, escaped, scoped tables, inline
// SVG charts) with the team and the title as its heading, the notes under
// them, and a "*" after each marked cell as the text table shows it.
#pragma once

#include <ostream>

#include "core/analytics/analyticsTable.h"

// The document as its page shows it.
reportDocument analyticsPageDocument(const analyticsTable& table);

void writeAnalyticsHtml(std::ostream& os, const analyticsTable& table);
