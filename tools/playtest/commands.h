#pragma once

#include <string>

class Playtest;
class ScriptLine;

// Does what one line of a script says. Throws when that fails.
void RunCommand(Playtest& game, ScriptLine line);
// One line a command.
std::string DescribeCommands();
