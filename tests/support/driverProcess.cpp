/*
 * Runs a child program over two pipes and collects its output and wait status. Bytes read from the
 * child gather in pending_, from which readLine cuts whole lines and readToEnd takes the
 * remainder. A child that reads until end of input must get closeInput before readToEnd or wait,
 * or these block.
 */
#include "tests/support/driverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

DriverProcess::DriverProcess(const std::string& program, const std::vector<std::string>& args) {
    int in[2];
    int out[2];
    // Close-on-exec keeps the child from holding its own copy of in[1], which would stop it from
    // ever seeing end of input; the dup2 copies lack the flag and survive execv.
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

DriverProcess::~DriverProcess() {
    if (pid_ > 0 && !waited_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
}

std::string DriverProcess::readLine(std::chrono::milliseconds patience) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (true) {
        // One read may bring several lines or part of one: "held\nsa" returns "held" and leaves
        // "sa" for the next call.
        const auto end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        if (output_ < 0) return "";
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd p{output_, POLLIN, 0};
        // Looked at once at least, however short the patience.
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready == 0 && left.count() <= 0) return "";
        // An interrupted poll, or a timeout with time still left, goes round again against the
        // same deadline.
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return "";
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string DriverProcess::readToEnd() {
    std::string all = std::move(pending_);
    pending_.clear();
    char buffer[4096];
    while (output_ >= 0) {
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        all.append(buffer, static_cast<std::size_t>(n));
    }
    return all;
}

void DriverProcess::closeInput() {
    if (input_ >= 0) ::close(input_);
    // Marks the descriptor closed, so the destructor does not close a number since reused.
    input_ = -1;
}

void DriverProcess::kill(int signal) {
    // Once reaped, the pid may belong to another process, so no signal is sent.
    if (pid_ > 0 && !waited_) ::kill(pid_, signal);
}

int DriverProcess::wait() {
    if (pid_ <= 0 || waited_) return status_;
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    return status_;
}
