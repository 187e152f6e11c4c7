#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/panel_group.h"
#include "progression/passes/season_pass_content.h"

class ScrollView;

namespace SeasonPass {
namespace Creator {

// The season creator's page: one entry for each season that the season pass knows, in its order, filled again
// whenever it reads them anew. The entry last selected is marked, also after a refill.
class SeasonList final : public PanelGroup {
 public:
  SeasonList();

 private:
  void OnUpdate() override;
  void Fill();
  void Select(const Content& season);
  void MarkSelection();

  ScrollView& list_;
  std::vector<std::shared_ptr<const Content>> shown_;
  bool isFilled_ = false;
  // By key and id, which a refill keeps.
  std::optional<Content> selected_;
};

}  // namespace Creator
}  // namespace SeasonPass

// Puts the season creator in front of a main scene that has just been built.
void AddSeasonCreator(Node& root);
