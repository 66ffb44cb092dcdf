// Runs hooptally-data in the test's own process (through the file seam, so
// faults can be injected) or as the built program, and takes a directory's
// files byte for byte so that a test can say nothing changed.
#pragma once

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "datatool/dataTool.h"
#include "tests/support/fileBytes.h"

struct dataToolResult {
    int status = -1;
    std::string out;
    std::string err;
};

// One run of the tool in this process; `input` is its standard input.
inline dataToolResult runDataInProcess(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    dataToolResult r;
    r.status = runDataTool(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Every file of `dir` (the lock file left out) with its bytes.
inline std::map<std::string, std::string> dirSnapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const std::string& name : dirEntries(dir)) files[name] = fileBytes(dir / name);
    return files;
}

// The bytes of a csv file: the lines joined by CR LF, as spreadsheets save.
inline std::string csvLines(const std::vector<std::string>& lines) { return crlfLines(lines); }
