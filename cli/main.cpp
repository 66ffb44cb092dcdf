#include <iostream>
#include <string>
#include <vector>

#include "base/signalCleanup.h"
#include "cli/reportTool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A site run ended by Ctrl-C or a closed terminal leaves no temporary
    // file in the site's folders.
    removeFilesOnEndingSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return runReportTool(args, std::cout, std::cerr);
}
