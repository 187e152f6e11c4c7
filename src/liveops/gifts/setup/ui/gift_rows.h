#pragma once

#include "core/signal.h"
#include "engine/ui/image.h"
#include "liveops/gifts/rewards_player.h"

class Label;

namespace PlayerRewards::Rows {

// One gift of a list: its key, caption key, oldest build, dates and, for a personal gift, whether it was taken; with
// marks for a gift made here since the read, one that runs now and one that has ended. A click on it selects it.
class Reward final : public Image {
 public:
  static constexpr float kHeight = 156;

  Reward();

  void SetData(PlayerRewards::Reward* gift, bool isNewGift, bool showTaken);
  void UpdateInfo();
  void SetSelected(bool isSelected);

  void Select() { OnSelectClicked.Raise(*this); }
  void Delete() { OnDeleteClicked.Raise(*this); }

  Signal<Reward&> OnSelectClicked;
  Signal<Reward&> OnDeleteClicked;

  // Owned by the tool's data, which may move it: `Id` finds it again.
  PlayerRewards::Reward* Data = nullptr;
  std::string Id;

 private:
  Image& _selectedPanel;
  Label& _id;
  Label& _caption;
  Label& _requiredVersion;
  Label& _taken;
  Label& _start;
  Label& _end;
  Image& _new;
  Image& _ongoing;
  Image& _ended;
  bool isNew = false;
};

// One player of the list: the name and the user id.
class Player final : public Image {
 public:
  static constexpr float kHeight = 52;

  Player();

  void SetData(PlayerRewards::Player& player);
  void SetSelected(bool isSelected);
  void Select() { OnSelectClicked.Raise(*this); }

  Signal<Player&> OnSelectClicked;

  PlayerRewards::Player* PlayerData = nullptr;

 private:
  Image& _selectedPanel;
  Label& _name;
  Label& _id;
};

}  // namespace PlayerRewards::Rows
