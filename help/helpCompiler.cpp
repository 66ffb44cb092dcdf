// hooptally-helpc: compiles the help source into the help file.
//
//   hooptally-helpc [--require LIST] [--index CONTEXT] SOURCE OUTPUT
//
// LIST names the help contexts that must have a topic ("1,11-57"); CONTEXT is
// the index topic, which must link to every other topic. Any fault in the
// source fails the build with "SOURCE: line N: ..." messages and leaves OUTPUT
// as it was.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/helpFile.h"
#include "help/helpSource.h"

namespace {

int usage() {
    std::cerr << "usage: hooptally-helpc [--require LIST] [--index CONTEXT] SOURCE OUTPUT\n";
    return 2;
}

bool writeAtomically(const std::filesystem::path& target, const std::string& bytes) {
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<unsigned short> required;
    std::vector<unsigned short> indexList;
    unsigned short index = 0;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--require" && i + 1 < argc) {
            if (!parseContextList(argv[++i], required)) return usage();
        } else if (arg == "--index" && i + 1 < argc) {
            if (!parseContextList(argv[++i], indexList) || indexList.size() != 1) return usage();
            index = indexList.front();
        } else if (arg.starts_with("--")) {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) return usage();

    std::ifstream in(files[0], std::ios::binary);
    if (!in) {
        std::cerr << files[0] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const THelpSource source = compileHelpSource(text.str());
    std::vector<std::string> faults = source.errors;
    for (const std::string& fault : checkHelpTopics(source.topics, required, index)) faults.push_back(fault);
    if (!faults.empty()) {
        for (const std::string& fault : faults) std::cerr << files[0] << ": " << fault << "\n";
        return 1;
    }
    if (!writeAtomically(files[1], writeHelpFile(source.topics, index))) {
        std::cerr << files[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
