// Helpers of the report writer tests: table lines built from a few values,
// and whole report texts compared.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/reports/reportRows.h"

namespace reportText {

// A table line: its label, the games summed in it and the statistics given
// by index (every other one 0).
inline reportRow row(const std::string& label, unsigned short games,
                     std::initializer_list<std::pair<int, unsigned short>> values) {
    reportRow r;
    r.label = label;
    r.games = games;
    for (const auto& [index, value] : values) r.stats[index] = value;
    return r;
}

// Every line followed by a line feed.
inline std::string lines(std::initializer_list<std::string> all) {
    std::string text;
    for (const std::string& line : all) text += line + '\n';
    return text;
}

inline std::string run(int count, char c) { return std::string(static_cast<std::size_t>(count), c); }
inline std::string blanks(int count) { return run(count, ' '); }

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Byte for byte; on a difference names the first line that differs (counting
// from 1) with both versions, or the missing or extra final line feed.
inline ::testing::AssertionResult sameReport(const std::string& expected, const std::string& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    const std::vector<std::string> want = splitLines(expected);
    const std::vector<std::string> got = splitLines(actual);
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const bool haveWant = i < want.size();
        const bool haveGot = i < got.size();
        if (haveWant && haveGot && want[i] == got[i]) continue;
        auto failure = ::testing::AssertionFailure();
        failure << "line " << (i + 1) << " differs\n  expected: "
                << (haveWant ? "[" + want[i] + "]" : std::string("(no such line)"))
                << "\n  actual:   " << (haveGot ? "[" + got[i] + "]" : std::string("(no such line)"));
        if (haveWant && haveGot && i + 1 == want.size() && i + 1 == got.size())
            failure << "\n  (last line; the texts differ in it or in the line feed after it)";
        return failure;
    }
    return ::testing::AssertionFailure() << "texts differ only in their line ends";
}

}  // namespace reportText
