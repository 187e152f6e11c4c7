#pragma once

#include <string>
#include <vector>

// Every visible node that has a name or a text, one a line, indented under its named ancestors.
std::string DescribeScene();
// One line for each visible label whose text a player should not have to see like that.
std::vector<std::string> TextFaults();
