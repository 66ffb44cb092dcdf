/*
 * Runs a function in a forked child and lets the parent wait for it. A pipe carries one byte from
 * ready() to waitReady(). The destructor kills and reaps a child not yet waited for, so none is
 * left behind.
 */
#include "tests/support/childProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

ChildProcess::ChildProcess(const std::function<void(ChildProcess& self)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    readyRead_ = fds[0];
    readyWrite_ = fds[1];
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(readyRead_);
        try {
            body(*this);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(readyWrite_);
    readyWrite_ = -1;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !waited_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    if (readyRead_ >= 0) ::close(readyRead_);
}

void ChildProcess::ready() {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(readyWrite_, &c, 1);
}

// The parent has closed its own write end, so a child that ends without ready() gives end of file,
// 0 bytes, instead of blocking the read.
bool ChildProcess::waitReady() {
    char c = 0;
    ssize_t n;
    do {
        n = ::read(readyRead_, &c, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1;
}

void ChildProcess::kill(int signal) {
    if (pid_ > 0 && !waited_) ::kill(pid_, signal);
}

int ChildProcess::wait() {
    int status = 0;
    if (pid_ <= 0 || waited_) return status;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the pid may belong to another process, so kill() and a second wait() stop at
    // this flag.
    waited_ = true;
    return status;
}
