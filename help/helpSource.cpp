/*
 * Turns help source text into topics with paragraphs and links, and checks the finished topics.
 * Each source line goes through one handler, which starts a topic or adds text to the current one.
 * Faults are collected and reading goes on, so one run can report several. A link is first stored
 * with the name it points to and gets its target context only after the last line, so it may lead
 * to a topic further down.
 */
#include "help/helpSource.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace {

// A link whose target name is not looked up yet. It holds an index, not a pointer, because the
// topic's link vector may move its elements as it grows.
struct PendingLink {
    unsigned short context;
    std::size_t link;  // index into the topic's links
    std::string name;
    int line;
};

// Accepts plain decimal digits only: a sign, a blank, trailing text ("12x") or an overflowing
// value gives false.
bool parseNumber(std::string_view text, unsigned long& value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Cuts the next word off the front of `rest`, which then starts at the blank after it: " 11 keys
// Key list" gives "11" and leaves " keys Key list". Without a further word both are empty.
std::string_view nextWord(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

std::string lineError(int line, const std::string& message) {
    return "line " + std::to_string(line) + ": " + message;
}

class Compiler {
public:
    THelpSource run(std::string_view source) {
        int number = 0;
        while (!source.empty()) {
            const std::size_t end = std::min(source.find('\n'), source.size());
            std::string_view line = source.substr(0, end);
            // The last line may lack its newline; the min keeps the cut within the text.
            source.remove_prefix(std::min(end + 1, source.size()));
            ++number;
            // The carriage return goes first, since blanks in front of it would otherwise stay. A
            // line of blanks alone ends up empty and so separates paragraphs.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            handleLine(line, number);
        }
        finishTopic();
        resolveLinks();
        return std::move(out_);
    }

private:
    void error(int line, const std::string& message) { out_.errors.push_back(lineError(line, message)); }

    void handleLine(std::string_view line, int number) {
        // Returns before any state changes, so a comment inside a paragraph does not split it, and
        // a comment may contain tabs.
        if (!line.empty() && line.front() == ';') return;
        if (line.find('\t') != std::string_view::npos) {
            error(number, "tab character (use blanks)");
            return;
        }
        if (line.starts_with(".topic")) {
            startTopic(line.substr(6), number);
            return;
        }
        if (line.starts_with('.')) {
            error(number, "unknown directive");
            return;
        }
        if (topic_ == nullptr) {
            if (!line.empty()) error(number, "text before the first topic");
            return;
        }
        if (line.empty()) {
            endParagraph();
            // Only noted here and written when more text follows: empty lines at the start or end
            // of a topic leave nothing, and several in a row count as one.
            blankPending_ = !topic_->paragraphs.empty();
            return;
        }
        std::string text;
        std::vector<std::pair<THelpLink, std::string>> links;
        // Parsed before the topic is touched, so a faulty line adds neither text nor the waiting
        // empty paragraph.
        if (!parseInline(line, number, text, links)) return;
        const bool verbatim = line.front() == ' ';
        if (blankPending_) {
            topic_->paragraphs.push_back({THelpParagraph::wrapped, ""});
            blankPending_ = false;
        }
        // A verbatim line always gets a paragraph of its own and leaves none open, so wrapped text
        // after it starts afresh.
        if (verbatim || !open_) {
            endParagraph();
            topic_->paragraphs.push_back({verbatim ? THelpParagraph::verbatim : THelpParagraph::wrapped, ""});
            open_ = !verbatim;
        }
        THelpParagraph& para = topic_->paragraphs.back();
        // Link offsets count from the start of their line and must be moved to count from the
        // start of the paragraph. If it already holds "See the" (7 characters), the joining blank
        // makes the shift 8, and a link at offset 0 lands at 8.
        std::size_t shift = para.text.size();
        if (!para.text.empty()) {
            para.text += ' ';
            ++shift;
        }
        para.text += text;
        for (auto& [link, name] : links) {
            link.paragraph = topic_->paragraphs.size() - 1;
            link.offset += shift;
            // Must come before the push_back below: the current size is the index the link is
            // about to get.
            pending_.push_back({context_, topic_->links.size(), name, number});
            topic_->links.push_back(link);
        }
    }

    // Turns one source line into shown text and its links (offsets relative
    // to the line's text).
    bool parseInline(std::string_view line, int number, std::string& text,
                     std::vector<std::pair<THelpLink, std::string>>& links) {
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            // Doubled braces are tested before single ones, or "{{" would be taken for the start
            // of a link.
            if (c == '{' && i + 1 < line.size() && line[i + 1] == '{') {
                text += '{';
                i += 2;
            } else if (c == '}' && i + 1 < line.size() && line[i + 1] == '}') {
                text += '}';
                i += 2;
            } else if (c == '}') {
                error(number, "'}' without '{' (write }} for a brace)");
                return false;
            } else if (c == '{') {
                const std::size_t close = line.find('}', i + 1);
                if (close == std::string_view::npos) {
                    error(number, "link not closed on its line");
                    return false;
                }
                const std::string_view inner = line.substr(i + 1, close - i - 1);
                // The last colon separates, so the link text may contain colons itself: {Note:
                // keys:keyTable} shows "Note: keys".
                const std::size_t colon = inner.rfind(':');
                if (colon == std::string_view::npos || colon == 0 || colon + 1 == inner.size()) {
                    error(number, "a link reads {Text:topicName}");
                    return false;
                }
                if (inner.find('{') != std::string_view::npos) {
                    error(number, "'{' inside a link");
                    return false;
                }
                THelpLink link;
                // Measured in the shown text, not the source line, as braces and names drop out:
                // "See {Keys:keyTable} now" becomes "See Keys now" with offset 4 and length 4.
                link.offset = text.size();
                link.length = colon;
                text += inner.substr(0, colon);
                links.emplace_back(link, std::string(inner.substr(colon + 1)));
                i = close + 1;
            } else {
                text += c;
                ++i;
            }
        }
        return true;
    }

    void startTopic(std::string_view rest, int number) {
        // Closes the previous topic before any check, so text under a rejected heading cannot run
        // into that topic.
        finishTopic();
        if (!rest.empty() && rest.front() != ' ') {
            error(number, "unknown directive");
            return;
        }
        const std::string_view contextText = nextWord(rest);
        const std::string_view name = nextWord(rest);
        const std::size_t titleStart = rest.find_first_not_of(' ');
        const std::string_view title = titleStart == std::string_view::npos ? "" : rest.substr(titleStart);
        unsigned long context = 0;
        // The range is checked on the wide value, before the cast below could cut it down. Context
        // 0 is refused because checkHelpTopics takes 0 as "no index".
        if (!parseNumber(contextText, context) || context == 0 || context > 0xFFFF) {
            error(number, "a topic reads .topic CONTEXT NAME TITLE with CONTEXT from 1 to 65535");
            return;
        }
        if (name.empty() || !std::all_of(name.begin(), name.end(), isNameChar)) {
            error(number, "a topic name is letters, digits and '_'");
            return;
        }
        if (title.empty()) {
            error(number, "the topic has no title");
            return;
        }
        const auto ctx = static_cast<unsigned short>(context);
        if (out_.topics.count(ctx) != 0) {
            error(number, "help context " + std::to_string(ctx) + " already has a topic");
            return;
        }
        if (out_.names.count(std::string(name)) != 0) {
            error(number, "topic name " + std::string(name) + " is already used");
            return;
        }
        // Nothing is entered until all checks have passed, so a rejected heading leaves no name
        // and no empty topic behind.
        out_.names.emplace(std::string(name), ctx);
        topic_ = &out_.topics[ctx];
        topic_->title = std::string(title);
        context_ = ctx;
        open_ = false;
        blankPending_ = false;
    }

    void endParagraph() { open_ = false; }

    void finishTopic() {
        endParagraph();
        blankPending_ = false;
        topic_ = nullptr;
    }

    // Runs after the last line, when all topic names are known. An unknown name is reported with
    // the line of its link, and the rest are still resolved.
    void resolveLinks() {
        for (const PendingLink& p : pending_) {
            const auto it = out_.names.find(p.name);
            if (it == out_.names.end()) {
                error(p.line, "link to unknown topic " + p.name);
                continue;
            }
            out_.topics[p.context].links[p.link].target = it->second;
        }
    }

    THelpSource out_;
    // Null before the first heading and after a rejected one; context_ counts only while this is
    // set.
    THelpTopic* topic_ = nullptr;
    unsigned short context_ = 0;
    bool open_ = false;          // the last paragraph takes more wrapped lines
    bool blankPending_ = false;  // an empty line waits for the next text
    std::vector<PendingLink> pending_;
};

}  // namespace

THelpSource compileHelpSource(std::string_view source) { return Compiler().run(source); }

std::vector<std::string> checkHelpTopics(const std::map<unsigned short, THelpTopic>& topics,
                                         const std::vector<unsigned short>& required,
                                         unsigned short indexContext) {
    std::vector<std::string> faults;
    for (unsigned short context : required) {
        if (topics.count(context) == 0)
            faults.push_back("help context " + std::to_string(context) + " has no topic");
    }
    // Context 0 means that no index was asked for; the link check is skipped.
    if (indexContext == 0) return faults;
    const auto index = topics.find(indexContext);
    if (index == topics.end()) {
        faults.push_back("the index topic " + std::to_string(indexContext) + " is missing");
        return faults;
    }
    // Only links in the index topic itself count; a topic reached through another topic is still
    // reported.
    std::set<unsigned short> linked;
    for (const THelpLink& link : index->second.links) linked.insert(link.target);
    for (const auto& [context, topic] : topics) {
        if (context != indexContext && linked.count(context) == 0)
            faults.push_back("the index does not link to topic " + std::to_string(context) + " (" +
                             topic.title + ")");
    }
    return faults;
}

// "1,11-13" gives 1, 11, 12, 13, in the order written and with repeats kept. On false, `out` may
// hold the items read before the bad one.
bool parseContextList(std::string_view text, std::vector<unsigned short>& out) {
    out.clear();
    while (!text.empty()) {
        const std::size_t comma = std::min(text.find(','), text.size());
        const std::string_view item = text.substr(0, comma);
        text.remove_prefix(std::min(comma + 1, text.size()));
        const std::size_t dash = item.find('-');
        unsigned long first = 0;
        unsigned long last = 0;
        if (dash == std::string_view::npos) {
            if (!parseNumber(item, first)) return false;
            last = first;
        } else if (!parseNumber(item.substr(0, dash), first) || !parseNumber(item.substr(dash + 1), last)) {
            return false;
        }
        if (first == 0 || last > 0xFFFF || first > last) return false;
        // The counter is wider than a context: an unsigned short would wrap from 65535 to 0 and
        // never pass a `last` of 65535.
        for (unsigned long c = first; c <= last; ++c) out.push_back(static_cast<unsigned short>(c));
    }
    return !out.empty();
}
