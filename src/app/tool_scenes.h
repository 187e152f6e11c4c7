#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

// The operators' tools and the developers' bench. The game never opens them: `mergehold --tool NAME` does, in place
// of the game, on the same backend file as a running game.
std::vector<std::string> ToolNames();
// Throws for a name that is not among them.
Scene::Builder ToolSceneBuilder(std::string_view name);
