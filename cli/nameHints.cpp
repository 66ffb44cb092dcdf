/*
 * Finds likely meanings for a mistyped name and words the message around them. Both the typed name
 * and the known ones are cut into lower-case words, then compared as word lists and, joined again
 * by single blanks, by edit distance. Only the best kind of likeness found is kept, and the
 * nearest three of it are returned in their original spelling. shellWord stands apart: it quotes a
 * name for the commands that the tool suggests.
 */
#include "cli/nameHints.h"

#include <algorithm>
#include <cstddef>

namespace {

// The words of `text`: ASCII letters in lower case, every run of blanks and
// ASCII punctuation one gap; other characters are kept as they are.
std::vector<std::string> wordsOf(std::string_view text) {
    // The last word is the one being built, so the list starts with one empty word. A gap opens a
    // new word only when the last has letters; an empty one left at the end is dropped below.
    std::vector<std::string> words(1);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool letter =
            (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
        if (!letter) {
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        words.back() += (u >= 'A' && u <= 'Z') ? static_cast<char>(u - 'A' + 'a') : c;
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

// Whether every word of `part` is among `whole`'s words, each used once.
bool holds(std::vector<std::string> whole, const std::vector<std::string>& part) {
    // whole is a copy that loses each word found, so "bay bay" is not held by "ostwick bay".
    for (const std::string& w : part) {
        const auto found = std::find(whole.begin(), whole.end(), w);
        if (found == whole.end()) return false;
        whole.erase(found);
    }
    return true;
}

// The fewest single-character insertions, removals and changes that turn a into b, kept in one row
// of the usual table. Bytes are counted, so a letter of two bytes may cost two.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal keeps the value up and to the left, which writing the row would lose. For "ab"
        // against "b" the row goes from 0 1 to 1 1 to 2 1, and the distance is 1.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> closestNames(std::string_view name, const std::vector<std::string>& names) {
    const std::vector<std::string> wanted = wordsOf(name);
    // A name of blanks and punctuation alone has no words; without this it would be held by every
    // name.
    if (wanted.empty()) return {};
    std::vector<std::string> sortedWanted = wanted;
    std::sort(sortedWanted.begin(), sortedWanted.end());
    const std::string wantedText = joined(wanted);
    // How near each name is: its kind of likeness first (0 the same words,
    // 1 one's words among the other's, 2 a few letters away), then the
    // letters that differ.
    struct candidate {
        int kind;
        std::size_t distance;
        std::size_t index;
    };
    std::vector<candidate> near;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::vector<std::string> words = wordsOf(names[i]);
        if (words.empty()) continue;
        std::vector<std::string> sorted = words;
        std::sort(sorted.begin(), sorted.end());
        const std::string text = joined(words);
        const std::size_t distance = editDistance(wantedText, text);
        // The kinds are tried from the strictest down. The letters allowed for kind 2 grow with
        // the name: up to 11 characters allow 2, the 18 of "jan 5 lincoln home" allow 4.
        if (sorted == sortedWanted)
            near.push_back({0, distance, i});
        else if (holds(words, wanted) || holds(wanted, words))
            near.push_back({1, distance, i});
        else if (distance <= std::max<std::size_t>(2, wantedText.size() / 4))
            near.push_back({2, distance, i});
    }
    if (near.empty()) return {};
    const int best = std::min_element(near.begin(), near.end(), [](const candidate& a, const candidate& b) {
                         return a.kind < b.kind;
                     })->kind;
    std::erase_if(near, [&](const candidate& c) { return c.kind != best; });
    // Sorted by distance to cut to three, then by index to bring back the order of names.
    std::stable_sort(near.begin(), near.end(),
                     [](const candidate& a, const candidate& b) { return a.distance < b.distance; });
    if (near.size() > 3) near.resize(3);
    std::sort(near.begin(), near.end(),
              [](const candidate& a, const candidate& b) { return a.index < b.index; });
    std::vector<std::string> out;
    for (const candidate& c : near) out.push_back(names[c.index]);
    return out;
}

std::string shellWord(std::string_view text) {
    const auto plain = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80 ||
               std::string_view("_-.,/:@%+=").find(c) != std::string_view::npos;
    };
    if (!text.empty() && std::all_of(text.begin(), text.end(), plain)) return std::string(text);
    // Empty text comes here too and gets its quotes. The characters looked for keep a meaning
    // inside double quotes.
    if (text.find_first_of("\"$`\\!") == std::string_view::npos) return '"' + std::string(text) + '"';
    std::string word = "'";
    for (const char c : text) {
        // Single quotes cannot hold one of their own, so the quoting is closed, an escaped quote
        // is added and the quoting opens again.
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    return word + '\'';
}

std::string unknownNameText(std::string_view what, std::string_view name,
                            const std::vector<std::string>& names) {
    std::string text = "unknown " + std::string(what) + " \"" + std::string(name) + '"';
    const std::vector<std::string> close = closestNames(name, names);
    for (std::size_t i = 0; i < close.size(); ++i) {
        // Three names read A, B or C and two read A or B: the last one takes the "or", unless it
        // is also the first.
        text += i == 0 ? "; did you mean " : i + 1 == close.size() ? " or " : ", ";
        text += '"' + close[i] + '"';
    }
    if (!close.empty()) text += '?';
    return text;
}
