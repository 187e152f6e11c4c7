#pragma once

#include <memory>
#include <vector>

#include "engine/ui/panel_group.h"

class ScrollView;

namespace SeasonPass {
struct Content;

namespace Creator {

// The season creator's page: one entry for each season that the season pass knows, in its order, filled again
// whenever it reads them anew.
class SeasonList final : public PanelGroup {
 public:
  SeasonList();

 private:
  void OnUpdate() override;
  void Fill();

  ScrollView& list_;
  std::vector<std::shared_ptr<const Content>> shown_;
  bool isFilled_ = false;
};

}  // namespace Creator
}  // namespace SeasonPass

// Puts the season creator in front of a main scene that has just been built.
void AddSeasonCreator(Node& root);
