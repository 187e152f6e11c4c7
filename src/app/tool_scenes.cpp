#include "app/tool_scenes.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "app/main_scene.h"
#include "battle/test_bench/test_bench_scene.h"
#include "liveops/gifts/setup/ui/gifts_tools_scene.h"
#include "liveops/setup/ui/events_setup_scene.h"
#include "progression/passes/creator/season_list.h"

namespace {

struct Tool {
  std::string_view name;
  void (*build)(Node& root);
};

// The live events' templates, with their bands and decks, and the boards of their events.
void BuildEventsSetup(Node& root) { EventsSetup::BuildScene(root); }

// Gifts to one player, found by their id.
void BuildPlayerGifts(Node& root) { PlayerRewards::BuildPlayersScene(root); }

// Gifts to every player, and the attendance bonus.
void BuildGlobalGifts(Node& root) { PlayerRewards::BuildGlobalScene(root); }

// The seasons of the season pass, as a list.
void BuildSeasonCreator(Node& root) {
  BuildMainScene(root);
  AddSeasonCreator(root);
}

// The game, with the panels that start hand-made matches and hand out resources.
void BuildTestBench(Node& root) {
  BuildMainScene(root);
  AddTestBench(root);
}

constexpr std::array kTools = {
    Tool{"events", BuildEventsSetup},    Tool{"player-gifts", BuildPlayerGifts}, Tool{"global-gifts", BuildGlobalGifts},
    Tool{"seasons", BuildSeasonCreator}, Tool{"test-bench", BuildTestBench},
};

}  // namespace

std::vector<std::string> ToolNames() {
  std::vector<std::string> names;
  names.reserve(kTools.size());
  for (const Tool& tool : kTools) names.emplace_back(tool.name);
  return names;
}

Scene::Builder ToolSceneBuilder(std::string_view name) {
  for (const Tool& tool : kTools) {
    if (tool.name == name) return tool.build;
  }
  throw std::invalid_argument(fmt::format("There is no tool {}", name));
}
