/*
 * Gives the player a button and a menu of emotes, and now and then lets the opponent answer. The
 * constructor builds everything switched off, OnGameStart attaches it to the field and decides
 * whether this match has answers, and OnGameEnd stops a pending one. PlayEmotion shows the
 * player's bubble, and may start a routine that plays a random emote in the enemy's after a short
 * wait.
 */
#include "battle/emotions_controller.h"

#include <fmt/format.h>

#include "battle/emotes/emote.h"
#include "battle/emotes/emote_bubble.h"
#include "battle/field/button_tray.h"
#include "battle/field/cards_bar.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "core/json.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/utilities/preload.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/theme.h"

namespace {

// Seconds.
constexpr double kResponseInterval = 7;
constexpr float kQuickestResponse = 0.8f;
constexpr float kSlowestResponse = 2.2f;
// One emote in so many is answered.
constexpr int kResponseOdds = 4;

// In canvas pixels.
constexpr Vec2 kButtonCenter{54, 1104};
constexpr Vec2 kButtonSize{80, 80};
constexpr Vec2 kMenuBottomLeft{8, 1030};
constexpr float kMenuPadding = 16;
constexpr float kSlotSize = Theme::kTouchSize;

// In world units.
constexpr Vec2 kBubbleFromHero{-0.36f, 0};

}  // namespace

EmotionsController::EmotionsController() {
  const auto list = LoadAsset<EmoteList>("emotes");
  enemyEmotions_ = &Add<EmoteBubble>("enemy_emote", list.emotes);
  playerEmotions_ = &Add<EmoteBubble>("player_emote", list.emotes);
  AddButton();
  AddMenu(list);
  // Sets both mute icons, so it must come after AddButton and AddMenu, which create them.
  UpdateMuteState();
  SetActive(false);
}

void EmotionsController::AddButton() {
  auto& button = Add<CustomButton>(WorldLayer::FromCanvas(Vec2(kSlotSize)), WorldLayer::FromCanvas(kButtonCenter));
  button.name = "emote";
  button.OnClick.Connect(*this, &EmotionsController::OpenEmotionsMenu);
  auto& face = button.Add<WorldCanvas>(kButtonSize).Add<Image>(At::Fill(), Theme::kIdleButton);
  face.Add<Image>(At::Center(54, 54).Offset(0, -4), "icons/emote");
  muteStateIcon_ = &face.Add<Image>(At::TopRight(36, 36).Offset(10, -12).Named("muted"), mutedSpr_);
}

// One row: the emotes, and then the mute button.
void EmotionsController::AddMenu(const EmoteList& list) {
  const auto count = static_cast<int>(list.emotes.size());
  // One slot more than there are emotes, for the mute button. Each slot takes the touch size plus
  // half a gap, and the padding is added on both sides.
  const Vec2 size = Vec2(count + 1, 1) * (kSlotSize + Theme::kGap / 2) + 2 * kMenuPadding;
  // The anchor is the bottom left corner and y grows downwards, so the centre lies half a width to
  // the right and half a height up.
  menu_ = &Add<ButtonTray>(Rect::Around(kMenuBottomLeft + size * Vec2(0.5f, -0.5f), size));
  const auto addSlot = [&](int slot, std::string slotName, Picture face) {
    // Centres the row on the tray: with 4 emotes, slots 0 to 4 stand at -2, -1, 0, 1 and 2 slot
    // widths.
    const float x = static_cast<float>(2 * slot - count) * (kSlotSize + Theme::kGap / 2) / 2;
    return menu_->AddButton(std::move(slotName), face, Vec2(kSlotSize), {x, -2});
  };

  for (int id = 0; id < count; ++id) {
    CustomButton& button = addSlot(id, fmt::format("emote_{}", id), list.emotes[id].face).button;
    // The bubble plays the emote's own sound on the same press.
    button.PlayClickSound = false;
    button.OnClick.Connect(*this, [this, id] { PlayEmotion(id); });
  }
  const auto [mute, face] = addSlot(count, "mute", Theme::kIdleButton);
  mute.OnClick.Connect(*this, &EmotionsController::ChangeMuteState);
  muteBtnIcon_ = &face.Add<Image>(At::Center(56, 56).Offset(0, -4));
}

void EmotionsController::OnGameStart() {
  const Field& field = *Game::GameField;
  SetParent(field.cardsBar);
  // A match without an enemy hides the button, menu and bubbles together, and PlayEmotion then
  // does nothing.
  SetActive(!Game::NoEnemyMode());
  // The bubbles are placed anew for each match, because the hero's position comes from the layout
  // of that field's side. A side that is missing leaves its bubble where it was.
  for (auto [bubble, side] :
       {std::pair(playerEmotions_, field.PlayerSide), std::pair(enemyEmotions_, field.EnemySide)}) {
    bubble->SetActive(false);
    if (side) bubble->SetLocalPosition(side->Layout().hero + kBubbleFromHero);
  }
  if (IsActive()) PreloadLooks(*this, WorldLayer::kPixelsPerUnit);
  // Drawn once per match, so an opponent either may answer throughout or stays silent. With a
  // chance of 30, draws from 0 to 29 pass. Without an enemy or in the tutorial the conditions
  // before it fail and nothing is drawn.
  gameWithEmotions_ = IsActive() && !TutorialController::IsActive &&
                      Random::Looks().Range(0, 100) < PlayerData::InitDataValues.GameWithEmotionsChance;
}

void EmotionsController::OnGameEnd() {
  // A reply still waiting would otherwise pop up after the match has ended.
  responceProcess_.Stop();
  CloseMenu();
}

void EmotionsController::OpenEmotionsMenu() { menu_->Toggle(); }

void EmotionsController::CloseMenu() { menu_->Close(); }

void EmotionsController::PlayEmotion(int id) {
  if (!IsActive()) return;
  CloseMenu();
  playerEmotions_->Play(id);
  // The draw is from 0 to 3, so one emote in four gets through, and it is made only once the
  // interval since the last reply has passed.
  if (ResponseIsActive() && Random::Looks().Range(0, kResponseOdds) == 0) SimulateResponse();
}

void EmotionsController::SetMuteState(bool isMuted) {
  IsMuted = isMuted;
  UpdateMuteState();
}

// The button shows what pressing it would do.
void EmotionsController::UpdateMuteState() {
  muteStateIcon_->SetActive(IsMuted);
  muteBtnIcon_->SetPicture(IsMuted ? unmutedSpr_ : mutedSpr_);
}

bool EmotionsController::ResponseIsActive() const { return Time::Now() - lastCastTime_ > kResponseInterval; }

void EmotionsController::SimulateResponse() {
  if (!IsMuted && gameWithEmotions_) Restart(responceProcess_, Respond());
}

Routine EmotionsController::Respond() {
  // The interval counts from the moment the reply is scheduled, not from when it shows. After a
  // reply begun at 10 s, PlayEmotion can ask for the next one only past 17 s, long after the wait
  // of at most 2.2 s is over.
  lastCastTime_ = Time::Now();
  co_await Seconds(Random::Looks().Range(kQuickestResponse, kSlowestResponse));
  // The upper bound is left out of the draw, so the id is a valid index into the enemy's emotes.
  enemyEmotions_->Play(Random::Looks().Range(0, enemyEmotions_->Count()));
}
