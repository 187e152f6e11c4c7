#pragma once

#include <string>
#include <vector>

// Every visible node that has a name or a text, one a line, indented under its named ancestors.
std::string DescribeScene();
// One line for each visible label whose text a player should not have to see like that: a raw key, an unfilled
// placeholder, a text that does not fit, or one shown below the body text's size, whether set so or shrunk to fit.
// The labels within a node named in `mayShrink` may be small, which is still a fault but a known one.
std::vector<std::string> TextFaults(const std::vector<std::string>& mayShrink = {});
