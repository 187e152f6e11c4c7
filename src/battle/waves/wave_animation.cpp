/*
 * Shows two banners over the field: a ribbon with the wave's number, and a larger scene for a
 * boss. The constructor builds both once and hides them; each announcement then puts its widgets
 * back to their starting state, tweens them in, waits, and tweens them out. AnnounceBoss reads the
 * controller's current boss, which has to be set by then.
 */
#include "battle/waves/wave_animation.h"

#include "battle/units/unit_templates.h"
#include "battle/waves/wave_controller.h"
#include "engine/render/raster_cache.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localization_manager.h"
#include "shell/sounds_manager.h"
#include "shell/theme.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr const char* kWaveBanner = "units/wave_banner";
constexpr const char* kBossBanner = "units/boss_banner";
// Both cross the river between the two boards.
constexpr float kAboveCenter = -70;

constexpr float kSlideTime = 0.8f;
constexpr float kFadeTime = 0.5f;
constexpr float kFadeInAt = 0.3f;
constexpr float kLeaveAt = 1.3f;

constexpr float kBossEntryTime = 0.35f;
constexpr float kBossExitTime = 0.25f;
constexpr float kBossLogoSize = 280;
constexpr float kBossLightSize = 640;
constexpr Color kBossLight = Color::Hex(0xff5a4a, 0.6f);
constexpr float kBossDim = 0.55f;

}  // namespace

WaveAnimation::WaveAnimation() {
  AddWaveBanner();
  AddBossBanner();
  // Hide touches both banners, so it comes after they are built.
  Hide();
}

void WaveAnimation::Preload() {
  for (const Picture banner : {kWaveBanner, kBossBanner}) RasterCache::Preload(banner, banner.Size());
  RasterCache::Preload("fx/rays", Vec2(kBossLightSize));
  // The light and logo sizes are the ones AddBossBanner lays out, so they need to change together.
  for (const BossTemplate& boss : UnitTemplates::Get().bosses) RasterCache::Preload(boss.BossLogo, Vec2(kBossLogoSize));
}

void WaveAnimation::AddWaveBanner() {
  waveBanner_ = &Add<Image>(At::Center(600, 132).Offset(0, kAboveCenter).Named("wave_banner"), kWaveBanner);
  text_ = &waveBanner_->Add<Label>(At::Center(400, 90).Offset(0, -4).Named("text"), "", Theme::kTitle.Sized(64));
}

void WaveAnimation::AddBossBanner() {
  bossBanner_ = &Add<Widget>(At::Fill().Named("boss_banner"));
  bossDim_ = &bossBanner_->Add<ColorBox>(At::Fill(), Theme::kDim.WithAlpha(kBossDim));
  // A strip of no height, so the offsets below count from one line: the logo 110 above it and the
  // band 80 below.
  Widget& middle = bossBanner_->Add<Widget>(At::Center(Canvas::kSize.x, 0).Offset(0, kAboveCenter));
  bossLight_ = &middle.Add<Sunburst>(At::Center(kBossLightSize, kBossLightSize).Offset(0, -90), kBossLight);
  bossLogo_ = &middle.Add<Image>(At::Center(kBossLogoSize, kBossLogoSize).Offset(0, -110));
  bossBand_ = &middle.Add<Image>(At::Center(Canvas::kSize.x, 150).Offset(0, 80), kBossBanner);
  bossName_ = &bossBand_->Add<Label>(At::Center(500, 84).Named("name"), "", Theme::kTitle.Sized(60));
}

void WaveAnimation::Hide() {
  // Comes first, so that a waiting ShowWave or ShowBoss doesn't wake up and animate a hidden
  // banner.
  StopAllRoutines();
  waveBanner_->SetActive(false);
  BossAnnounceEnded();
}

void WaveAnimation::AnnounceWave(int wave) { Start(ShowWave(wave)); }

Routine WaveAnimation::ShowWave(int wave) {
  // One canvas width to the left. The exit uses the negated value, so the ribbon crosses from left
  // to right.
  const Vec2 startPosition(-Canvas::kSize.x, 0);
  // The end of an earlier exit hides the banner, which would cut short the new announcement if
  // that tween went on.
  Tween::StopAll(*waveBanner_);
  text_->SetText(fmt::format("{0} {1}", LocalizationManager::GetTranslate("Wave2_Key"), wave));
  // The ribbon comes and goes by sliding, opaque, for it crosses the wave's plaque, which must not show through it:
  // only its words fade.
  Tween::StopAll(*text_);
  text_->opacity = 0;
  waveBanner_->SetLocalPosition(startPosition);
  waveBanner_->SetActive(true);
  Tween::Move(*waveBanner_, {}, kSlideTime).With(Ease::OutQuart);
  Tween::Fade(*text_, 1, kFadeTime).Delayed(kFadeInAt);
  // The slide and the words both finish at 0.8 seconds, the words after 0.3 of delay and 0.5 of
  // fading, which leaves half a second to read them at rest.
  co_await Seconds(kLeaveAt);

  if (WaveController::IsItBossWaveCondition(wave - 2)) SoundsManager::PlayNextInGameMusic();
  Tween::Fade(*text_, 0, kFadeTime);
  Tween::Move(*waveBanner_, -startPosition, kSlideTime).With(Ease::InOutQuart).OnComplete([this] {
    waveBanner_->SetActive(false);
  });
}

void WaveAnimation::AnnounceBoss() {
  SoundsManager::PlayBossAppearanceSound();
  bossLogo_->SetPicture(WaveController::Boss->BossLogo);
  bossName_->SetText(WaveController::Boss->BossName());
  Start(ShowBoss());
}

Routine WaveAnimation::ShowBoss() {
  // Only the dimming and the light fade: the band and the boss come and go by their size, opaque, so that nothing
  // behind them shows through the band's words.
  bossBanner_->SetActive(true);
  // The last exit left the logo enlarged and transparent and the band flat, so every starting
  // value is set again.
  bossDim_->color = Theme::kDim.WithAlpha(0);
  bossLight_->opacity = 0;
  bossBand_->SetLocalScale({1, 0});
  bossLogo_->SetLocalScale({});
  bossLogo_->opacity = 1;
  bossName_->SetLocalPosition({Canvas::kSize.x, 0});
  // The parts come in one after another: dimming and light are done at 0.175 seconds, the logo
  // starts at about 0.117, and the name starts at 0.175 and settles at 0.525.
  Tween::Alpha(*bossDim_, kBossDim, kBossEntryTime / 2);
  Tween::Fade(*bossLight_, 1, kBossEntryTime / 2);
  Tween::Scale(*bossBand_, 1, kBossEntryTime).With(Ease::OutBack);
  Tween::Scale(*bossLogo_, 1, kBossEntryTime).With(Ease::OutBack).Delayed(kBossEntryTime / 3);
  Tween::Move(*bossName_, {}, kBossEntryTime).With(Ease::OutBack).Delayed(kBossEntryTime / 2);
  // The exit is taken out of the whole duration: of 2 seconds, 1.75 pass here and 0.25 in leaving.
  // A shorter BossAnnounceDuration cuts into the entry.
  co_await Seconds(BossAnnounceDuration - kBossExitTime);

  Tween::Scale(*bossLogo_, 1.3f, kBossExitTime).With(Ease::InQuad);
  Tween::Fade(*bossLogo_, 0, kBossExitTime);
  Tween::Scale(*bossBand_, Vec2(1, 0), kBossExitTime).With(Ease::InBack);
  Tween::Fade(*bossLight_, 0, kBossExitTime);
  // All the exit tweens last equally long, so waiting for this one is enough before the banner is
  // switched off.
  co_await Tween::Alpha(*bossDim_, 0, kBossExitTime);
  BossAnnounceEnded();
}

void WaveAnimation::BossAnnounceEnded() { bossBanner_->SetActive(false); }
