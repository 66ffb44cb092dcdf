// A forked child process running a piece of the test, for what needs a
// second process: a lock another process holds, a process killed halfway.
#pragma once

#include <sys/types.h>

#include <functional>

class ChildProcess {
public:
    // Forks; the child runs `body` and ends with _exit(0) after it (the
    // test framework never runs in the child). `body` calls ready() to let
    // waitReady() in the parent return.
    explicit ChildProcess(const std::function<void(ChildProcess& self)>& body);
    // Kills the child if it still runs, and waits for it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // In the child: tells the parent it is ready.
    void ready();
    // In the parent: waits until the child called ready(); false when it
    // ended first.
    bool waitReady();
    void kill(int signal);
    // Waits for the child to end; its wait status.
    int wait();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int readyRead_ = -1;
    int readyWrite_ = -1;
    bool waited_ = false;
};
