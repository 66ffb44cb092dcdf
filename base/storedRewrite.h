// The one way a stored file (a team, game or settings file) takes a change:
// the change is made to the image read from the file, the image is written
// through safeRewrite, and when the file has changed on disk since it was
// read (another program, an editor) it is read again and the change made
// again to what it holds now, or refused when it no longer applies.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/fileOps.h"
#include "base/safeRewrite.h"

// How a stored file's image takes part in a change.
struct storedImage {
    // The file written and read.
    std::filesystem::path target;
    // The stamp of the file as the image was last read or written; the
    // rewrite checks it and updates it.
    FileStamp* stamp = nullptr;
    // The file's content as the image would be written.
    std::function<std::string()> content;
    // Reads the file over the image (and its stamp); false, with the image as
    // it was, when it cannot be read.
    std::function<bool()> reread;
};

enum class storedChange {
    written,      // the change is in the file
    notApplied,   // the change answered that it does not apply: nothing written
    unreadable,   // the file changed on disk and could not be read again: nothing written
    notWritten,   // the new content could not be written out: the file as it was
    notReplaced,  // the new content was written but could not replace the file: the file as it was
    keptChanging  // the file changed on disk under every attempt: left to the other program
};

struct storedChangeResult {
    storedChange outcome = storedChange::written;
    // The file was read again during the change (it had changed on disk).
    bool reread = false;
    bool written() const { return outcome == storedChange::written; }
};

// A file that keeps changing under every attempt is left to the other
// program after this many.
inline constexpr int storedChangeAttempts = 10;

// Applies `change` to the image and writes it. `change` is called with
// false first and with true after each read of the file, and answers
// whether it applies (false: nothing is written). After a failed write the
// image is read back from the file when `restoreOnFailure`, so that no later
// rewrite carries a change that was never stored.
storedChangeResult changeStoredFile(const storedImage& image, const std::function<bool(bool reread)>& change,
                                    bool restoreOnFailure = true);
