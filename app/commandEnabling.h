// Which of the program's commands are allowed, decided from the program-wide
// state in one place.
#pragma once

#include <vector>

// The facts the decision rests on.
struct ShellFacts {
    bool teamSelected = false;
    bool gameSelected = false;
    bool gameHasScore = false;  // only looked at while a game is selected
    bool reportOpen = false;
};

struct CommandSwitch {
    unsigned short command;
    bool enabled;
    bool operator==(const CommandSwitch&) const = default;
};

// Every command the state governs, in ascending order, with whether it is
// enabled. Commands not listed (Select Team, Add Team, Remove Team, Change
// Dir, the Help items and the framework's own) are always enabled and are
// never switched.
std::vector<CommandSwitch> commandSwitches(const ShellFacts& facts);
