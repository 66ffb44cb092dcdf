// Files that must not outlive the program should a signal end it: the
// temporary report file lives while an error box waits for the user, and a
// closed terminal (SIGHUP) ends the program right there.
//
// The terminal's handler of the ending signals calls
// removeFilesOnSignal(); registering is for the program's ordinary code.
#pragma once

#include <filesystem>

// Registers `path` for removal for the lifetime of the object. A path too
// long to be kept is not registered (the next start of a report does not
// look for it either; nothing else is lost).
class removedOnSignal {
public:
    explicit removedOnSignal(const std::filesystem::path& path);
    ~removedOnSignal();
    removedOnSignal(const removedOnSignal&) = delete;
    removedOnSignal& operator=(const removedOnSignal&) = delete;

private:
    int slot_ = -1;
};

// Removes every registered file. Async-signal-safe: only unlink(2) on
// paths kept in fixed storage.
void removeFilesOnSignal();

// Registers the process group `group` (a printer command, with whatever it
// started) to be ended should a signal end the program while the object
// lives: a closed terminal must not leave a printer command running.
class groupEndedOnSignal {
public:
    explicit groupEndedOnSignal(int group);
    ~groupEndedOnSignal();
    groupEndedOnSignal(const groupEndedOnSignal&) = delete;
    groupEndedOnSignal& operator=(const groupEndedOnSignal&) = delete;

private:
    int slot_ = -1;
};

// Ends every registered process group: SIGTERM first (a spooler client may
// withdraw its job), SIGKILL a moment later. Async-signal-safe.
void endGroupsOnSignal();

// For a program with no terminal of its own to restore (the report tool):
// SIGINT, SIGTERM and SIGHUP remove every registered file and then end the
// program by that same signal, as it would have ended without the handler.
// A signal ignored when the program started (nohup) stays ignored.
void removeFilesOnEndingSignals();
