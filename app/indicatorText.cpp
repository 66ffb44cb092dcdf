/*
 * Joins a label to a name cut after 22 characters, counted by the bytes that start a UTF-8
 * character.
 */
#include "app/indicatorText.h"

namespace {
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string indicatorText(std::string_view label, std::string_view name) {
    std::size_t chars = 0;
    std::size_t end = 0;
    while (end < name.size()) {
        if (!isContinuationByte(name[end])) {
            // Stopping at the next starting byte keeps the last character's continuation bytes.
            if (chars == indicatorNameChars) break;
            ++chars;
        }
        ++end;
    }
    std::string text(label);
    text.append(name.substr(0, end));
    return text;
}
