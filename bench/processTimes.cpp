// Times whole processes against a floor measured in the same run: the
// commands take turns, run after run, so a load that comes and goes on the
// machine falls on all of them alike. Standard output goes to /dev/null.
//
//   bench_process_times RUNS FLOOR... [:: NAME=COMMAND...]...
//
// The first command (up to the first "::") is the floor, every further one
// is timed against it; a command's first word may be NAME=program to give
// it a name in the output. For each: the median and the lowest wall time of
// one run, and the ratio of the medians to the floor's.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct command {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> micros;     // wall time
    std::vector<double> cpuMicros;  // user + system time of the child
};

struct timing {
    double wall;
    double cpu;
};

timing runOnce(const command& c, int devNull) {
    std::vector<char*> argv;
    for (const std::string& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "%s failed (status %d)\n", c.name.c_str(), status);
        std::exit(2);
    }
    const auto micros = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
    return {std::chrono::duration<double, std::micro>(end - start).count(),
            micros(usage.ru_utime) + micros(usage.ru_stime)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_process_times RUNS FLOOR... [:: NAME=COMMAND...]...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<command> commands(1);
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "::") {
            commands.emplace_back();
            continue;
        }
        command& c = commands.back();
        if (c.argv.empty()) {
            const auto eq = arg.find('=');
            if (eq != std::string::npos && arg.find('/') > eq) {
                c.name = arg.substr(0, eq);
                c.argv.push_back(arg.substr(eq + 1));
                continue;
            }
            c.name = arg;
        }
        c.argv.push_back(arg);
    }
    const int devNull = open("/dev/null", O_WRONLY);
    for (int warm = 0; warm < 10; ++warm)
        for (command& c : commands) runOnce(c, devNull);
    for (int r = 0; r < runs; ++r)
        for (command& c : commands) {
            const timing t = runOnce(c, devNull);
            c.micros.push_back(t.wall);
            c.cpuMicros.push_back(t.cpu);
        }
    const double floor = median(commands[0].micros);
    const double cpuFloor = median(commands[0].cpuMicros);
    std::printf("%-16s %28s %20s\n", "", "wall: median lowest ratio", "cpu: median ratio");
    for (const command& c : commands) {
        std::printf("%-16s %8.0f us %8.0f us %5.2f %10.0f us %5.2f\n", c.name.c_str(), median(c.micros),
                    *std::min_element(c.micros.begin(), c.micros.end()), median(c.micros) / floor,
                    median(c.cpuMicros), median(c.cpuMicros) / cpuFloor);
    }
    return 0;
}
