#pragma once

#include <string>
#include <vector>

// Every visible node that has a name or a text, one a line, indented under its named ancestors.
std::string DescribeScene();
// One line for each visible label whose text a player should not have to see like that. The labels within a node
// named in `mayShrink` may shrink below the body text's size, which is still a fault but a known one.
std::vector<std::string> TextFaults(const std::vector<std::string>& mayShrink = {});
