// What a command asks of the application around it. The application owns the
// status line's team and game indicators; a command only says what they are
// to show. Commands that change the selected team or game take this.
#pragma once

#include <string_view>

class appServices {
public:
    // The team indicator: the selected team's name, or "NONE".
    virtual void showTeam(std::string_view name) = 0;
    // The game indicator: the selected game's opponent, or "NONE".
    virtual void showGame(std::string_view opponent) = 0;

protected:
    ~appServices() = default;
};
