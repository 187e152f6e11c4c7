#pragma once

#include <string>
#include <string_view>

class Playtest;

// Does what one line of a script says. Throws when that fails.
void RunCommand(Playtest& game, std::string_view line);
// One line a command.
std::string DescribeCommands();
