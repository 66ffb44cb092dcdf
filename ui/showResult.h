// Showing what a storage operation has to tell the user: each notice of a
// result in the box it names, in order.
#pragma once

#include "base/opResult.h"

// Shows every notice of `result` (each with an OK button) and returns
// result.status(): storageDone when done, storageFailed otherwise.
int shown(const opResult& result);
// Shows one notice.
void showNotice(const notice& n);
