/*
 * Stands in for the message box handler, keeping each box's text and flags and answering from a
 * queue in scripted order. Notices that come through take() or presenter() join the same list but
 * use up no answer. The handler and the presenter hold `this`, so neither may be called once the
 * object is gone.
 */
#include "tests/support/noticeRecorder.h"

NoticeRecorder::NoticeRecorder() {
    previous_ = setMessageBoxHandler([this](const std::string& text, unsigned short flags) {
        notices_.push_back({text, flags});
        if (!answers_.empty()) {
            const unsigned short answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        return static_cast<unsigned short>((flags & mfOKButton) ? cmOK : cmCancel);
    });
}

NoticeRecorder::~NoticeRecorder() { setMessageBoxHandler(previous_); }

void NoticeRecorder::script(std::vector<unsigned short> answers) {
    // Answers left over from an earlier script are dropped.
    answers_.assign(answers.begin(), answers.end());
}

std::vector<std::string> NoticeRecorder::texts() const {
    std::vector<std::string> out;
    for (const auto& n : notices_) out.push_back(n.text);
    return out;
}

const opResult& NoticeRecorder::take(const opResult& result) {
    for (const notice& n : result.notices())
        if (!n.text.empty()) notices_.push_back({n.text, static_cast<unsigned short>(n.box | mfOKButton)});
    return result;
}

noticePresenter NoticeRecorder::presenter() {
    return [this](const notice& n) {
        if (!n.text.empty()) notices_.push_back({n.text, static_cast<unsigned short>(n.box | mfOKButton)});
    };
}
