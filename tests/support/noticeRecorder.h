// Records every message box that code under test shows and answers each as
// scripted, so tests can assert exact texts and drive questions.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/notice.h"
#include "base/opResult.h"
#include "tests/support/opResultTesting.h"

struct RecordedNotice {
    std::string text;
    unsigned short flags;
    bool operator==(const RecordedNotice&) const = default;
};

class NoticeRecorder {
public:
    NoticeRecorder();   // installs itself as the message box handler
    ~NoticeRecorder();  // puts the previous handler back
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    // Answers to give, in order; once used up every box answers cmOK, or
    // cmCancel when it offers no OK button.
    void script(std::vector<unsigned short> answers);

    const std::vector<RecordedNotice>& notices() const { return notices_; }
    std::vector<std::string> texts() const;
    void clear() { notices_.clear(); }

    // Takes the notices of `result` as the program would show them (each
    // in its box with an OK button) and returns the result.
    const opResult& take(const opResult& result);
    // A presenter that records each notice as it arises.
    noticePresenter presenter();

private:
    MessageBoxHandler previous_;
    std::deque<unsigned short> answers_;
    std::vector<RecordedNotice> notices_;
};
