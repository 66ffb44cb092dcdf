// The program-wide objects in tests: a session started for the lifetime of
// an object, as the program entry starts one.
#pragma once

#include <filesystem>

#include "tests/support/scratchDir.h"
#include "ui/programSeason.h"

// Starts a session in the current directory with the settings of
// `settingsPath` (the built-in defaults when the file does not exist); ends
// it on destruction.
class TestSession {
public:
    explicit TestSession(const std::filesystem::path& settingsPath) {
        startSession(settingsPath);
        // A test writes its team files after the session started; the lists
        // are read again at their first use.
        teamFileManager->listsStale = 1;
    }
    ~TestSession() { endSession(); }
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;
};

// A test fixture whose tests run in their own scratch directory with a
// session started there (no settings file: the built-in defaults).
class SessionTest : public ScratchDirTest {
protected:
    TestSession session{scratch.path() / "HTSTAT.RPT"};
};
