#pragma once

// The subcommands of tolva-cli, one per action, in the order --help lists them.

#include <memory>
#include <vector>

#include "cli/Command.h"

namespace tolva::cli {

std::unique_ptr<Command> makeMergeCommand();
std::unique_ptr<Command> makeExtractCommand();
std::unique_ptr<Command> makeCompressCommand();
std::unique_ptr<Command> makeSearchableCommand();
std::unique_ptr<Command> makeRedactCommand();

inline std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(makeMergeCommand());
    commands.push_back(makeExtractCommand());
    commands.push_back(makeCompressCommand());
    commands.push_back(makeSearchableCommand());
    commands.push_back(makeRedactCommand());
    return commands;
}

}  // namespace tolva::cli
