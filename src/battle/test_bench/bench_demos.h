#pragma once

#include "engine/ui/panel_group.h"

class AmeCollect;
class CoinCollect;
class Label;
class TAnimation_Monster;
class Widget;

// The bench's panel of two demos: an area that flies coins and crystals at each press, and a monster whose animation
// follows the held keys A, S, D and F.
class BenchDemos final : public PanelGroup {
 public:
  BenchDemos();

  void Open();
  void Hide();

  TAnimation_Monster& Monster() const { return *monster_; }

 private:
  void OnUpdate() override;

  CoinCollect* coins_ = nullptr;
  AmeCollect* crystals_ = nullptr;
  Widget* coinTarget_ = nullptr;
  Widget* crystalTarget_ = nullptr;
  Label* flags_ = nullptr;
  TAnimation_Monster* monster_ = nullptr;
};
