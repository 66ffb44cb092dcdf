// A program started by a test with its standard input and output on pipes:
// the save driver (tests/support/drivers/saveDriver.cpp) as a second copy of
// the program, one killed halfway through a save, one of two saving at once.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class DriverProcess {
public:
    // Starts `program` with `args`; its standard error goes where the test's
    // goes.
    DriverProcess(const std::string& program, const std::vector<std::string>& args);
    // Kills the program if it still runs, and waits for it.
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // The next line it printed, without its line end; empty when it printed
    // none within `patience` (or ended first).
    std::string readLine(std::chrono::milliseconds patience = std::chrono::seconds(10));
    // Everything it prints until it ends, after what readLine took.
    std::string readToEnd();
    // Ends its standard input.
    void closeInput();
    void kill(int signal);
    // Waits for it to end; its wait status.
    int wait();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    bool waited_ = false;
    int status_ = 0;
};
