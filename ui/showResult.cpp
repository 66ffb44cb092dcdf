/*
 * Shows a result's notices in order, skipping empty texts, and returns its status.
 */
#include "ui/showResult.h"

#include "base/notice.h"

void showNotice(const notice& n) {
    if (!n.text.empty()) messageBox(n.text, n.box | mfOKButton);
}

int shown(const opResult& result) {
    for (const notice& n : result.notices()) showNotice(n);
    return result.status();
}
