// What an operation on a data file (a team, game or settings file, a report
// and its delivery) comes to, with what the user is to be told about it.
//
// Storage code tells nobody anything itself: it returns one of these, and
// the program that asked presents the notices — the terminal program in the
// box each notice names, the command-line programs on standard error.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/notice.h"
#include "base/storageResult.h"

// One thing the user is to be told: the text exactly as the user sees it,
// the kind of box it belongs in (mfError, mfWarning or mfInformation) and
// the file it is about (empty when it is about no one file).
struct notice {
    std::string text;
    unsigned short box = mfError;
    std::filesystem::path file;

    bool operator==(const notice&) const = default;
};

// Presents a notice to the user the moment it arises (the terminal program
// shows its box, a command-line program prints it).
using noticePresenter = std::function<void(const notice&)>;

class opResult {
public:
    enum class outcome {
        done,     // what was asked for has happened
        refused,  // a rule refused it: nothing was changed
        failed,   // a file could not be read or written: nothing was changed
    };

    opResult() = default;

    static opResult done() { return opResult(outcome::done); }
    static opResult refused(std::string text, std::filesystem::path file = {},
                            unsigned short box = mfInformation) {
        return opResult(outcome::refused).tell(std::move(text), std::move(file), box);
    }
    static opResult failed(std::string text, std::filesystem::path file = {}, unsigned short box = mfError) {
        return opResult(outcome::failed).tell(std::move(text), std::move(file), box);
    }
    // The result of `status` given as the numbers storage code has always
    // given back (storageDone, anything else a failure).
    static opResult ofStatus(int status) {
        return opResult(status == storageDone ? outcome::done : outcome::failed);
    }

    outcome kind() const { return kind_; }
    bool ok() const { return kind_ == outcome::done; }
    explicit operator bool() const { return ok(); }
    bool isRefused() const { return kind_ == outcome::refused; }
    bool isFailed() const { return kind_ == outcome::failed; }
    // storageDone when done, storageFailed otherwise: the numbers the
    // program's interfaces give back.
    int status() const { return ok() ? storageDone : storageFailed; }

    // In the order the user is to see them; a done result may carry some
    // too (a report made whose printing failed).
    const std::vector<notice>& notices() const { return notices_; }
    // The first notice's text, empty when there is none.
    std::string reason() const { return notices_.empty() ? std::string() : notices_.front().text; }

    // Adds a notice after those held.
    opResult& tell(std::string text, std::filesystem::path file = {}, unsigned short box = mfError) {
        notices_.push_back({std::move(text), box, std::move(file)});
        return *this;
    }
    // Adds `other`'s notices after those held; the outcome becomes the worse
    // of the two (failed over refused over done).
    opResult& also(const opResult& other) {
        notices_.insert(notices_.end(), other.notices_.begin(), other.notices_.end());
        if (static_cast<int>(other.kind_) > static_cast<int>(kind_)) kind_ = other.kind_;
        return *this;
    }
    // The same notices with the outcome `kind`.
    opResult as(outcome kind) const {
        opResult r = *this;
        r.kind_ = kind;
        return r;
    }

private:
    explicit opResult(outcome kind) : kind_(kind) {}

    outcome kind_ = outcome::done;
    std::vector<notice> notices_;
};
