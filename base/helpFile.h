// The help file: topics by context number, each a title, paragraphs and
// cross-reference links, stored in a small binary format of our own.
//
// This header and helpFile.cpp use the standard library only, so that the
// help compiler (help/) builds them without the rest of the framework layer.
//
// File layout (all numbers little-endian):
//
//   header   8 bytes  magic "HTHELP\r\n"
//            u16      format version (helpFormatVersion)
//            u16      context of the index topic (0: none)
//            u32      number of topics N
//   index    N x 16 bytes, one per topic:
//            u16 context, u16 zero, u32 offset of the record from the file
//            start, u32 length of the record, u32 CRC-32 of the record
//   records  one per topic:
//            u32 title length, title bytes (UTF-8)
//            u32 paragraph count; per paragraph: u8 kind (0 wrapped,
//                1 verbatim), u32 text length, text bytes (UTF-8)
//            u32 link count; per link: u32 paragraph, u32 byte offset and
//                u32 byte length of the link text within that paragraph,
//                u16 target context
//
// The reader never trusts the file: a bad header gives a file without
// topics; a record that lies outside the file, fails its checksum or does not
// parse exactly is a missing topic. A missing topic reads as the "no help
// available" topic.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr unsigned short helpFormatVersion = 1;
inline constexpr std::string_view helpFileMagic{"HTHELP\r\n", 8};
// The name the program looks for.
inline constexpr const char* helpFileName = "HELP.HLP";
// Larger files are refused unread: no help text comes near this.
inline constexpr std::uintmax_t helpFileMaxSize = 16u << 20;

struct THelpParagraph {
    enum Kind : unsigned char { wrapped = 0, verbatim = 1 };
    Kind kind = wrapped;
    std::string text;  // UTF-8; an empty wrapped paragraph is an empty line
};

struct THelpLink {
    std::size_t paragraph = 0;
    std::size_t offset = 0;  // bytes into the paragraph's text
    std::size_t length = 0;  // bytes of link text
    unsigned short target = 0;
};

// A link's piece on one laid-out line, in display columns.
struct THelpLinkSpan {
    int column = 0;
    int width = 0;
    std::size_t link = 0;  // index into THelpTopic::links
};

struct THelpLine {
    std::string text;  // UTF-8, at most the layout width in code points
    std::vector<THelpLinkSpan> spans;
};

struct THelpTopic {
    std::string title;
    std::vector<THelpParagraph> paragraphs;
    std::vector<THelpLink> links;

    // The topic as screen lines for a view `width` columns wide: the title,
    // an empty line, then the paragraphs. Wrapped paragraphs break between
    // words (a word longer than the width is cut); verbatim paragraphs keep
    // their line and continue a too-long line under its first non-blank
    // column.
    std::vector<THelpLine> layout(int width) const;
};

// The topic shown when a context has no (readable) topic.
THelpTopic noHelpTopic(unsigned short indexContext);

class THelpFile {
public:
    // Reads the whole stream. Never throws for bad content.
    explicit THelpFile(std::istream& stream);

    // Opens `path`; null when it cannot be opened as a regular file.
    static std::unique_ptr<THelpFile> open(const std::filesystem::path& path);

    // The header was sound (magic, version, a complete index).
    bool valid() const { return valid_; }
    unsigned short indexContext() const { return indexContext_; }

    // Every context the index lists, in ascending order (readable or not).
    std::vector<unsigned short> contexts() const;
    // The context is listed and its record reads back intact.
    bool hasTopic(unsigned short context) const;
    // The topic of `context`, or noHelpTopic() when it is missing or damaged.
    THelpTopic getTopic(unsigned short context) const;

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t crc;
    };
    bool readTopic(unsigned short context, THelpTopic& out) const;

    std::string data_;
    std::map<unsigned short, Entry> entries_;
    unsigned short indexContext_ = 0;
    bool valid_ = false;
};

// The file image for `topics` (keyed by context). Links whose ranges lie
// outside their paragraph are the caller's fault and are dropped.
std::string writeHelpFile(const std::map<unsigned short, THelpTopic>& topics, unsigned short indexContext);

std::uint32_t helpCrc32(std::string_view bytes);

// The help file to open: HELP.HLP in the start directory, else in
// <exeDir>/../share/hooptally (the data directory of the install the program
// runs from, wherever it was unpacked or moved), else in the data directory it
// was built for, else beside the executable (a build tree). The first that
// exists as a regular file and opens for reading wins; an empty path when none
// does.
std::filesystem::path findHelpFile(const std::filesystem::path& startDir,
                                   const std::filesystem::path& dataDir, const std::filesystem::path& exeDir);
// The same with the data directory the program was installed for.
std::filesystem::path findHelpFile(const std::filesystem::path& startDir,
                                   const std::filesystem::path& exeDir);
// The directory of the running executable (empty when it cannot be told).
std::filesystem::path executableDir();
