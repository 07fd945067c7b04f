// The replay language: one command a line, and # starts a comment.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "replay/player.h"

namespace ombrel {

class ReplayScript {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> arguments;
    };

    /// A summary of the commands.
    static const char* getHelp();

    /// Throws std::runtime_error when the file cannot be read.
    static ReplayScript read(const std::filesystem::path& path);
    explicit ReplayScript(std::istream& text);

    const std::vector<Command>& getCommands() const { return commands; }
    /// What a player needs in order to run this script.
    Player::Graphics getGraphics() const;

    /// `state` lines go to `output`. A command that is unknown or fails throws std::runtime_error, with its line.
    void run(Player& player, std::ostream& output) const;
    static void run(const Command& command, Player& player, std::ostream& output);

private:
    std::vector<Command> commands;
};

} // namespace ombrel
