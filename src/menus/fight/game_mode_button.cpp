/*
 * Maps each mode to its title and emblem, and builds the button that shows them next to a line of
 * extra information. The constructor lays out all the parts; afterwards SetBonusState and
 * SetAdditionalInfoData change what is shown. The emblem, the lines and the info row stay
 * reachable for derived buttons, which add to them.
 */
#include "menus/fight/game_mode_button.h"

#include "engine/particles/particles.h"
#include "shell/widgets/buttons.h"

namespace {

constexpr const char* kButtonSpriteWithBonus = Theme::kBuyButton;
constexpr float kCornerSize = 60;
constexpr float kInfoGap = 5;

// The side button and the mark of an active bonus share this place, as SetBonusState shows just
// one of them at a time.
Place InCorner() { return At::TopLeft(kCornerSize, kCornerSize).Offset(-8, -22); }

}  // namespace

std::string_view TitleKeyOf(GameModeType mode) {
  if (mode == GameModeType::PVP) return "Mode_PVP_Key";
  if (mode == GameModeType::PVE) return "Mode_PVE_Key";
  // Any mode not named above gets the equality caption, so a new mode would need its own line here
  // and in EmblemOf.
  return mode == GameModeType::ROGUE_LIKE ? "Mode_Rogue_Like_Key" : "Equality_Info_Caption_Key";
}

// The modes against monsters show one of them: co-op its goblins, the solo run one of its bosses.
Picture EmblemOf(GameModeType mode) {
  if (mode == GameModeType::PVP) return "icons/swords";
  if (mode == GameModeType::PVE) return "monsters/forest_normal";
  return mode == GameModeType::ROGUE_LIKE ? "bosses/icy" : "icons/equality";
}

// The text starts to the right of the emblem: with the default sizes the inset is 116 + 30 / 2 + 4
// = 135. The info row is created inside lines_, so lines_ has to stay declared before info_ in the
// class.
GameModeButton::GameModeButton(const Look& look)
    : CustomUIButton(look.face),
      emblem(
          Add<Image>(At::Left(look.emblemSize, look.emblemSize).Offset(look.titleSize / 2, -4), EmblemOf(look.mode))),
      lines_(Add<Column>(At::Fill({look.emblemSize + look.titleSize / 2 + 4, 8, 16, 18}), 0, Align::Center)),
      // A caption and its value, one space apart.
      info_(lines_.Add<Row>(At::Size(), kInfoGap)),
      _bonusButton(Add<IconButton>(InCorner().Named("bonus"), Theme::kBuyButton, "icons/video")),
      bonusMark_(Add<Image>(InCorner().Named("bonus_active"), "ui/round_button")),
      _buttonSpriteNormal(look.face) {
  // The info row was already added by the initializer list, so the title has to be moved in front
  // of it.
  lines_.Add<LocalizedText>(At::Size(), TitleKeyOf(look.mode), Theme::kOutlined.Sized(look.titleSize))
      .SetSiblingIndex(0);
  info_.Add<LocalizedText>(At::Size(), look.infoKey, Theme::kOutlined.Sized(look.infoSize));
  _additionalInfo = &info_.Add<Label>(At::Size().Named("info"), "", Theme::kValue.Sized(look.infoSize));

  _bonusButton.paint.cornerScale = 0.6f;
  _bonusButton.FindInChildren<Image>()->SetPlace(At::Center(42, 42).Offset(0, -3));
  bonusMark_.Add<Image>(At::Center(36, 36), "icons/up");
  bonusMark_.Add<Particles>("common/glitter", Particles::Playback::ByItself);
}

void GameModeButton::SetBonusState(bool bonusActive) {
  SetPicture(bonusActive ? kButtonSpriteWithBonus : _buttonSpriteNormal);
  _bonusButton.SetActive(!bonusActive);
  bonusMark_.SetActive(bonusActive);
}

void GameModeButton::SetAdditionalInfoData(std::string_view text) { _additionalInfo->SetText(text); }
