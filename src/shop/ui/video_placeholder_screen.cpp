/*
 * Shows a placeholder video over the rest of the screen and reports how it ended. The platform's
 * videoPlaceholder calls Open, OnUpdate counts the time, and ShowProgress draws the bar, the
 * countdown and the hopping hero from it. The end of the time and the close button both go through
 * Close, which answers with Confirm or Cancel, and isPlaying_ keeps that to one answer for each
 * opening. Between videos the screen stays built but inactive.
 */
#include "shop/ui/video_placeholder_screen.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/random.h"
#include "core/time.h"
#include "platform/platform.h"
#include "shell/theme.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/progress/sliced_filler.h"
#include "shell/widgets/ribbon.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kWidth = 640;
constexpr float kCloseSize = 88;
constexpr float kStageHeight = 440;
constexpr float kHeroSize = 300;
constexpr float kBackdropAlpha = 0.94f;
// The hero hops twice a second and leans as it lands, as the figures of the menu do.
constexpr float kHopsPerSecond = 2;
constexpr float kHopHeight = 18;
constexpr float kSquash = 0.06f;

constexpr std::array kHeroes{"heroes/queen",   "heroes/king",   "heroes/exploder", "heroes/druid",  "heroes/werewolf",
                             "heroes/berserk", "heroes/viking", "heroes/shaman",   "heroes/bandit", "heroes/genie"};

}  // namespace

VideoPlaceholderScreen::VideoPlaceholderScreen() {
  name = "ad_video";
  // The backdrop takes the touches beside the panel, so that they don't reach what lies below.
  Add<ColorBox>(At::Fill(), Theme::kDim.WithAlpha(kBackdropAlpha)).blocksPointer = true;

  auto& frame = Add(At::Center(kWidth, kAuto));
  auto& panel = frame.Add<Image>(At::Center(kFill, kAuto), "ui/panel");
  panel.SetPadding({Theme::kPanelPadding, 76, Theme::kPanelPadding, Theme::kPanelPadding + 8});
  auto& column = panel.Add<Column>(At::Top(kFill, kAuto), 20);

  auto& stage = column.Add<Image>(At::Size(kFill, kStageHeight).Named("stage"), "ui/well");
  stage.clipsChildren = true;
  stage.Add<Sunburst>(At::Center(kStageHeight * 1.4f, kStageHeight * 1.4f));
  hero_ = &stage.Add<Image>(At::Center(kHeroSize, kHeroSize).Named("hero"), kHeroes[0]);

  column.Add<LocalizedText>(At::Size(kFill, kAuto).Margin({8, 4}).Named("hint"), "Video_Watch_To_End_Key",
                            Theme::kMessage);
  bar_ = &column.Add<SlicedFiller>(At::Size(kFill, 56).Named("progress"), "ui/bar_fill_green");
  countdown_ = &bar_->Add<Label>(At::Fill().Named("countdown"), "", Theme::kHeading);

  frame.Add<Ribbon>(At::Top(kWidth - 2 * kCloseSize, Ribbon::kHeight).Offset(0, -Ribbon::kHeight / 2),
                    "Video_Title_Key");
  // A plain button, since a video may play over a match.
  frame
      .Add<PlainIconButton>(At::TopRight(kCloseSize, kCloseSize).Offset(12, -kCloseSize / 2).Named("close"),
                            Theme::kCloseButton, "icons/close")
      .OnClick.Connect(*this, [this] { Close(false); });

  SetActive(false);
  Platform::Instance->videoPlaceholder.OnOpened.Connect(*this, &VideoPlaceholderScreen::Open);
}

VideoPlaceholderScreen::~VideoPlaceholderScreen() {
  // Answers directly, since there is no screen left to hide. The platform may already be gone when
  // the game shuts down.
  if (isPlaying_ && Platform::Instance) Platform::Instance->videoPlaceholder.Cancel();
}

void VideoPlaceholderScreen::Open(const VideoPlaceholder& video) {
  seconds_ = video.seconds;
  elapsed_ = 0;
  isPlaying_ = true;
  hero_->SetPicture(Random::Looks().Pick(kHeroes));
  BringToFront();
  SetActive(true);
  // Drawn at once, so that the first frame doesn't show the bar where the last video left it.
  ShowProgress();
}

void VideoPlaceholderScreen::Close(bool isWatched) {
  if (!isPlaying_) return;
  // Cleared before the answer, because whoever receives it may open the next video right away, and
  // clearing it afterwards would stop that one.
  isPlaying_ = false;
  SetActive(false);
  isWatched ? Platform::Instance->videoPlaceholder.Confirm() : Platform::Instance->videoPlaceholder.Cancel();
}

void VideoPlaceholderScreen::OnUpdate() {
  if (!isPlaying_) return;
  elapsed_ += Time::Delta();
  // Closing before the drawing keeps the bar from passing its end and the countdown from falling
  // below zero.
  if (elapsed_ >= seconds_) return Close(true);
  ShowProgress();
}

void VideoPlaceholderScreen::ShowProgress() {
  // A video of no length shows a full bar instead of dividing by zero. The countdown rounds up, so
  // 14.2 seconds left read as 15 and the last second as 1.
  bar_->SetFillAmount(seconds_ > 0 ? elapsed_ / seconds_ : 1);
  countdown_->SetNumber(static_cast<long long>(std::ceil(seconds_ - elapsed_)));
  // The phase runs from 0 to 1 in each hop. At 0.25 seconds it is 0.5 and the lift 1: the hero is
  // 18 up at its true size. At 0.5 seconds it is 0 again: the hero is down, 1.06 wide and 0.94
  // high.
  const float phase = std::fmod(elapsed_ * kHopsPerSecond, 1.0f);
  const float lift = std::sin(phase * std::numbers::pi_v<float>);
  hero_->SetLocalPosition({0, -kHopHeight * lift});
  hero_->SetLocalScale({1 + kSquash * (1 - lift), 1 - kSquash * (1 - lift)});
}
