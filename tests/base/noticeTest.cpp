/*
 * Checks the answers messageBox gives with a scripted recorder listening, and with no handler set,
 * when the text goes to stderr.
 */
#include "base/notice.h"

#include <gtest/gtest.h>

#include "tests/support/noticeRecorder.h"

TEST(Notice, RecorderKeepsTextsAndAnswersAsScripted) {
    NoticeRecorder rec;
    rec.script({cmCancel});
    EXPECT_EQ(messageBox("Continue?", mfWarning | mfOKCancel), cmCancel);
    EXPECT_EQ(messageBox("Done.", mfInformation | mfOKButton), cmOK);
    // The single scripted answer went to the first box, so this question finds none left and gets
    // cmCancel.
    EXPECT_EQ(messageBox("Replace?", mfConfirmation | mfYesButton | mfNoButton), cmCancel);
    EXPECT_EQ(rec.notices(),
              (std::vector<RecordedNotice>{{"Continue?", mfWarning | mfOKCancel},
                                           {"Done.", mfInformation | mfOKButton},
                                           {"Replace?", mfConfirmation | mfYesButton | mfNoButton}}));
}

TEST(Notice, WithoutHandlerQuestionsAnswerCancel) {
    // The handler outlives this test, so the previous one is kept here and put back at the end.
    MessageBoxHandler saved = setMessageBoxHandler(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(messageBox("Remove?", mfWarning | mfOKCancel), cmCancel);
    EXPECT_EQ(messageBox("Oops", mfError | mfOKButton), cmOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Remove?\nOops\n");
    setMessageBoxHandler(saved);
}
