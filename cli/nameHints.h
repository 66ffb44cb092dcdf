// What the report tool says when a team, game or player is not known: the
// names the user may have meant, and the command that lists them all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of `names` that `name` may have been meant for, at most three,
// in the order of `names`: those that differ from it only in letter case,
// blanks, punctuation or the order of the words ("Tom Adams" for "Adams,
// Tom"); else those whose words hold all of its words or are all among its
// words ("Jan 9 Ostwick Bay" for "Jan 9 Ostwick Bay AWAY"); else those a
// few letters away ("Jan 6 Lincoln HOME" for "Jan 5 Lincoln HOME").
std::vector<std::string> closestNames(std::string_view name, const std::vector<std::string>& names);

// `text` as one word for the shell: as it is when it needs no quoting, else
// in double quotes, or in single quotes when it holds a character that
// double quotes would not keep.
std::string shellWord(std::string_view text);

// `unknown WHAT "NAME"`, followed by `; did you mean "A", "B" or "C"?` when
// closestNames finds any.
std::string unknownNameText(std::string_view what, std::string_view name,
                            const std::vector<std::string>& names);
