// Replacing a data file so that it either fully happens or leaves the old
// file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/fileOps.h"

enum class RewriteResult {
    done,         // `target` holds the new content, no temporary file is left
    notWritten,   // the temporary file could not be made complete; `target` untouched
    notReplaced,  // the temporary file was complete but could not replace `target`; `target` untouched
    changed,      // `target` is no longer the file that was read: nothing written
    exists,       // a new file was asked for, and something has that name: nothing written
};

struct rewriteOptions {
    // The target as it was read (its stamp says "absent" when it was not
    // there). When given, the target is replaced only while it is still that
    // file, so a change made on disk since (by another program, an editor)
    // is never written over: the result is then `changed`.
    const FileStamp* expected = nullptr;
    // The target is a new file: a file of that name is never replaced, even
    // one that appears while this one is written (the result is `exists`).
    bool newFile = false;
    // Receives the stamp of the file written, when the result is `done`.
    FileStamp* written = nullptr;
};

// Writes `content` (the exact bytes) into a new temporary file of its own
// beside the file `target` leads to, flushes it, checks every step, forces
// it to the disk and renames it over that file, then forces the directory to
// the disk:
//  - the temporary file is created exclusively, never through a link and
//    without waiting, under a name no other process uses (temporaryFileName),
//    so nothing planted in the directory can redirect or block a save;
//  - a target that is a symbolic link stays one: the file it leads to is
//    replaced;
//  - the new file gets the old one's permissions (and owner and group where
//    this user may give them) before it takes the old one's place;
//  - the check against `expected` and the rename happen under a writeGuard
//    of the target's directory.
// On any failure the temporary file is removed and `target` is left as it
// was. Once the rename has happened the result is `done` even if the
// directory could not be forced to the disk: the new content is in place and
// the old one is gone. A leftover legacyTempName in the target's directory is
// removed after a save. All steps go through fileOps().
RewriteResult safeRewrite(const std::filesystem::path& target, std::string_view content,
                          const rewriteOptions& options = {});

// A file the user names that is no data file (a report file, a site page, a
// database): `content` goes into a temporary file of its own beside it,
// flushed and forced to the disk, which is renamed over it only once
// complete, so it is there whole or as it was. The new file keeps the old
// one's permissions (and owner and group where this user may give them).
// No lock is taken and nothing else in the directory is touched: the
// directory is the user's. A name that is a symbolic link stays one, the
// file it leads to being replaced (never a link that leads nowhere), or with
// `replaceLinks` the link itself is replaced by the file. Only an ordinary
// file is replaced, never a FIFO, a device or a directory of that name. A
// signal that ends the program halfway leaves no temporary file. False on
// any failure, the file then as it was.
bool replaceWholeFile(const std::filesystem::path& target, std::string_view content,
                      bool replaceLinks = false);

// The one temporary name of earlier versions, shared by every save: a file
// of that name is only ever removed, never opened.
inline constexpr const char* legacyTempName = "TEMP.$$$";

// A new temporary file name of this process: ".hooptally-" + the process id
// + "-" + six random letters and digits.
std::string temporaryFileName();

// Removes from `dir` a legacyTempName and every temporary file of a process
// that no longer runs (a link is removed, never followed). Called once this
// process holds the directory, so that no other copy of the program can be
// saving there.
void removeLeftoverTemporaryFiles(const std::filesystem::path& dir);

// Removes from `dir` every temporary file of a process that no longer runs,
// and nothing else: for a folder that is no data directory (a site's), where
// a legacyTempName is none of ours and the temporary files of a copy still
// running are left to it.
void removeDeadTemporaryFiles(const std::filesystem::path& dir);
