/*
 * Draws one buff in two forms: the clickable card of an offer and the small medallion of the owned
 * page. An offer card is built once, with its animation timed by its place, and SetData then gives
 * it a new kind for each offer and replays the opening.
 */
#include "modifiers/buffs/ui/buff_pick.h"

#include "shell/theme.h"
#include "shell/widgets/sunburst.h"

namespace BuffSystem {
namespace {

constexpr const char* kOpenState = "buff_solo_animation_open";
constexpr float kOpenTime = 0.35f;
constexpr float kStagger = 0.1f;

}  // namespace

BuffPick::BuffPick(int place) : CustomUIButton(Theme::kSpecialButton) {
  auto& row = Add<Row>(At::Fill({14, 12, 18, 22}), Theme::kGap);
  auto& emblem = row.Add(At::Size(136, 136));
  emblem.Add<Sunburst>(At::Center(176, 176), Color::White().WithAlpha(0.7f));
  logo_ = &emblem.Add<Image>(At::Fill());

  auto& texts = row.Add<Column>(At::Fill(), 4);
  name_ = &texts.Add<LocalizedText>(At::Size(kFill, 44).Named("name"), "", Theme::kValue.Sized(34).Left());
  auto& plate = texts.Add<Image>(At::Fill(), "ui/rounded", Theme::kInk.WithAlpha(0.5f));
  description_ = &plate.Add<LocalizedText>(At::Fill({14, 6}), "", Theme::kBody.Sized(24).Left());

  // The first card moves from 0.1 to 0.45 s and the third from 0.3 to 0.65 s. Each is fully opaque
  // halfway through its slide.
  const float begin = kStagger * static_cast<float>(place + 1);
  const float end = begin + kOpenTime;
  animator_.AddClip(kOpenState, end)
      .Position(*this, {{begin, {140, 0}}, {end, {}, Ease::OutBack}})
      .Opacity(*this, {{begin, 0}, {end - kOpenTime / 2, 1}})
      .Scale(emblem, {{begin, 0}, {end, 1, Ease::OutBack}});
}

void BuffPick::SetData(const BuffsData& data, BuffType buff) {
  const BuffsData::BuffInfo& info = data.InfoOf(buff);
  const auto [first, second, third] = data.FiguresOf(buff);
  Buff = buff;
  logo_->SetPicture(info.Logo);
  name_->Localize(info.NameKey);
  // All three figures are passed for every kind; those that the kind does not use are 0.
  description_->Localize(info.DescriptionKey, first, second, third);
  // A picked card was hidden, so it is shown again before its clip starts.
  SetActive(true);
  animator_.Play(kOpenState);
}

PickedBuff::PickedBuff(const BuffsData::BuffInfo& buff) {
  name = EnumName(buff.Type);
  auto& stage = Add(At::Size(96, 96));
  stage.Add<Sunburst>(At::Center(136, 136));
  stage.Add<Image>(At::Fill(), buff.Logo);
  Add<LocalizedText>(At::Fill(), buff.NameKey, Theme::kCaption.Wrapped().Top());
}

}  // namespace BuffSystem
