/*
 * Turns help topics into a binary image and back, and lays them out as screen lines.
 * writeHelpFile() puts records behind an index; the THelpFile constructor loads such an image
 * whole and keeps its index, while readTopic() checks and parses a record anew on each request, so
 * damage to one record leaves the others readable. Text that was read passes through sanitize().
 * layout() then splits it into cells of one code point, which the wrapping functions count as
 * columns before lineOf() joins them and rebuilds the link spans. The last functions look for the
 * file on disk.
 */
#include "base/helpFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#ifndef HOOPTALLY_DATADIR
// An empty path makes findHelpFile() skip this place.
#define HOOPTALLY_DATADIR ""
#endif

namespace {

// Magic 8 bytes, version 2, index context 2, topic count 4.
constexpr std::size_t headerSize = 16;
constexpr std::size_t indexEntrySize = 16;

// Bounds-checked reading of little-endian numbers and byte runs; the first
// read past the end clears `ok` and every later read yields zeros.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    std::uint32_t number(int width) {
        if (!ok_ || remaining() < static_cast<std::size_t>(width)) {
            ok_ = false;
            return 0;
        }
        std::uint32_t value = 0;
        // The highest byte comes last in the file, so the loop runs backwards: bytes 34 12 give
        // 0x12, then 0x1234.
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[pos_ + i]);
        pos_ += width;
        return value;
    }
    std::uint32_t u8() { return number(1); }
    std::uint32_t u16() { return number(2); }
    std::uint32_t u32() { return number(4); }

    std::string text(std::uint32_t length) {
        // The length comes from the file, so it is compared with what remains before anything is
        // allocated for it.
        if (!ok_ || remaining() < length) {
            ok_ = false;
            return {};
        }
        std::string out(bytes_.substr(pos_, length));
        pos_ += length;
        return out;
    }

private:
    // Only a view: the bytes must outlive the cursor.
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

void putNumber(std::string& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Length of the well-formed UTF-8 sequence starting at `s[i]`, or 0.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up compare as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and the loop below never
    // reads past the end.
    if (i + length > s.size()) return 0;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for lengths 2, 3 and 4. For C3 A9
    // this gives 3, and the loop makes it (3 << 6) | 0x29 = 0xE9.
    char32_t cp = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects what the lead byte alone cannot rule out: overlong forms such as E0 80 80,
    // surrogates, and values above the Unicode range such as F4 90 80 80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// Makes text from the file safe to show without changing its length: every
// byte that is not part of a well-formed UTF-8 sequence becomes '?', every
// control character a blank. Link offsets therefore stay where they were.
void sanitize(std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t length = sequenceLength(s, i);
        if (length == 0) {
            // Advances one byte only, so a valid sequence right after a bad byte is still
            // recognised.
            s[i++] = '?';
        } else {
            if (length == 1 && (static_cast<unsigned char>(s[i]) < 0x20 || s[i] == 0x7F)) s[i] = ' ';
            i += length;
        }
    }
}

struct Cell {
    std::string bytes;  // one code point
    int link;           // index of its link, or -1
};

// Splits text into cells and marks each with the link that covers its first byte. Link offsets
// count bytes while cells count code points, so this is where one is converted to the other. Where
// links overlap, the first in the list wins.
std::vector<Cell> cellsOf(const std::string& text, const std::vector<THelpLink>& links,
                          std::size_t paragraph) {
    std::vector<Cell> cells;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = sequenceLength(text, i);
        // Topics built in memory have not been through sanitize(), so malformed bytes can turn up
        // here; each becomes a cell of its own and is replaced below.
        if (length == 0) length = 1;
        int link = -1;
        for (std::size_t k = 0; k < links.size(); ++k) {
            const THelpLink& l = links[k];
            if (l.paragraph == paragraph && i >= l.offset && i < l.offset + l.length) {
                link = static_cast<int>(k);
                break;
            }
        }
        std::string bytes = text.substr(i, length);
        if (length == 1 && (static_cast<unsigned char>(bytes[0]) < 0x20 || bytes[0] == 0x7F))
            bytes = ' ';
        else if (length == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80)
            bytes = '?';
        cells.push_back({std::move(bytes), link});
        i += length;
    }
    return cells;
}

// Joins cells into one line and gathers neighbouring cells of the same link into a span: cells 4,
// 5 and 6 with link 0 give column 4, width 3. As spans are built per line, a link broken across
// two lines gets one on each.
THelpLine lineOf(const std::vector<Cell>& cells) {
    THelpLine line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        line.text += cells[c].bytes;
        const int link = cells[c].link;
        if (link < 0) continue;
        if (!line.spans.empty() && line.spans.back().link == static_cast<std::size_t>(link) &&
            line.spans.back().column + line.spans.back().width == static_cast<int>(c)) {
            ++line.spans.back().width;
        } else {
            line.spans.push_back({static_cast<int>(c), 1, static_cast<std::size_t>(link)});
        }
    }
    return line;
}

bool isBlank(const Cell& c) { return c.bytes == " "; }

// Fills lines greedily, word by word. With width 10, "one two  three" puts "one two" on the first
// line; the two blanks and "three" would make 14, so "three" starts the next.
void layoutWrapped(const std::vector<Cell>& cells, std::size_t width, std::vector<THelpLine>& out) {
    // An empty paragraph still takes up one line, which is how topics space their text.
    if (cells.empty()) {
        out.emplace_back();
        return;
    }
    std::vector<Cell> line;
    std::vector<Cell> gap;  // the blanks before the next word, kept as typed
    std::size_t i = 0;
    while (i < cells.size()) {
        if (isBlank(cells[i])) {
            gap.push_back(cells[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < cells.size() && !isBlank(cells[end])) ++end;
        std::vector<Cell> word(cells.begin() + i, cells.begin() + end);
        i = end;
        // A word wider than the view fails this test too, since the sum includes its size, and is
        // cut up in the other branch.
        if (!line.empty() && line.size() + gap.size() + word.size() <= width) {
            line.insert(line.end(), gap.begin(), gap.end());
            line.insert(line.end(), word.begin(), word.end());
        } else {
            // A line break replaces the blanks; blanks at the start of the
            // paragraph are dropped the same way.
            if (!line.empty()) out.push_back(lineOf(line));
            line.clear();
            std::size_t w = 0;
            // The test is strict, so the last piece is never empty: ten letters at width 4 go out
            // as 4 and 4, and 2 remain to start the line that following words may join.
            while (word.size() - w > width) {
                out.push_back(lineOf(std::vector<Cell>(word.begin() + w, word.begin() + w + width)));
                w += width;
            }
            line.assign(word.begin() + w, word.end());
        }
        gap.clear();
    }
    if (!line.empty()) out.push_back(lineOf(line));
}

void layoutVerbatim(const std::vector<Cell>& cells, std::size_t width, std::vector<THelpLine>& out) {
    // A continued line goes on under its description column (the text after
    // the first gap of two or more blanks, as in "Key   what it does"), else
    // under its first non-blank column.
    std::size_t lead = 0;
    while (lead < cells.size() && isBlank(cells[lead])) ++lead;
    std::size_t indent = lead;
    std::size_t col = lead;
    while (col < cells.size() && !(isBlank(cells[col]) && col + 1 < cells.size() && isBlank(cells[col + 1])))
        ++col;
    while (col < cells.size() && isBlank(cells[col])) ++col;
    // A description that starts beyond the middle of the view is not followed, as the continued
    // lines would become too narrow.
    if (col < cells.size() && col <= width / 2) indent = col;
    // A quoted message goes on under its first letter.
    if (lead < cells.size() && cells[lead].bytes == "\"") indent = lead + 1;
    // Leaves at least half the width for text on continued lines, so `room` below is at least 1
    // and each pass makes progress.
    indent = std::min(indent, width / 2);
    // Holds what is still to be placed, blanks included.
    std::vector<Cell> rest = cells;
    bool first = true;
    while (true) {
        std::vector<Cell> line;
        if (!first) line.assign(indent, Cell{" ", -1});
        const std::size_t room = width - line.size();
        if (rest.size() <= room) {
            line.insert(line.end(), rest.begin(), rest.end());
            out.push_back(lineOf(line));
            return;
        }
        // Break at the last blank that leaves something on this line.
        std::size_t cut = room;
        // On the first line a break must fall beyond the indent; otherwise a blank in the gap
        // after the key could end the line there and leave the key alone.
        const std::size_t minimum = first ? indent + 1 : 1;
        // Starts at `room` itself, as a blank just past the edge lets a word end exactly at it. At
        // width 20, "F1   Shows the help window" has indent 5 and breaks at the blank in column
        // 19; "window" goes on under "Shows".
        for (std::size_t k = room; k > minimum; --k) {
            if (isBlank(rest[k])) {
                cut = k;
                break;
            }
        }
        line.insert(line.end(), rest.begin(), rest.begin() + cut);
        while (!line.empty() && isBlank(line.back()) && line.size() > indent) line.pop_back();
        out.push_back(lineOf(line));
        // The blanks at the break are dropped, so the next line starts exactly at the indent; if
        // nothing but blanks was left, no further line is made.
        std::size_t next = cut;
        while (next < rest.size() && isBlank(rest[next])) ++next;
        rest.erase(rest.begin(), rest.begin() + next);
        if (rest.empty()) return;
        first = false;
    }
}

}  // namespace

// The common reflected CRC-32, one table lookup per byte. The writer and readTopic() both use it,
// so changing it makes existing files read as damaged.
std::uint32_t helpCrc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<THelpLine> THelpTopic::layout(int width) const {
    // A width of 0 would keep the word-cutting loop of layoutWrapped() from ever advancing.
    const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
    std::vector<THelpLine> out;
    layoutWrapped(cellsOf(title, {}, 0), w, out);
    out.emplace_back();
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const std::vector<Cell> cells = cellsOf(paragraphs[p].text, links, p);
        if (paragraphs[p].kind == THelpParagraph::verbatim)
            layoutVerbatim(cells, w, out);
        else
            layoutWrapped(cells, w, out);
    }
    return out;
}

// Pass 0 to leave out the pointer to the index, so that the reader is not offered a link leading
// nowhere.
THelpTopic noHelpTopic(unsigned short indexContext) {
    THelpTopic topic;
    topic.title = "No Help Available";
    topic.paragraphs.push_back({THelpParagraph::wrapped, "There is no help for this item."});
    if (indexContext != 0) {
        const std::string text = "See the Help Index for the topics there are.";
        topic.paragraphs.push_back({THelpParagraph::wrapped, ""});
        topic.paragraphs.push_back({THelpParagraph::wrapped, text});
        // Paragraph 2 is the sentence pushed last, after the message and the empty line; the link
        // covers 10 bytes from offset 8.
        topic.links.push_back(
            {2, text.find("Help Index"), std::string_view("Help Index").size(), indexContext});
    }
    return topic;
}

THelpFile::THelpFile(std::istream& stream) {
    std::array<char, 65536> chunk;
    // Stops soon after the limit is passed, so an endless stream cannot fill the memory.
    while (stream && data_.size() <= helpFileMaxSize) {
        stream.read(chunk.data(), chunk.size());
        // The last read usually comes up short and sets the fail state, yet its bytes count;
        // gcount() tells how many there are.
        data_.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (data_.size() > helpFileMaxSize) {
        data_.clear();
        return;
    }
    if (data_.size() < headerSize || std::string_view(data_).substr(0, helpFileMagic.size()) != helpFileMagic)
        return;
    Cursor header(std::string_view(data_).substr(helpFileMagic.size(), headerSize - helpFileMagic.size()));
    const std::uint32_t version = header.u16();
    const std::uint32_t index = header.u16();
    const std::uint32_t count = header.u32();
    if (version != helpFormatVersion) return;
    // Dividing the space left, rather than multiplying the count, avoids overflow: a file of 48
    // bytes has room for (48 - 16) / 16 = 2 entries.
    if (count > (data_.size() - headerSize) / indexEntrySize) return;
    Cursor entries(std::string_view(data_).substr(headerSize, count * indexEntrySize));
    for (std::uint32_t n = 0; n < count; ++n) {
        const auto context = static_cast<unsigned short>(entries.u16());
        entries.u16();
        Entry e{};
        // Offset and length are taken as they stand; readTopic() checks them when the topic is
        // wanted.
        e.offset = entries.u32();
        e.length = entries.u32();
        e.crc = entries.u32();
        entries_.emplace(context, e);  // the first entry of a context wins
    }
    indexContext_ = static_cast<unsigned short>(index);
    valid_ = true;
}

// A file that opens but has bad content still gives an object; valid() tells the two apart.
std::unique_ptr<THelpFile> THelpFile::open(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return nullptr;
    return std::make_unique<THelpFile>(in);
}

std::vector<unsigned short> THelpFile::contexts() const {
    std::vector<unsigned short> out;
    for (const auto& [context, entry] : entries_) out.push_back(context);
    return out;
}

// Leaves `out` untouched on failure, since the topic is built in a local and moved out at the very
// end.
bool THelpFile::readTopic(unsigned short context, THelpTopic& out) const {
    const auto it = entries_.find(context);
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    // The offset is tested first, so the subtraction cannot wrap around.
    if (e.offset > data_.size() || e.length > data_.size() - e.offset) return false;
    const std::string_view record = std::string_view(data_).substr(e.offset, e.length);
    if (helpCrc32(record) != e.crc) return false;

    Cursor in(record);
    THelpTopic topic;
    topic.title = in.text(in.u32());
    const std::uint32_t paragraphs = in.u32();
    // A paragraph takes at least 5 bytes, its kind and its text length, so a count that cannot fit
    // is refused before the loop; 20 bytes left allow at most 4.
    if (paragraphs > in.remaining() / 5) return false;
    for (std::uint32_t p = 0; p < paragraphs && in.ok(); ++p) {
        THelpParagraph para;
        const std::uint32_t kind = in.u8();
        if (kind != THelpParagraph::wrapped && kind != THelpParagraph::verbatim) return false;
        para.kind = static_cast<THelpParagraph::Kind>(kind);
        para.text = in.text(in.u32());
        topic.paragraphs.push_back(std::move(para));
    }
    const std::uint32_t links = in.u32();
    // A link takes exactly 14 bytes: three numbers of 4 and a target of 2.
    if (links > in.remaining() / 14) return false;
    for (std::uint32_t k = 0; k < links && in.ok(); ++k) {
        THelpLink link;
        link.paragraph = in.u32();
        link.offset = in.u32();
        link.length = in.u32();
        link.target = static_cast<unsigned short>(in.u16());
        // Paragraphs are parsed before links, so each range can be checked against the real text.
        if (link.paragraph >= topic.paragraphs.size()) return false;
        const std::size_t size = topic.paragraphs[link.paragraph].text.size();
        if (link.length == 0 || link.offset > size || link.length > size - link.offset) return false;
        topic.links.push_back(link);
    }
    // Bytes left over count as damage just as missing ones do.
    if (!in.ok() || !in.atEnd()) return false;
    // Comes after the link checks, which stay true because no text changes its length.
    sanitize(topic.title);
    for (THelpParagraph& para : topic.paragraphs) sanitize(para.text);
    out = std::move(topic);
    return true;
}

bool THelpFile::hasTopic(unsigned short context) const {
    THelpTopic topic;
    return readTopic(context, topic);
}

THelpTopic THelpFile::getTopic(unsigned short context) const {
    THelpTopic topic;
    if (readTopic(context, topic)) return topic;
    // The index topic may itself be missing or damaged, so it is read in full before a link to it
    // is offered.
    return noHelpTopic(hasTopic(indexContext_) ? indexContext_ : 0);
}

std::string writeHelpFile(const std::map<unsigned short, THelpTopic>& topics, unsigned short indexContext) {
    std::vector<std::string> records;
    for (const auto& [context, topic] : topics) {
        std::string r;
        putNumber(r, static_cast<std::uint32_t>(topic.title.size()), 4);
        r += topic.title;
        putNumber(r, static_cast<std::uint32_t>(topic.paragraphs.size()), 4);
        for (const THelpParagraph& p : topic.paragraphs) {
            putNumber(r, p.kind, 1);
            putNumber(r, static_cast<std::uint32_t>(p.text.size()), 4);
            r += p.text;
        }
        std::vector<THelpLink> links;
        for (const THelpLink& l : topic.links) {
            // Applies the same tests as readTopic(), which would refuse the whole topic for a
            // single bad link.
            if (l.paragraph >= topic.paragraphs.size()) continue;
            const std::size_t size = topic.paragraphs[l.paragraph].text.size();
            if (l.length == 0 || l.offset > size || l.length > size - l.offset) continue;
            links.push_back(l);
        }
        putNumber(r, static_cast<std::uint32_t>(links.size()), 4);
        for (const THelpLink& l : links) {
            putNumber(r, static_cast<std::uint32_t>(l.paragraph), 4);
            putNumber(r, static_cast<std::uint32_t>(l.offset), 4);
            putNumber(r, static_cast<std::uint32_t>(l.length), 4);
            putNumber(r, l.target, 2);
        }
        records.push_back(std::move(r));
    }
    std::string out(helpFileMagic);
    putNumber(out, helpFormatVersion, 2);
    putNumber(out, indexContext, 2);
    putNumber(out, static_cast<std::uint32_t>(topics.size()), 4);
    // Records start right after the index: with two topics the first lies at 16 + 2 * 16 = 48.
    std::size_t offset = headerSize + topics.size() * indexEntrySize;
    std::size_t n = 0;
    // Walks the map in the same order as the first loop, which is what makes records[n] belong to
    // this topic.
    for (const auto& [context, topic] : topics) {
        putNumber(out, context, 2);
        putNumber(out, 0, 2);
        putNumber(out, static_cast<std::uint32_t>(offset), 4);
        putNumber(out, static_cast<std::uint32_t>(records[n].size()), 4);
        putNumber(out, helpCrc32(records[n]), 4);
        offset += records[n].size();
        ++n;
    }
    for (const std::string& r : records) out += r;
    return out;
}

std::filesystem::path findHelpFile(const std::filesystem::path& startDir,
                                   const std::filesystem::path& dataDir,
                                   const std::filesystem::path& exeDir) {
    // Without the test, an empty `exeDir` would give a relative path and search below the current
    // directory. An `exeDir` of /opt/app/bin gives /opt/app/share/hooptally.
    const std::filesystem::path besideInstall =
        exeDir.empty() ? std::filesystem::path() : exeDir.parent_path() / "share" / "hooptally";
    for (const std::filesystem::path* dir : {&startDir, &besideInstall, &dataDir, &exeDir}) {
        if (dir->empty()) continue;
        const std::filesystem::path candidate = *dir / helpFileName;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        // A file that exists but may not be read is passed over, so a later directory still gets
        // its chance.
        std::ifstream probe(candidate, std::ios::binary);
        if (probe.is_open()) return candidate;
    }
    return {};
}

std::filesystem::path findHelpFile(const std::filesystem::path& startDir,
                                   const std::filesystem::path& exeDir) {
    return findHelpFile(startDir, std::filesystem::path(HOOPTALLY_DATADIR), exeDir);
}

std::filesystem::path executableDir() {
    std::error_code ec;
    // Linux keeps a link to the running program here; on a system without it the call sets `ec`
    // and the result is empty.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}
