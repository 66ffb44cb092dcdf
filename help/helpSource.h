// The help source language, compiled into the topics of a help file.
//
//   ; a comment line
//   .topic 11 teamSelect Team > Select...
//   Lines of text up to an empty line form one paragraph, shown wrapped to
//   the window. {Link text:topicName} links to the topic of that name.
//
//     A line that starts with a blank is shown as it stands (key tables,
//     lists of fields); an empty line separates paragraphs.
//
// "{{" and "}}" stand for literal braces. Tabs are refused (layout is by
// blanks). Standard library only, like helpFile.h.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/helpFile.h"

struct THelpSource {
    std::map<unsigned short, THelpTopic> topics;
    std::map<std::string, unsigned short> names;  // topic name -> context
    std::vector<std::string> errors;              // "line N: ..." in source order
};

THelpSource compileHelpSource(std::string_view source);

// What a help file delivered with the program must satisfy: every context in
// `required` has a topic, and the index topic links to every other topic.
// Returns one message per fault.
std::vector<std::string> checkHelpTopics(const std::map<unsigned short, THelpTopic>& topics,
                                         const std::vector<unsigned short>& required,
                                         unsigned short indexContext);

// Parses a list of contexts such as "1,11-57"; false on a malformed list.
bool parseContextList(std::string_view text, std::vector<unsigned short>& out);
