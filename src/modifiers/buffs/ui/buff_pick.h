#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "modifiers/buffs/buffs_data.h"
#include "shell/widgets/custom_ui_button.h"
#include "shell/widgets/localized_text.h"

namespace BuffSystem {

// One buff of an offer: a wide card that says what it does.
class BuffPick final : public CustomUIButton {
 public:
  // The cards of an offer slide in one after another, by their place in it.
  explicit BuffPick(int place);

  void SetData(const BuffsData& data, BuffType buff);

  BuffType Buff = BuffType::ACCUMULATION;

 private:
  Animator& animator_ = Attach<Animator>();
  Image* logo_;
  LocalizedText* name_;
  LocalizedText* description_;
};

// One owned buff: its medallion over its name.
class PickedBuff final : public Column {
 public:
  explicit PickedBuff(const BuffsData::BuffInfo& buff);
};

}  // namespace BuffSystem
