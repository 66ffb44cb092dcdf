#include "base/safeRewrite.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

#include "base/dirLock.h"
#include "base/dirSearch.h"
#include "base/signalCleanup.h"

namespace {

constexpr std::string_view tempPrefix = ".hooptally-";
constexpr int tempRandomChars = 6;

std::filesystem::path dirOf(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.parent_path();
    return dir.empty() ? "." : dir;
}

// The process id in one of our temporary names, or 0 when the name is none.
long pidInTemporaryName(std::string_view name) {
    if (name.substr(0, tempPrefix.size()) != tempPrefix) return 0;
    name.remove_prefix(tempPrefix.size());
    long pid = 0;
    std::size_t digits = 0;
    while (digits < name.size() && digits < 10 && name[digits] >= '0' && name[digits] <= '9')
        pid = pid * 10 + (name[digits++] - '0');
    if (digits == 0 || name.size() != digits + 1 + tempRandomChars || name[digits] != '-') return 0;
    return pid;
}

bool processRuns(long pid) {
    if (pid == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Creates the temporary file beside `finalFile`; a name that another
// process has just taken is tried again with other random letters.
std::unique_ptr<WriteFile> createTemporary(FileOps& ops, const std::filesystem::path& dir, unsigned mode,
                                           std::filesystem::path& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = dir / temporaryFileName();
        if (auto file = ops.createNew(temp, mode)) return file;
        FileInfo info;
        if (!ops.fileInfo(temp, info) || !(info.stamp.exists || info.link)) break;
    }
    temp.clear();
    return nullptr;
}

}  // namespace

std::string temporaryFileName() {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 random{std::random_device{}() ^ static_cast<unsigned long long>(::getpid())};
    std::string name(tempPrefix);
    name += std::to_string(::getpid());
    name += '-';
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
    for (int i = 0; i < tempRandomChars; ++i) name += letters[pick(random)];
    return name;
}

namespace {

void removeTemporaryFiles(const std::filesystem::path& dir, bool legacyToo) {
    FileOps& ops = fileOps();
    std::vector<DirEntry> entries;
    if (!ops.listDir(dir, entries)) return;
    for (const DirEntry& e : entries) {
        const long pid = pidInTemporaryName(e.name);
        if ((legacyToo && sameNameIgnoringCase(e.name, legacyTempName)) || (pid > 0 && !processRuns(pid)))
            ops.remove(dir / e.name);
    }
}

}  // namespace

void removeLeftoverTemporaryFiles(const std::filesystem::path& dir) { removeTemporaryFiles(dir, true); }

void removeDeadTemporaryFiles(const std::filesystem::path& dir) { removeTemporaryFiles(dir, false); }

RewriteResult safeRewrite(const std::filesystem::path& target, std::string_view content,
                          const rewriteOptions& options) {
    FileOps& ops = fileOps();
    const std::filesystem::path nameDir = dirOf(target);

    // Checked and renamed while no other process saves in this directory:
    // otherwise two saves could both find the file as they read it, and the
    // second would write over the first without knowing.
    const writeGuard guard(nameDir);
    if (!guard.ok()) return RewriteResult::notWritten;

    FileInfo info;
    if (!ops.fileInfo(target, info)) return RewriteResult::notWritten;
    // A link that leads nowhere is not written through.
    if (info.link && !info.stamp.exists)
        return options.newFile ? RewriteResult::exists : RewriteResult::notWritten;
    if (options.newFile && info.stamp.exists) return RewriteResult::exists;
    if (options.expected && !(*options.expected == info.stamp)) return RewriteResult::changed;
    if (info.stamp.exists && !info.regularFile) return RewriteResult::notWritten;
    // A link stays a link: the file it leads to is what is replaced, and the
    // temporary file goes beside that file, as a rename works only within
    // one file system.
    const std::filesystem::path finalFile = info.link ? info.where : target;
    const std::filesystem::path dir = dirOf(finalFile);

    std::filesystem::path temp;
    // A new file gets the permissions any new file gets here; a replaced one
    // keeps its own, which are set before a byte is written, so the content
    // is never readable to more people than before.
    std::unique_ptr<WriteFile> file = createTemporary(ops, dir, info.stamp.exists ? 0600 : 0666, temp);
    if (!file) return RewriteResult::notWritten;
    // Ended by a signal halfway (the terminal closed), the program leaves no
    // temporary file either.
    const removedOnSignal onSignal(temp);
    bool complete = !info.stamp.exists || ops.setMode(*file, info.mode, info.owner, info.group);
    complete = complete && ops.write(*file, content);
    complete = complete && ops.flush(*file);
    complete = complete && ops.fsyncFile(*file);
    FileStamp written;
    complete = complete && (!options.written || ops.stampOf(*file, written));
    // Closing is always attempted so no descriptor is left open.
    const bool closed = ops.close(*file);
    file.reset();
    if (!complete || !closed) {
        ops.remove(temp);
        return RewriteResult::notWritten;
    }
    if (options.newFile) {
        bool existed = false;
        if (!ops.renameNoReplace(temp, finalFile, existed)) {
            ops.remove(temp);
            return existed ? RewriteResult::exists : RewriteResult::notReplaced;
        }
    } else if (!ops.rename(temp, finalFile)) {
        ops.remove(temp);
        return RewriteResult::notReplaced;
    }
    if (options.written) {
        // Renaming sets the file's change time, so the stamp that the next
        // save checks is the one the file has now, in its place. Should it
        // not be had, the earlier one only makes the next save read the
        // file again.
        FileInfo placed;
        if (ops.fileInfo(finalFile, placed) && placed.stamp.device == written.device &&
            placed.stamp.inode == written.inode)
            written = placed.stamp;
        *options.written = written;
    }
    // Earlier versions saved through this one name; a file left under it is
    // removed, a link as a link.
    ops.remove(nameDir / legacyTempName);
    // The rename has happened: a failure here only leaves the new directory
    // entry less certain to survive a crash.
    ops.fsyncDir(dir);
    return RewriteResult::done;
}

bool replaceWholeFile(const std::filesystem::path& target, std::string_view content, bool replaceLinks) {
    FileOps& ops = fileOps();
    FileInfo info;
    // Without knowing what the name is (a link, a directory) nothing is
    // replaced.
    if (!ops.fileInfo(target, info)) return false;
    const bool throughLink = info.link && !replaceLinks;
    if (throughLink && !info.stamp.exists) return false;
    const bool exists = info.stamp.exists && !(info.link && replaceLinks);
    if (exists && !info.regularFile) return false;
    const std::filesystem::path place = throughLink ? info.where : target;
    const std::filesystem::path dir = place.has_parent_path() ? place.parent_path() : ".";
    const std::filesystem::path temp = dir / temporaryFileName();
    // Registered before the file is made, so that no moment is left between
    // the two; the name is this process's own.
    const removedOnSignal onSignal(temp);
    std::unique_ptr<WriteFile> file = ops.createNew(temp, exists ? 0600 : 0666);
    if (!file) return false;
    bool complete = !exists || ops.setMode(*file, info.mode, info.owner, info.group);
    complete = complete && ops.write(*file, content) && ops.flush(*file) && ops.fsyncFile(*file);
    complete = ops.close(*file) && complete;
    file.reset();
    if (!complete || !ops.rename(temp, place)) {
        ops.remove(temp);
        return false;
    }
    ops.fsyncDir(dir);
    return true;
}
