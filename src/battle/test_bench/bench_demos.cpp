/*
 * Builds the two demos in code, side by side in one bench panel, and defines their animation clips
 * as keyed tracks. The constructor makes the widgets first, then the clips that move them, then
 * attaches the component that drives each demo. The panel starts hidden, and `Open` aims the
 * flying coins and crystals before it shows it. While it is open, each update copies the monster's
 * flags into the label.
 */
#include "battle/test_bench/bench_demos.h"

#include <algorithm>

#include "battle/test_bench/bench_panel.h"
#include "battle/test_bench/t_animation_monster.h"
#include "battle/test_bench/triger.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/currency/coin_collect.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace {

constexpr float kPanelWidth = 680;
constexpr float kWellHeight = 480;
constexpr float kCaptionHeight = 64;
// Enough for a few quick presses in a row, each of which flies all of its coins and crystals.
constexpr int kPressesInTheAir = 5;

constexpr Color kHitTint = Color::Hex(0xff7a7a);
constexpr float kFlashStrength = 0.7f;
constexpr float kFlashTime = 0.12f;

// The purse bounces and its glow flares as the coins leave it.
void AddCollectClip(Animator& animator, Node& purse, Node& glow) {
  // Every track ends on the value that it starts with, so the clip can be played again without a
  // jump. The glow's 0.35 is also the opacity that the constructor gives it at rest.
  animator.AddClip(Triger::kCollectTrigger, 0.5f)
      .Scale(purse, {{0, 1}, {0.1f, 1.22f, Ease::OutQuad}, {0.5f, 1, Ease::OutBack}})
      .Rotation(purse, {{0, 0}, {0.08f, -9}, {0.22f, 7}, {0.36f, -3}, {0.5f, 0}})
      .Opacity(glow, {{0, 0.35f}, {0.1f, 1}, {0.5f, 0.35f}});
}

// The monster's own states: it sways at rest, strides, lunges, flinches red and bursts as it dies. Each clip sets every
// track that another one moves, so that no pose is left over from the state before.
void AddMonsterClips(Animator& animator, Image& figure) {
  // A hit flashes it white for a moment.
  const auto flash = [&figure](float strength, float seconds) {
    // The flash fades in a straight line and then stays at 0. With strength 0.7 over 0.12 seconds
    // it is 0.35 at 0.06 seconds, and 0 from 0.12 on.
    return [&figure, strength, seconds](float time) {
      figure.paint.flash = strength * std::clamp(1 - time / seconds, 0.0f, 1.0f);
    };
  };
  // The common start of the clips that show the monster unhurt: white tint, full opacity and a
  // flash of strength 0. These undo what `Hit` and `Die` leave behind, even when those are cut
  // short.
  const auto rest = [&](std::string state, float seconds) -> Clip& {
    return animator.AddClip(std::move(state), seconds)
        .Tint(figure, {{0, Color::White()}})
        .Opacity(figure, {{0, 1}})
        .Track(flash(0, 1));
  };
  // The first and last keys of each track are equal, here and in `Walk` and `Attack`, so the loop
  // has no visible seam.
  rest("Idle", 2.4f)
      .Position(figure, {{0, {0, 0}}})
      .Rotation(figure, {{0, 0}, {0.6f, 5}, {1.8f, -5}, {2.4f, 0}})
      .Stretch(figure, {{0, {1, 1}}, {1.2f, {1.03f, 0.97f}}, {2.4f, {1, 1}}})
      .Loop();
  // One loop is two steps. The figure touches the ground at 0, 0.3 and 0.6 seconds, squashed and
  // leaning to alternate sides, and is highest and stretched at 0.15 and 0.45. Negative y is up.
  rest("Walk", 0.6f)
      .Position(figure, {{0, {0, 0}},
                         {0.15f, {0, -22}, Ease::OutQuad},
                         {0.3f, {0, 0}, Ease::InQuad},
                         {0.45f, {0, -22}, Ease::OutQuad},
                         {0.6f, {0, 0}, Ease::InQuad}})
      .Rotation(figure, {{0, -6}, {0.3f, 6}, {0.6f, -6}})
      .Stretch(figure, {{0, {1.08f, 0.92f}},
                        {0.15f, {0.96f, 1.04f}},
                        {0.3f, {1.08f, 0.92f}},
                        {0.45f, {0.96f, 1.04f}},
                        {0.6f, {1.08f, 0.92f}}})
      .Loop();
  // It draws back 18 units in a quarter of a second, then covers 64 units in 0.13 seconds, from
  // -18 to 46, which makes the lunge look sudden. The rest of the clip brings it back.
  rest("Attack", 0.7f)
      .Position(figure, {{0, {0, 0}},
                         {0.25f, {-18, 0}, Ease::OutQuad},
                         {0.38f, {46, -6}, Ease::InQuad},
                         {0.7f, {0, 0}, Ease::OutQuad}})
      .Rotation(figure, {{0, 0}, {0.25f, -10}, {0.38f, 14}, {0.7f, 0}})
      .Stretch(figure, {{0, {1, 1}}, {0.25f, {0.92f, 1.08f}}, {0.38f, {1.15f, 0.9f}}, {0.7f, {1, 1}}})
      .Loop();
  // Does not build on `rest`, because it needs its own tint and flash. The pose is back to normal
  // at 0.3 seconds, which leaves 0.15 seconds of rest before the loop flinches again.
  animator.AddClip("Hit", 0.45f)
      .Opacity(figure, {{0, 1}})
      .Track(flash(kFlashStrength, kFlashTime))
      .Tint(figure, {{0, kHitTint}, {0.3f, Color::White()}})
      .Position(figure, {{0, {-16, 0}, Ease::OutQuad}, {0.3f, {0, 0}}})
      .Rotation(figure, {{0, -8}, {0.3f, 0}})
      .Stretch(figure, {{0, {1.12f, 0.88f}}, {0.18f, {1, 1}, Ease::InOutQuad}})
      .Loop();
  // Not looped: the figure has faded out by 0.4 seconds and stays invisible until another state
  // sets the opacity back to 1.
  animator.AddClip("Die", 0.9f)
      .Track(flash(1, 0.4f))
      .Tint(figure, {{0, kHitTint}, {0.2f, Color::White()}})
      .Position(figure, {{0, {0, 0}}})
      .Rotation(figure, {{0, 0}, {0.4f, -20}})
      .Stretch(figure, {{0, {1, 1}}, {0.4f, {1.35f, 1.2f}, Ease::OutQuad}})
      .Opacity(figure, {{0, 1}, {0.25f, 1}, {0.4f, 0}});
}

Image& AddWell(Widget& parent, std::string name, std::string_view captionKey) {
  auto& well = parent.Add<Image>(At::Size(kFill, kWellHeight).Named(std::move(name)), "ui/well");
  well.Add<LocalizedText>(At::Bottom(kFill, kCaptionHeight).Margin({16, 0, 16, 10}), captionKey,
                          Theme::kBody.Colored(Theme::kLabelColor));
  return well;
}

}  // namespace

BenchDemos::BenchDemos() {
  Column& form = AddBenchPanel(*this, "Bench_Demos_Key", kPanelWidth);
  auto& row = form.Add<Row>(At::Size(kFill, kWellHeight), Theme::kGap);

  Image& area = AddWell(row, "collect_area", "Bench_Demo_Collect_Key");
  area.blocksPointer = true;
  auto& targets = area.Add<Row>(At::Top(kAuto, 56).Offset(0, 18), 40);
  coinTarget_ = &targets.Add<Image>(At::Size(56, 56).Named("coin_target"), "icons/coin");
  crystalTarget_ = &targets.Add<Image>(At::Size(56, 56).Named("crystal_target"), "icons/crystal");
  auto& glow = area.Add<Image>(At::Center(260, 260).Offset(0, 0), "fx/glow", Color::Hex(0xffd35c));
  // Has to match the first and last glow keys of the collect clip, or the glow would jump when the
  // clip starts.
  glow.opacity = 0.35f;
  auto& purse = area.Add<Image>(At::Center(150, 150).Named("purse"), "icons/money_box");
  // The zero vector only stands in until `Open` sets the real target. The last argument leaves
  // room for five presses' worth of coins at once: at 10 coins a press it would be 50.
  coins_ = &area.Add<CoinCollect>(At::Center(1, 1), Vec2(), kPressesInTheAir * Triger::kCoins);
  crystals_ = &area.Add<AmeCollect>(At::Center(1, 1), Vec2(), kPressesInTheAir * Triger::kCrystals);
  AddCollectClip(area.Attach<Animator>(), purse, glow);
  area.Attach<Triger>();

  Image& stage = AddWell(row, "monster_area", "Bench_Demo_Monster_Key");
  flags_ = &stage.Add<Label>(At::Top(kFill, 40).Offset(0, 18).Named("monster_flags"), "",
                             Theme::kValue.Sized(24).Colored(Theme::kValueColor));
  // The shadow belongs to the stage and not to the monster's widget, so it stays on the ground
  // while the figure hops and lunges.
  stage.Add<Image>(At::Center(180, 50).Offset(0, 90), "fx/shadow", Theme::kInk.WithAlpha(0.35f));
  auto& body = stage.Add<Widget>(At::Center(200, 200).Named("monster"));
  // The clips move this inner picture, while the widget that carries the animator keeps its place.
  auto& figure = body.Add<Image>(At::Fill(), "monsters/forest_normal");
  AddMonsterClips(body.Attach<Animator>(), figure);
  monster_ = &body.Attach<TAnimation_Monster>();
  SetShown(false);
}

void BenchDemos::Open() {
  // The coins fly to the counters, wherever the layout has put them.
  coins_->SetTarget(coinTarget_->CanvasRect().Center());
  // Both targets are measured again at every opening, so a layout that changed in between is taken
  // into account.
  crystals_->SetTarget(crystalTarget_->CanvasRect().Center());
  SetShown(true);
}

void BenchDemos::Hide() { SetShown(false); }

void BenchDemos::OnUpdate() {
  // Skipped while the group takes no input, so a closed panel does not keep rewriting its label.
  if (catchesInput) flags_->SetText(monster_->FlagsOn());
}
