// What the operators put in the backend, read as the game and its tools read it: JSON laid out as the backend's tree,
// whose "events_templates", "events_current", "events_players", "global_rewards" and "season_pass" are read child by
// child with the game's typed readers. A reader may refuse a child with `std::invalid_argument`, as the game expects;
// anything else it throws, and any crash, is a finding. What the rules take on trust must hold of what was read.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/clock.h"
#include "core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "fuzz/small_stack.h"
#include "gamedata/definitions.h"
#include "liveops/events/event_nodes.h"
#include "liveops/gifts/reward.h"
#include "liveops/setup/template.h"
#include "platform/database/database_value.h"
#include "progression/passes/season_pass_content.h"

namespace {

// A refusal is the reader's answer to a malformed child; the game logs it and leaves the child out.
template <class Read>
void Refusing(Read read) {
  try {
    read();
  } catch (const std::invalid_argument&) {
  }
}

template <class List, class Key>
void RequireSorted(const List& list, Key key) {
  if (!std::ranges::is_sorted(list, {}, key)) std::abort();
}

EventNodes::TemplateIndex ReadTemplates(const DatabaseValue& node) {
  std::vector<std::shared_ptr<EventTemplate>> templates;
  for (const auto& [id, child] : node.Children()) {
    Refusing([&] {
      templates.push_back(EventNodes::ReadTemplate(id, child));
      RequireSorted(templates.back()->Rewards, &EventTemplate::Reward::Place);
    });
    // The events setup tool reads the same node with what it edits besides.
    Refusing([&] {
      const auto edited = EventsSetup::Template::Read(id, child);
      RequireSorted(edited->Rewards, [](const auto& reward) { return reward->Place; });
    });
  }
  return EventNodes::IndexById(templates);
}

void ReadEvents(const DatabaseValue& node, const EventNodes::TemplateIndex& templates) {
  for (const auto& [id, child] : node.Children()) {
    Refusing([&] { (void)EventNodes::ReadEvent(id, child, templates); });
  }
}

// "events_players/<event id>/players/<user id>": each row as a board's row and as the player's own.
void ReadRows(const DatabaseValue& node) {
  for (const auto& [event, players] : node.Children()) {
    for (const auto& [id, row] : players["players"].Children()) {
      (void)EventNodes::ReadBoardRow(id, row);
      Refusing([&] { (void)EventNodes::ReadOwnRow(id, row); });
    }
  }
}

void ReadGifts(const DatabaseValue& node) {
  constexpr int kBuild = 1;
  for (const auto& [key, child] : node.Children()) {
    Refusing([&] {
      for (const std::optional<int> build : {std::optional<int>(kBuild), std::optional<int>()}) {
        const auto gift = PlayerRewards::Reward::Read(key, child, build);
        if (!gift) continue;
        const int rune = gift->RewardContent.RawRuneId;
        if (rune < 1 || rune > PlayerRewards::Reward::Content::kRuneNumbers) std::abort();
      }
    });
  }
}

void ReadSeasons(const DatabaseValue& node) {
  using SeasonPass::Content;
  for (const Content& season : Content::ParseSeasons(node)) {
    RequireSorted(season.Levels, &Content::LevelData::Level);
    for (const Content::LevelData& level : season.Levels) {
      for (const auto* reward : {&level.FreeReward, &level.VipReward}) {
        if (reward->RawRuneId < 1 || reward->RawRuneId > Content::LevelData::Reward::kRuneNumbers) std::abort();
      }
    }
    (void)season.GetLevelStars(season.LevelsCount() + 1);
    (void)season.Ongoing();
  }
}

int ReadOneInput(const std::uint8_t* data, std::size_t size) {
  const LogCapture quiet;  // The readers log what they leave out.
  DatabaseValue tree;
  try {
    tree = DatabaseValue::FromJson({reinterpret_cast<const char*>(data), size});
  } catch (const std::invalid_argument&) {
    return 0;
  }
  ReadEvents(tree["events_current"], ReadTemplates(tree["events_templates"]));
  ReadRows(tree["events_players"]);
  ReadGifts(tree["global_rewards"]);
  ReadSeasons(tree["season_pass"]);
  return 0;
}

}  // namespace

// The readers build the game's own cards and heroes, and read the clock.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const SimulatedClock clock(*DateTime::Parse("2027-01-15T12:00:00"));
  static Engine engine;
  Scene::Instance->Root().Attach<Definitions>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OnSmallStack([&] { ReadOneInput(data, size); });
  return 0;
}
