// Feeds arbitrary bytes to the help file reader: as a whole file, as the
// record of one topic in a file whose header, index and checksum are sound
// (random bytes would almost never get past the checksum), and as a topic
// built from them field by field. Whatever
// topic reads back must be safe to show, lay out within any width, and write
// out and read back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "base/helpFile.h"
#include "base/text.h"

namespace {

void putNumber(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A file holding `record` as the topic of `context`.
std::string wrapAsTopic(unsigned short context, const std::string& record) {
    std::string out(helpFileMagic);
    putNumber(out, helpFormatVersion, 2);
    putNumber(out, context, 2);
    putNumber(out, 1, 4);
    putNumber(out, context, 2);
    putNumber(out, 0, 2);
    putNumber(out, static_cast<std::uint32_t>(out.size() + 12), 4);  // past this entry
    putNumber(out, static_cast<std::uint32_t>(record.size()), 4);
    putNumber(out, helpCrc32(record), 4);
    return out + record;
}

// A topic record built from the bytes with one-byte counts and lengths,
// written with the file's four-byte fields, so that the fuzzer reaches the
// paragraphs, links and layout without guessing large numbers. Kinds and
// link ranges are taken as they come: the reader must refuse the bad ones.
std::string recordFrom(const std::string& bytes) {
    std::size_t pos = 0;
    auto next = [&]() -> unsigned char {
        return pos < bytes.size() ? static_cast<unsigned char>(bytes[pos++]) : 0;
    };
    auto text = [&](std::string& out) {
        const std::size_t length = next();
        const std::string piece = bytes.substr(std::min(pos, bytes.size()), length);
        pos += piece.size();
        putNumber(out, static_cast<std::uint32_t>(piece.size()), 4);
        out += piece;
    };
    std::string record;
    text(record);
    const unsigned char counts = next();
    const unsigned paragraphs = counts & 0x07;
    putNumber(record, paragraphs, 4);
    for (unsigned p = 0; p < paragraphs; ++p) {
        const unsigned char kind = next();
        putNumber(record, kind < 0xF0 ? kind & 1 : kind, 1);
        text(record);
    }
    const unsigned links = (counts >> 3) & 0x07;
    putNumber(record, links, 4);
    for (unsigned k = 0; k < links; ++k) {
        putNumber(record, next() & 0x07, 4);
        putNumber(record, next(), 4);
        putNumber(record, next(), 4);
        putNumber(record, next(), 2);
    }
    // Left-over bytes after the record, sometimes.
    if (counts & 0x40) record += bytes.substr(std::min(pos, bytes.size()));
    return record;
}

bool safeText(const std::string& text) {
    if (!isValidUtf8(text)) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool sameTopic(const THelpTopic& a, const THelpTopic& b) {
    if (a.title != b.title || a.paragraphs.size() != b.paragraphs.size() || a.links.size() != b.links.size())
        return false;
    for (std::size_t i = 0; i < a.paragraphs.size(); ++i)
        if (a.paragraphs[i].kind != b.paragraphs[i].kind || a.paragraphs[i].text != b.paragraphs[i].text)
            return false;
    for (std::size_t i = 0; i < a.links.size(); ++i) {
        const THelpLink& x = a.links[i];
        const THelpLink& y = b.links[i];
        if (x.paragraph != y.paragraph || x.offset != y.offset || x.length != y.length ||
            x.target != y.target)
            return false;
    }
    return true;
}

void checkLayout(const THelpTopic& topic) {
    for (int width : {1, 7, 76}) {
        for (const THelpLine& line : topic.layout(width)) {
            if (!isValidUtf8(line.text) || codePointCount(line.text) > static_cast<std::size_t>(width))
                std::abort();
            for (const THelpLinkSpan& span : line.spans)
                if (span.column < 0 || span.width <= 0 || span.column + span.width > width ||
                    span.link >= topic.links.size())
                    std::abort();
        }
    }
}

void checkFile(const std::string& bytes) {
    std::istringstream in(bytes);
    THelpFile file(in);
    if (!file.valid() && !file.contexts().empty()) std::abort();

    std::map<unsigned short, THelpTopic> readable;
    for (unsigned short context : file.contexts()) {
        const THelpTopic topic = file.getTopic(context);
        if (!safeText(topic.title)) std::abort();
        for (const THelpParagraph& p : topic.paragraphs)
            if (!safeText(p.text)) std::abort();
        for (const THelpLink& l : topic.links)
            if (l.paragraph >= topic.paragraphs.size() || l.length == 0 ||
                l.offset + l.length > topic.paragraphs[l.paragraph].text.size())
                std::abort();
        checkLayout(topic);
        if (file.hasTopic(context)) readable[context] = topic;
    }

    // What was readable is written and read back as it was.
    std::istringstream again(writeHelpFile(readable, file.indexContext()));
    THelpFile second(again);
    if (!second.valid() || second.indexContext() != file.indexContext()) std::abort();
    for (const auto& [context, topic] : readable)
        if (!second.hasTopic(context) || !sameTopic(second.getTopic(context), topic)) std::abort();
    if (second.contexts().size() != readable.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkFile(bytes);
    const unsigned short context = size >= 2 ? static_cast<unsigned short>(data[0] | (data[1] << 8)) : 1;
    const std::string rest = size >= 2 ? bytes.substr(2) : bytes;
    checkFile(wrapAsTopic(context, rest));
    checkFile(wrapAsTopic(context, recordFrom(rest)));
    return 0;
}
