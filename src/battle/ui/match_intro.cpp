/*
 * Builds the whole title card and its one clip in the constructor, and fills in names and pictures
 * only when Play is called. Play writes the participants and starts the clip; ShowHighlights and
 * Hide then switch the highlights of the names on and off. The opponent's banner is made only for
 * PVP and PVE, and elsewhere its null nickname tells the other methods that there is nobody to
 * show.
 */
#include "battle/ui/match_intro.h"

#include "battle/game.h"
#include "battle/player.h"
#include "battle/ui/match_facts.h"
#include "battle/ui/player_name.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "gamedata/player_data.h"
#include "menus/fight/game_mode_button.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/widgets/sunburst.h"

namespace Interface {

namespace {

constexpr const char* kState = "Intro";

constexpr Vec2 kBannerSize{800, 170};
constexpr float kBannerTilt = -5;
// Along the tilt.
constexpr Vec2 kBannerTravel{900, -79};
constexpr float kHeroSize = 250;
constexpr float kEmblemSize = 190;
// From the middle of the screen.
constexpr float kMiddle = -60;
constexpr float kBannerDistance = 190;

// In seconds.
constexpr float kArrival = 0.35f;
constexpr float kClash = 0.5f;
constexpr float kLeaving = 1.45f;
constexpr float kGone = 1.7f;

}  // namespace

MatchIntro::MatchIntro(GameModeType mode) : animator_(Attach<Animator>()) {
  ::Clip& clip = animator_.AddClip(kState, kDuration);
  clip.Opacity(Add<ColorBox>(At::Fill(), kDim), {{0, 0}, {kArrival, 1}});

  const bool isDuel = mode == GameModeType::PVP;
  const bool hasCompany = isDuel || mode == GameModeType::PVE;
  if (hasCompany) {
    opponent_ = AddBanner(clip, isDuel ? "hud/plate_red" : "hud/plate_green", 1, kMiddle - kBannerDistance);
  }
  // A lone banner moves by 95, from 130 to 35, and the emblem from -60 to -155. The two then lie
  // evenly around -60, where the full card has its emblem.
  const float lift = hasCompany ? 0 : kBannerDistance / 2;
  player_ = AddBanner(clip, "hud/plate_blue", -1, kMiddle + kBannerDistance - lift);
  AddEmblem(clip, mode, kMiddle - lift);
  SetActive(false);
}

MatchIntro::Banner MatchIntro::AddBanner(::Clip& clip, Picture cloth, float side, float y) {
  auto& band = Add<Image>(At::Center(kBannerSize.x, kBannerSize.y).Offset(0, y), cloth);
  band.SetLocalRotation(kBannerTilt);
  // For a side of -1 the banner starts at (-900, 79), stands at zero from 0.35 to 1.45 seconds and
  // ends at (900, -79). It thus crosses the screen and leaves on the side opposite to its entry.
  const Vec2 away = side * kBannerTravel;
  clip.Position(band, {{0, away}, {kArrival, {}, Ease::OutQuart}, {kLeaving, {}}, {kGone, -away, Ease::InQuad}});

  Banner banner;
  banner.hero = &band.Add<Image>(At::Bottom(kHeroSize, kHeroSize).Offset(side * 220, -4));
  banner.nickname =
      &band.Add<PlayerName>(At::Center(410, 70).Offset(side * -120, -4).Named("name"), Theme::kTitle.Sized(52));
  return banner;
}

void MatchIntro::AddEmblem(::Clip& clip, GameModeType mode, float y) {
  auto& emblem = Add(At::Center(kEmblemSize, kEmblemSize).Offset(0, y));
  emblem.Add<Sunburst>(At::Center(400, 400), Theme::kValueColor.WithAlpha(0.6f));
  emblem.Add<Image>(At::Fill(), EmblemOf(mode));
  auto& flash = emblem.Add<Particles>("common/pop");
  flash.SetLocalScale(Vec2(3));
  // The emblem stays transparent until the banners have arrived, then shrinks from 2.5 to 1 while
  // it fades in. The flash goes off at kClash, the key where both are complete.
  clip.Scale(emblem, {{kArrival, 2.5f}, {kClash, 1, Ease::InQuad}, {kLeaving, 1.1f}, {kGone, 0, Ease::InBack}});
  clip.Opacity(emblem, {{kArrival, 0}, {kClash, 1}});
  clip.Event(kClash, [&flash] { flash.Play(); });
}

void MatchIntro::Play() {
  for (const auto& [banner, participant] : {std::pair(player_, Game::Player), std::pair(opponent_, Game::Enemy)}) {
    // The check comes before the participant is dereferenced, so a mode without an opponent's
    // banner needs no enemy here.
    if (!banner.nickname) continue;
    banner.nickname->SetText(participant->Name);
    banner.hero->SetPicture(HeroPictureOf(*participant));
  }
  SetActive(true);
  animator_.Play(kState);
}

void MatchIntro::ShowHighlights() {
  player_.nickname->SetHighlight(PlayerData::SeasonPass->SeasonPassActive);
  if (opponent_.nickname) opponent_.nickname->SetHighlight(Game::Enemy->SeasonPassActive);
}

void MatchIntro::Hide() {
  player_.nickname->SetHighlight(false);
  if (opponent_.nickname) opponent_.nickname->SetHighlight(false);
  SetActive(false);
}

}  // namespace Interface
