#pragma once

#include <string_view>

namespace Game {

// The game's door to the program's log, with coloured forms of the information level.
class Log {
public:
    static void Error(std::string_view message);
    static void Warning(std::string_view message);
    static void Info(std::string_view message);

    static void Info(std::string_view message, std::string_view color);
    static void InfoBlue(std::string_view message);
    static void InfoRed(std::string_view message);
    // Green, whatever the name says.
    static void InfoYellow(std::string_view message);
};

}  // namespace Game
