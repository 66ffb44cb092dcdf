// The one-column ASCII character shown in place of a character the
// terminal's locale cannot show (a locale that is not UTF-8).
#pragma once

// Printable ASCII comes back as it is. Every glyph of code page 437 (the
// drawing characters the views use, and any text read from an old file) has
// a stand-in of its own: lines and corners become - = | +, arrows < > ^ v,
// shades and blocks . # _ -, accented letters their bare letter. Anything
// else, and the replacement character, shows as '?'.
char asciiStandIn(char32_t c);
