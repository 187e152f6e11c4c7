#pragma once

#include <string>
#include <string_view>
#include <vector>

class HeadlessRun;

// A profile makes a certain kind of player, such as one past the tutorial, out of the one in a running main scene.
// The game is then closed and started again, so whatever a profile changes it must also save.
std::vector<std::string> ProfileNames();
// An unknown name throws.
void ApplyProfile(std::string_view name, HeadlessRun& run);
// The player has taken the welcome gift and learnt the first skill, so that no tutorial starts. Saved.
void SkipTutorials();
