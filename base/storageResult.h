// The result of an operation on a data file (a team, game or settings file,
// a report and its delivery): it was done, or it was not and the user has
// already been told why, so the caller has only to stop. The numbers are
// those the storage code has always given back.
#pragma once

enum : int {
    storageDone = 0,
    storageFailed = 2,
};
