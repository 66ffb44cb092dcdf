// Tests of the team storage run in a scratch directory with the message
// boxes recorded and the program-wide team objects emptied.
#pragma once

#include <gtest/gtest.h>

#include "core/teams/teamFile.h"
#include "core/teams/teamFileMgr.h"
#include "tests/support/noticeRecorder.h"
#include "tests/support/scratchDir.h"

class TeamStoreTest : public ScratchDirTest {
protected:
    TeamStoreTest() { reset(); }
    ~TeamStoreTest() override { reset(); }
    static void reset() {
        currentTeamFile.closeTeamFile();
        teamFileManager.listsStale = 1;
    }

    NoticeRecorder notices;
};

inline const RecordedNotice kUnableToUpdate{"Unable to update team information.  Check the disk.",
                                            mfError | mfOKButton};
inline const RecordedNotice kErrorUpdating{"Error updating team information.  Check the disk.",
                                           mfError | mfOKButton};
