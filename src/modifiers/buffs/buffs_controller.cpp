/*
 * Keeps, for each participant of a rogue-like match, the owned buffs and the pool of kinds still
 * to be offered, and runs the offer that follows a boss. Battle numbers pass through the owned
 * buffs that share one modifier, and battle events are told to all owned buffs, both in priority
 * order. An offer goes from GenerateBuffsPick to ShowChooseWindow, which pauses the match, then
 * through OnBuffPicked or RefreshBuffs until HideChooseWindow resumes it. A participant without an
 * entry in holdings_ has no buffs, so outside rogue-like mode the queries change nothing.
 */
#include "modifiers/buffs/buffs_controller.h"

#include <algorithm>

#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "battle/waves/wave_controller.h"
#include "core/json.h"
#include "core/log.h"
#include "core/random.h"
#include "gamedata/balance_data.h"
#include "shell/widgets/custom_ui_button.h"

namespace BuffSystem {
namespace {

using enum IBuff::ModifierType;

constexpr int defaultBuffsPickCount = 1;
constexpr float checkTimeout = 0.1f;

// Any kind that is not excluded or, when all are, any at all. The pool is not empty.
BuffType PickRandomBuffFromPool(std::vector<BuffType>& pool, const std::vector<BuffType>& excluded) {
  // A copy, so that the exclusions narrow only this draw; the pool itself loses just the picked
  // kind, which keeps one offer free of repeats.
  std::vector<BuffType> candidates = pool;
  for (const BuffType kind : excluded) std::erase(candidates, kind);
  const BuffType picked = Random::Rules().Pick(candidates.empty() ? pool : candidates);
  std::erase(pool, picked);
  return picked;
}

}  // namespace

BuffsController::BuffsController() : buffsData(LoadAsset<BuffsData>("buffs")) {
  Game::OnGameStarted.Connect(*this, &BuffsController::OnGameStart);
  Game::OnGameEnded.Connect(*this, &BuffsController::OnGameEnd);
}

float BuffsController::GetCardShotDamage(const Player& player, const Cell& cell, float damage) {
  // Fold does not fit here, because these buffs are also given the cell that shoots.
  for (const auto& buff : Instance->CurrentBuffs(player)) {
    if (buff->Modifier() == CARDS_SHOOT_DAMAGE_APLIFY) damage = buff->GetCardDamage(damage, cell);
  }
  return damage;
}

float BuffsController::GetCardCriticalDamage(const Player& player, float critPercent) {
  return Fold(player, CARDS_CRITICAL_DAMAGE_AMPLIFY, critPercent);
}

float BuffsController::GetCardCooldown(const Player& player, float cooldown) {
  return Fold(player, CARDS_ATTACK_SPEED_AMPLIFY, cooldown);
}

float BuffsController::GetBossIncomeDamage(const Player& player, float damage) {
  return Fold(player, BOSSES_INCOME_DAMAGE_AMPLIFY, damage);
}

float BuffsController::GetBossSpellCooldown(const Player& player, float cooldown) {
  return Fold(player, BOSSES_ABILITY_COOLDOWN_AMPLIFY, cooldown);
}

float BuffsController::GetMonsterMaxHealth(const Player& player, float health) {
  return Fold(player, MONSTER_MAXHEALTH_AMPLIFY, health);
}

float BuffsController::GetUnitMovespeed(const Player& player, float speed) {
  return Fold(player, UNITS_MOVESPEED_AMPLIFY, speed);
}

int BuffsController::GetManaForUnit(const Player& player, int mana) { return FoldWhole(player, MANA, mana); }

int BuffsController::GetMatchCoinsReward(const Player& player, int coins) { return FoldWhole(player, COINS, coins); }

int BuffsController::GetBuffsPickCount(const Player& player) {
  return FoldWhole(player, BUFFS_PICK_AMOUNT_AMPLIFIER, defaultBuffsPickCount);
}

void BuffsController::OnCardPreShoot(Cell& cell) {
  for (const auto& buff : Instance->CurrentBuffs(*cell.Player)) buff->OnCardPreShoot(cell);
}

void BuffsController::OnMonsterPreSpawn(Player& player) { Tell(player, &IBuff::OnMonsterPreSpawn); }

void BuffsController::OnMonsterKilled(Player& player, Monster&) { Tell(player, &IBuff::OnMonsterKilled); }

void BuffsController::OnBossKilled(Player& player, Boss&) {
  Tell(player, &IBuff::OnBossKilled);
  // The holdings check keeps out matches without buffs, for which GenerateBuffsPick would throw at
  // holdings_.at.
  if (&player != Game::Player || !Game::GameStarted || !Instance->holdings_.contains(&player)) return;
  Instance->adsWatchedThisPick_ = 0;
  Instance->GenerateBuffsPick(player);
  Instance->ShowChooseWindow();
}

void BuffsController::OnBuffPicked(BuffType buff) {
  // Erasing from the offer doubles as the test that the kind was offered, so a second click on the
  // same card counts for nothing.
  if (!isChoosing_ || std::erase(currentBuffsChoose_, buff) == 0) return;
  ++buffsPicked_;
  AddBuffToPlayer(*Game::Player, buff);
  // With two picks and three cards, the first pick leaves 1 and the choice stays open; the second
  // closes it. An offer that runs out of cards closes even with picks left.
  if (--buffsPickCount_ <= 0 || currentBuffsChoose_.empty()) HideChooseWindow();
}

void BuffsController::RefreshBuffs() {
  if (!isChoosing_) return;
  // Counted before the offer is shown, because the window reads CanRefreshBuffs while it handles
  // OnOfferShown.
  ++adsWatchedThisPick_;
  ++adsWatchedTotal_;
  GenerateBuffsPick(*Game::Player);
  ShowChooseWindow();
}

void BuffsController::AddBuffToPlayer(const Player& player, BuffType kind) {
  const auto holdings = holdings_.find(&player);
  // The pool holds just the kinds not owned yet, so failing to erase the kind means that it is
  // owned already.
  if (holdings == holdings_.end() || std::erase(holdings->second.pool, kind) == 0) return;
  auto& owned = holdings->second.owned;
  owned.emplace_back(IBuff::Create(buffsData, kind))->OnCreated();
  // Stable, so buffs of equal priority act in the order in which they were picked. Only the
  // pointers move, not the buffs.
  std::ranges::stable_sort(owned, std::greater(), &IBuff::Priority);
}

std::span<const std::unique_ptr<IBuff>> BuffsController::CurrentBuffs(const Player& player) const {
  const auto holdings = holdings_.find(&player);
  if (holdings == holdings_.end()) return {};
  return holdings->second.owned;
}

void BuffsController::SpawnCards(Player& player, int count, int level) {
  FieldSide* const side = player.Side();
  for (int i = 0; side && i < count; ++i) {
    // Asked again for each card, since every summon takes a cell.
    const FieldSide::CellList emptyCells = side->GetEmptyCells();
    if (emptyCells.empty()) return;
    GameCardData* card = &player.GetRandomCard();
    // On a nearly full board the local player gets a card from GetNeededCard instead of the random
    // one. With a limit of 3, that starts when three empty cells are left.
    if (&player == Game::Player && Game::GameBalance().EmptyCellsForEnableNeededCardCast >= std::ssize(emptyCells)) {
      card = &Game::GetNeededCard(player, *side, level);
    }
    Cell& cell = *Random::Rules().Pick(emptyCells);
    cell.Summon(*card, level);
    AnimationsController::Instance->CallCardAnimation(cell);
    Log::Info("Spawned Card. Card: {0}. Level: {1}", card->Definition().Name(), cell.FieldLevel);
  }
}

float BuffsController::Fold(const Player& player, IBuff::ModifierType modifier, float value) {
  for (const auto& buff : Instance->CurrentBuffs(player)) {
    if (buff->Modifier() == modifier) value = buff->GetValue(value);
  }
  return value;
}

int BuffsController::FoldWhole(const Player& player, IBuff::ModifierType modifier, int value) {
  for (const auto& buff : Instance->CurrentBuffs(player)) {
    // The fraction is dropped after each buff, not once at the end: 5 through two factors of 1.5
    // gives 7 and then 10, where a single cut of 11.25 would give 11.
    if (buff->Modifier() == modifier) value = Truncate(buff->GetValue(static_cast<float>(value)));
  }
  return value;
}

void BuffsController::Tell(const Player& player, void (IBuff::*event)()) {
  for (const auto& buff : Instance->CurrentBuffs(player)) (*buff.*event)();
}

void BuffsController::OnUpdate() {
  if (!Game::IsPlaying()) return;
  Tell(*Game::Player, &IBuff::OnTick);
  Tell(*Game::Enemy, &IBuff::OnTick);
}

void BuffsController::OnGameStart() {
  // Cleared before the mode check, so that buffs of an earlier rogue-like match cannot act in a
  // match of another mode.
  holdings_.clear();
  currentBuffsChoose_.clear();
  if (!Game::IsRogueLikeMode()) return;
  // The routine waits before its first look, and it polls for the local player only.
  Restart(cardsSpawnChecker_, CheckForCardSpawn(Game::Player));
  for (const Player* participant : {Game::Player, Game::Enemy}) {
    for (const auto& info : buffsData.BuffInfos) holdings_[participant].pool.push_back(info.Type);
  }
}

// An open choice only vanishes: there is no match left to resume.
void BuffsController::OnGameEnd() {
  cardsSpawnChecker_.Stop();
  isChoosing_ = false;
  OnOfferClosed.Raise();
}

Routine BuffsController::CheckForCardSpawn(Player* player) {
  while (true) {
    co_await Seconds(checkTimeout);
    for (const auto& buff : CurrentBuffs(*player)) {
      if (const auto spawn = buff->GetCardsSpawnInfo()) SpawnCards(*player, spawn->count, spawn->level);
    }
  }
}

void BuffsController::GenerateBuffsPick(const Player& player) {
  std::vector<BuffType>& pool = holdings_.at(&player).pool;
  // What was left unpicked of the last offer is avoided in this one, on a re-roll and after the
  // next boss alike. With A to E in the pool and A, B, C left over, D and E come first and one of
  // A, B, C fills the third place.
  std::vector<BuffType> excluded = std::exchange(currentBuffsChoose_, {});

  if (std::ranges::count(pool, BuffType::GREED) > 0) {
    // With limits of 3 and 7, two re-rolls and six picks still keep GREED out, unless the pool has
    // too few other kinds to fill the offer. Reaching either limit gives it the first place and
    // starts both counts again.
    if (adsWatchedTotal_ < buffsData.AdsForDoublePickUnlock && buffsPicked_ < buffsData.BuffsPickForDoublePickUnlock) {
      excluded.push_back(BuffType::GREED);
    } else {
      // Taken out by hand, as a draw would do, or the loop below could offer it twice.
      std::erase(pool, BuffType::GREED);
      currentBuffsChoose_.push_back(BuffType::GREED);
      adsWatchedTotal_ = buffsPicked_ = 0;
    }
  }
  while (std::ssize(currentBuffsChoose_) < buffsChooseCount && !pool.empty()) {
    currentBuffsChoose_.push_back(PickRandomBuffFromPool(pool, excluded));
  }

  // A kind leaves the pool for good only when it is picked.
  pool.insert(pool.end(), currentBuffsChoose_.begin(), currentBuffsChoose_.end());
  // Fixed here for the whole offer, so a buff picked from it that changes the pick count tells
  // only when the next one is generated.
  buffsPickCount_ = GetBuffsPickCount(player);
}

void BuffsController::ShowChooseWindow() {
  // The offer is empty once every kind is owned. Pausing then would leave the player with nothing
  // to pick and no way to resume.
  if (currentBuffsChoose_.empty()) return;
  isChoosing_ = true;
  Game::FreezeObjects();
  Game::FreezeTheGame();
  Game::DisableInputs();
  // Comes after the input is disabled, so that the buttons of the window end up usable.
  CustomUIButton::SetGlobalInteractable(true);
  OnOfferShown.Raise();
}

void BuffsController::HideChooseWindow() {
  // Cleared first, so that the listeners and the resume below already find the choice closed.
  isChoosing_ = false;
  OnOfferClosed.Raise();
  Game::ResumeUnlessHeld();
  WaveController::Instance->TryGenerateForceBoss();
}

}  // namespace BuffSystem
