/*
 * Builds one timed clip that opens a band, spins four boss panels round a reel, lights up the
 * picked one and closes again. The constructor lays the whole clip out once. Play only swaps
 * pictures and name, then starts it, and the clip calls PoseReel with its current time to place
 * the panels. OnEnded is raised by the clip's last event, so whoever listens is told at 2.4
 * seconds.
 */
#include "battle/ui/boss_reveal.h"

#include "battle/ui/match_intro.h"
#include "battle/units/unit_templates.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "shell/widgets/ribbon.h"
#include "shell/widgets/sunburst.h"

namespace Interface {

namespace {

constexpr const char* kState = "BossGeneration";

constexpr float kPanelSize = 260;
constexpr float kPanelPitch = 235;
constexpr float kPanelsPassing = 9;
// A panel beside the middle one, and the picked one once it has stepped forward.
constexpr float kSideScale = 0.6f;
constexpr float kPickedScale = 1.15f;
constexpr Color kSideShade = Color::Hex(0x8878c0);
constexpr Color kLight = Color::Hex(0xff6b5e);

// In seconds.
constexpr float kOpened = 0.25f;
constexpr float kStopped = 1.3f;
constexpr float kNamed = 1.55f;
constexpr float kClosing = 2.2f;

float Progress(float seconds, float from, float to) { return std::clamp((seconds - from) / (to - from), 0.0f, 1.0f); }

}  // namespace

BossReveal::BossReveal() : animator_(Attach<Animator>()), _bossBackground(Add<ColorBox>(At::Fill(), MatchIntro::kDim)) {
  ::Clip& clip = animator_.AddClip(kState, kDuration);
  clip.Opacity(_bossBackground, {{0, 0}, {kOpened, 1}, {kClosing, 1}, {kDuration, 0}});

  auto& band = Add<Image>(At::Center(800, 340).Offset(0, -60), "hud/plate_night");
  // Only the height is stretched: the band unfolds from a flat line and folds back during the last
  // 0.2 seconds, in step with the background's fade.
  clip.Stretch(band, {{0, {1, 0}}, {kOpened, {1, 1}, Ease::OutBack}, {kClosing, {1, 1}}, {kDuration, {1, 0}}});
  AddReel(clip, band);
  band.Add<Ribbon>(At::Top(480, Ribbon::kHeight).Offset(0, -62), "Next_Boss_Key");
  bossName_ = &band.Add<Label>(At::Bottom(640, 70).Offset(0, 84).Named("boss_name"), "", Theme::kValue.Sized(54));
  clip.Scale(*bossName_, {{kStopped, 0}, {kNamed, 1, Ease::OutBack}});
  clip.Event(kDuration, [this] { OnEnded.Raise(); });
  SetActive(false);
}

void BossReveal::AddReel(::Clip& clip, Widget& band) {
  auto& light = band.Add<Sunburst>(At::Center(400, 400), kLight);
  light.Add<Image>(At::Fill(), "fx/glow", kLight);
  clip.Opacity(light, {{kStopped, 0.3f}, {kNamed, 1}});
  for (Image*& panel : _bossGenerationPanels) panel = &band.Add<Image>(At::Center(kPanelSize, kPanelSize));
  clip.Track([this](float seconds) { PoseReel(seconds); });

  auto& flash = band.Add<Particles>("common/pop");
  flash.SetLocalScale(Vec2(3.5f));
  // The capture refers to the particles node itself, so the callback stays valid after this method
  // returns for as long as that node lives.
  clip.Event(kStopped, [&flash] { flash.Play(); });
}

void BossReveal::PoseReel(float seconds) {
  const auto count = static_cast<float>(_bossGenerationPanels.size());
  // Counts down from 9 to 0 as the reel slows. It has to end at 0, because only then does the
  // fourth slot, 4 + 0, wrap to place 0, the middle. The other slots 1, 2 and 3 then stand at 1, 2
  // and -1, which is 235, 470 and -235 sideways.
  const float stillToPass = kPanelsPassing * (1 - Eased(Ease::OutQuad, Progress(seconds, 0, kStopped)));
  const float reveal = Progress(seconds, kStopped, kNamed);
  float slot = 1;
  for (Image* panel : _bossGenerationPanels) {
    // In panels from the middle, round the reel.
    const float place = std::remainder(slot++ + stillToPass, count);
    // Scale and shade blend only within one pitch of the middle. Farther out the distance stays 1
    // and a panel keeps its side look.
    const float distance = std::min(std::abs(place), 1.0f);
    const bool isPicked = panel == _bossGenerationPanels.back();
    const float middleScale = isPicked ? std::lerp(1.0f, kPickedScale, Eased(Ease::OutBack, reveal)) : 1;
    panel->SetLocalPosition({place * kPanelPitch, panel->LocalPosition().y});
    panel->SetLocalScale(Vec2(std::lerp(middleScale, kSideScale, distance)));
    panel->color = Lerp(Color::White(), kSideShade, distance);
    // While the picked panel grows to 1.15, the others fade to half opacity.
    panel->opacity = isPicked ? 1 : 1 - reveal / 2;
  }
}

void BossReveal::Play(const BossTemplate& picked, std::span<const BossTemplate* const> others) {
  // The loop stops one short of the end, since the last panel is kept for the picked boss.
  // PoseReel relies on that place.
  for (std::size_t i = 0; i + 1 < _bossGenerationPanels.size(); ++i) {
    _bossGenerationPanels[i]->SetPicture(others[i]->BossPanel);
  }
  _bossGenerationPanels.back()->SetPicture(picked.BossPanel);
  bossName_->SetText(picked.BossName());
  SetActive(true);
  animator_.Play(kState);
}

}  // namespace Interface
