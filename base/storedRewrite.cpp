#include "base/storedRewrite.h"

storedChangeResult changeStoredFile(const storedImage& image, const std::function<bool(bool reread)>& change,
                                    bool restoreOnFailure) {
    storedChangeResult result;
    for (int attempt = 0; attempt < storedChangeAttempts; ++attempt) {
        if (!change(result.reread)) {
            result.outcome = storedChange::notApplied;
            return result;
        }
        const FileStamp before = *image.stamp;
        const RewriteResult written =
            safeRewrite(image.target, image.content(), {.expected = &before, .written = image.stamp});
        if (written == RewriteResult::done) {
            result.outcome = storedChange::written;
            return result;
        }
        if (written == RewriteResult::changed) {
            // Another program has written the file since it was read: the
            // change is made again to what the file holds now.
            if (!image.reread()) {
                result.outcome = storedChange::unreadable;
                return result;
            }
            result.reread = true;
            continue;
        }
        result.outcome =
            written == RewriteResult::notReplaced ? storedChange::notReplaced : storedChange::notWritten;
        // The file kept its old content; the image goes back to it.
        if (restoreOnFailure) image.reread();
        return result;
    }
    result.outcome = storedChange::keptChanging;
    if (restoreOnFailure) image.reread();
    return result;
}
