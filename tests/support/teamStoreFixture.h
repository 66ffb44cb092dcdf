// Tests of the team storage run in a scratch directory with the message
// boxes recorded and a fresh session of the program-wide objects.
#pragma once

#include <gtest/gtest.h>

#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/sessionFixture.h"

class TeamStoreTest : public SessionTest {
protected:
    NoticeRecorder notices;
};

inline const RecordedNotice kUnableToUpdate{"Unable to update team information.  Check the disk.",
                                            mfError | mfOKButton};
inline const RecordedNotice kErrorUpdating{"Error updating team information.  Check the disk.",
                                           mfError | mfOKButton};
