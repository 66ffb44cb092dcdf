/*
 * Keeps paths and process groups in fixed static tables, so that a signal handler can walk them
 * without allocating or locking. A guard object claims the first free entry when constructed and
 * frees it when destroyed; the handler-side functions act on whatever entries are marked at that
 * moment. With a full table the guard keeps slot_ at -1 and its destructor does nothing.
 */
#include "base/signalCleanup.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <system_error>

namespace {

// Few files are open at once: a report's temporary file and a save's.
constexpr int slots = 8;

struct slot {
    char path[PATH_MAX];
    volatile sig_atomic_t used;
};
slot table[slots];

}  // namespace

removedOnSignal::removedOnSignal(const std::filesystem::path& path) {
    std::error_code error;
    // The handler may run after a change of directory.
    const std::filesystem::path absolute = path.is_absolute() ? path : std::filesystem::absolute(path, error);
    if (error) return;
    const std::string& text = absolute.native();
    // The terminating zero needs a byte too: with a PATH_MAX of 4096, the longest path kept has
    // 4095.
    if (text.size() >= PATH_MAX) return;
    for (int i = 0; i < slots; ++i) {
        if (table[i].used) continue;
        std::memcpy(table[i].path, text.c_str(), text.size() + 1);
        // The path is complete before a handler may look at it.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        table[i].used = 1;
        slot_ = i;
        return;
    }
}

removedOnSignal::~removedOnSignal() {
    if (slot_ >= 0) table[slot_].used = 0;
}

void removeFilesOnSignal() {
    for (slot& s : table)
        if (s.used) ::unlink(s.path);
}

namespace {

// One printer command runs at a time; a few slots spare.
constexpr int groupSlots = 4;
volatile sig_atomic_t groups[groupSlots];

}  // namespace

groupEndedOnSignal::groupEndedOnSignal(int group) {
    // Zero marks a free entry, and a negative number, negated for kill(), would name a single
    // process instead of a group.
    if (group <= 0) return;
    for (int i = 0; i < groupSlots; ++i) {
        if (groups[i] != 0) continue;
        groups[i] = group;
        slot_ = i;
        return;
    }
}

groupEndedOnSignal::~groupEndedOnSignal() {
    if (slot_ >= 0) groups[slot_] = 0;
}

void endGroupsOnSignal() {
    bool any = false;
    for (volatile sig_atomic_t& g : groups) {
        if (g == 0) continue;
        ::kill(-static_cast<pid_t>(g), SIGTERM);
        any = true;
    }
    // With nothing registered, the tenth of a second's wait is skipped.
    if (!any) return;
    const timespec moment{0, 100 * 1000 * 1000};
    ::nanosleep(&moment, nullptr);
    for (volatile sig_atomic_t& g : groups)
        if (g != 0) ::kill(-static_cast<pid_t>(g), SIGKILL);
}

namespace {

// The signal is blocked while its handler runs, so the raised one stays pending and ends the
// program by the default action once this returns.
void endBySignal(int sig) {
    removeFilesOnSignal();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

void removeFilesOnEndingSignals() {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = endBySignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(sig, &action, nullptr);
    }
}
