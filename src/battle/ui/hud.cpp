/*
 * Moves the battlefield's parts in and out of view and runs the opening of a match as one timed
 * sequence. The constructor records where the hand cards belong and puts everything in its hidden
 * pose. Show slides it in, plays the intro, has the first boss generated and finally starts the
 * waves; Hide may cut in at any point and stops that sequence. The field's nodes are not children
 * of this widget, so their slides are tweened on those nodes and not on the HUD.
 */
#include "battle/ui/hud.h"

#include "battle/battle_layers.h"
#include "battle/cells/hand_card.h"
#include "battle/emotions_controller.h"
#include "battle/field/cards_bar.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/ui/boss_reveal.h"
#include "battle/ui/default_hud_animations.h"
#include "battle/ui/equality_hud_animations.h"
#include "battle/ui/in_game_ui_controller.h"
#include "battle/ui/match_intro.h"
#include "battle/ui/rogue_like_hud_animations.h"
#include "battle/waves/wave_animation.h"
#include "battle/waves/wave_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/sounds_manager.h"

namespace Interface {

namespace {

constexpr Vec2 kTopBarSize{720, 92};

// Where the parts of the field wait while they are hidden, in world units. The arena waits in close-up: smaller, it
// would show its edges.
constexpr Vec2 kArenaCenter{3.6f, 6.4f};
constexpr Vec2 kCardsBarCenter{3.6f, 11.65f};
constexpr float kHiddenArenaScale = 1.15f;
constexpr float kHiddenCardsBarScale = 0.8f;
constexpr float kBarTravel = 4;
constexpr float kHandSlotTravel = 2.75f;

// In seconds.
constexpr float kSlideInTime = 1;
constexpr float kSlideOutTime = 0.6f;
constexpr float kHandSlotTime = 0.3f;
constexpr float kHandSlotInterval = 0.1f;
constexpr float kIntroOverlap = 0.1f;
constexpr float kBackgroundSwapDelay = 0.4f;

Widget& AddWorldCanvas(Node& parent, Vec2 size) {
  return parent.Add<WorldCanvas>(size, WorldLayer::FromCanvas(size / 2.0f));
}

// Scales about `center` and shifts. No seconds put it there at once.
void Slide(Node& part, Vec2 shift, float seconds, float toScale = 1, Vec2 center = {}) {
  // Scaling by s moves a point c to c * s, so a shift of c * (1 - s) puts it back. For the arena
  // at 1.15 that is 3.6 * -0.15 = -0.54 across and 6.4 * -0.15 = -0.96 down.
  const Vec2 toPosition = shift + center * (1 - toScale);
  // A slide may interrupt another, as when Hide cuts into the intro. Left running, the old tweens
  // would go on pulling the part to their own target.
  Tween::StopAll(part, Tween::Property::Position);
  Tween::StopAll(part, Tween::Property::Scale);
  if (seconds > 0) {
    Tween::Move(part, toPosition, seconds).With(Ease::OutQuart);
    Tween::Scale(part, toScale, seconds).With(Ease::OutQuart);
  } else {
    part.SetLocalPosition(toPosition);
    part.SetLocalScale(Vec2(toScale));
  }
}

}  // namespace

HUD& HUD::Create(GameModeType mode, Field& field) {
  Widget& layer = InGameUIController::Instance->HudLayer();
  switch (mode) {
    case GameModeType::ROGUE_LIKE: return layer.Add<RogueLikeHUDAnimations>(At::Fill(), field);
    case GameModeType::EQUALITY: return layer.Add<EqualityHUDAnimations>(At::Fill(), field);
    default: return layer.Add<DefaultHUDAnimations>(At::Fill(), mode, field);
  }
}

HUD::HUD(GameModeType mode, Field& field)
    : BossGenerationDuration(BossReveal::kDuration),
      _field(field),
      _topHud(AddWorldCanvas(field.topBar, kTopBarSize)),
      ground_(AddWorldCanvas(field.arena, Canvas::kSize)),
      banner_(Add<WaveAnimation>(At::Fill())),
      _introBackground(Add<ColorBox>(At::Fill(), MatchIntro::kDim)),
      _introAnimation(Add<MatchIntro>(At::Fill().Named("intro"), mode)),
      _bossGenerationAnimation(Add<BossReveal>(At::Fill().Named("boss_reveal"))) {
  name = "hud";
  ground_.sortingOrder = Depth::kCellEffects;
  _introBackground.SetActive(false);
  // The method is virtual, so the signal reaches a variant's override.
  _bossGenerationAnimation.OnEnded.Connect(*this, &HUD::OnBossGenerationEnded);
  AddPlusManaAnimation();

  // The positions must be read before the loop below moves the cards away, since they are what
  // later slides return to.
  for (HandCard* card : field.PlayerSide->Hand()) _playerHandCards.push_back({card, card->LocalPosition()});
  for (const HandSlot& slot : _playerHandCards) SlideHandSlot(slot, /*isShown=*/false, 0);
  SlideField(/*isShown=*/false, 0);
  SetActive(false);
}

void HUD::AddPlusManaAnimation() {
  constexpr float kSwellTime = 0.07f;
  constexpr float kPulseTime = 0.3f;
  Widget& drop = _field.cardsBar.ManaIcon();
  _plusManaAnimation = &drop.Attach<Animator>();
  _plusManaAnimation->AddClip("PlusMana", kPulseTime)
      .Scale(drop, {{0, 1}, {kSwellTime, 1.35f, Ease::OutQuad}, {kPulseTime, 1, Ease::OutBack}});
}

void HUD::OnPlayerPlusMana() { _plusManaAnimation->Play("PlusMana"); }

void HUD::Activate() { SetActive(true); }

void HUD::Show() {
  // Anything left from an earlier match, such as the emotions menu or a running sequence, is
  // cleared before the new sequence is stored.
  EmotionsController::Instance->CloseMenu();
  _introBackground.SetActive(false);
  SlideField(/*isShown=*/true, kSlideInTime);

  botHudSequence.Stop();
  Sequence intro(*this);
  intro.Wait(kSlideInTime).Call(SoundsManager::PlayGameIntroSound);
  for (const HandSlot& slot : _playerHandCards) {
    // Cards follow each other by 0.1 seconds while each takes 0.3, so up to three are moving at
    // once. The slot is captured by value, so the delayed call does not depend on the loop
    // variable.
    intro.Call([slot] { SlideHandSlot(slot, /*isShown=*/true, kHandSlotTime); }).Wait(kHandSlotInterval);
  }
  // The first boss is called for 0.1 seconds before the intro has run its full time.
  intro.Call([this] { ShowIntroAnimation(); }).Wait(MatchIntro::kDuration - kIntroOverlap);
  intro.Call([this] { GenerateFirstBoss(); }).Wait(kBackgroundSwapDelay);
  // The dimming passes from the intro's background to the roulette's, which has the same colour.
  // The 0.4 seconds of delay outlast the 0.25 the roulette's background needs to fade in, so the
  // screen does not flash bright between them.
  intro.Call([this] {
    _introBackground.SetActive(false);
    _bossGenerationAnimation.ShowBackground(true);
  });
  // The delay already spent is taken off, so the waves start 2.4 seconds after GenerateFirstBoss:
  // 0.4 + 2.0.
  intro.Wait(BossGenerationDuration - kBackgroundSwapDelay).Call([] { WaveController::Instance->StartWavesSpawn(); });
  botHudSequence = intro;
}

void HUD::ShowIntroAnimation() {
  _introAnimation.Play();
  OnIntroAnimationShown();
}

void HUD::OnIntroAnimationShown() { _introAnimation.ShowHighlights(); }

void HUD::GenerateFirstBoss() {
  // Goes on before the boss is generated, because ShowBossGeneration checks it to decide whether
  // the roulette brings its own background.
  _introBackground.SetActive(true);
  _introAnimation.Hide();
  WaveController::Instance->GenerateInitBoss();
}

void HUD::Hide() {
  // A second call would otherwise restart the slides of parts that are already hidden.
  if (!IsActive()) return;
  _introBackground.SetActive(false);
  _introAnimation.Hide();
  _bossGenerationAnimation.SetActive(false);
  botHudSequence.Stop();
  for (const HandSlot& slot : _playerHandCards) SlideHandSlot(slot, /*isShown=*/false, kSlideOutTime);
  SlideField(/*isShown=*/false, kSlideOutTime);
  SetActive(false);
}

void HUD::SlideField(bool isShown, float seconds) {
  if (isShown) {
    for (Node* part : {&_field.arena, &_field.topBar, static_cast<Node*>(&_field.cardsBar)}) Slide(*part, {}, seconds);
  } else {
    // The arena takes its waiting pose at once, whatever the duration; only the bars and the hand
    // slide out.
    Slide(_field.arena, {}, 0, kHiddenArenaScale, kArenaCenter);
    Slide(_field.topBar, {0, -kBarTravel}, seconds);
    Slide(_field.cardsBar, {0, kBarTravel}, seconds, kHiddenCardsBarScale, kCardsBarCenter);
  }
}

void HUD::SlideHandSlot(const HandSlot& slot, bool isShown, float seconds) {
  // Counted from the recorded position and not the current one, so an interrupted slide adds no
  // drift.
  Slide(*slot.card, slot.shownPosition + Vec2(0, isShown ? 0 : kHandSlotTravel), seconds);
}

void HUD::ShowBossGeneration(bool isInitial) {
  if (!isInitial) SoundsManager::PlayBossGenerationSound();
  // Two backgrounds at once would dim the field twice. In later reveals the intro's is off, so the
  // roulette shows its own.
  _bossGenerationAnimation.ShowBackground(!_introBackground.IsActive());
  const BossTemplate& boss = *WaveController::Boss;
  _bossGenerationAnimation.Play(boss, WaveController::Instance->GetOtherBosses(&boss));
  Game::DisableInputs();
}

void HUD::OnBossGenerationEnded() {
  _bossGenerationAnimation.SetActive(false);
  // Inputs stay off after the opening reveal if the game has not started yet, and also while a
  // pause or buff window holds the match.
  if (Game::GameStarted && !InGameUIController::Instance->IsMatchHeld()) Game::EnableInputs();
}

}  // namespace Interface
