#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "modifiers/buffs/buff.h"

class Boss;
class Cell;
class Monster;
class Player;

namespace BuffSystem {

// The buffs of a rogue-like run: it offers a choice after each boss, and passes the battle's numbers through the
// buffs that were picked. For a participant without buffs every query returns its input.
class BuffsController final : public Component, public Single<BuffsController> {
 public:
  static constexpr int buffsChooseCount = 3;

  BuffsController();

  static float GetCardShotDamage(const Player& player, const Cell& cell, float damage);
  static float GetCardCriticalDamage(const Player& player, float critPercent);
  static float GetCardCooldown(const Player& player, float cooldown);
  static float GetBossIncomeDamage(const Player& player, float damage);
  static float GetBossSpellCooldown(const Player& player, float cooldown);
  static float GetMonsterMaxHealth(const Player& player, float health);
  static float GetUnitMovespeed(const Player& player, float speed);
  static int GetManaForUnit(const Player& player, int mana);
  static int GetMatchCoinsReward(const Player& player, int coins);
  static int GetBuffsPickCount(const Player& player);

  static void OnCardPreShoot(Cell& cell);
  static void OnMonsterPreSpawn(Player& player);
  static void OnMonsterKilled(Player& player, Monster& monster);
  // For the local player it also opens the choice.
  static void OnBossKilled(Player& player, Boss& boss);

  // The match is paused while the choice is open.
  static bool IsChooseWindowOpen() { return Instance->isChoosing_; }
  // What is left of the present offer.
  const std::vector<BuffType>& Offer() const { return currentBuffsChoose_; }
  // These two do nothing unless the choice is open.
  void OnBuffPicked(BuffType buff);
  void RefreshBuffs();
  bool CanRefreshBuffs() const { return adsWatchedThisPick_ < buffsData.AdsPerBuffChoose; }

  // Nothing happens when the participant has that kind already, or the match is not a rogue-like run.
  void AddBuffToPlayer(const Player& player, BuffType kind);
  // Highest priority first. They stay until the next match starts.
  std::span<const std::unique_ptr<IBuff>> CurrentBuffs(const Player& player) const;
  // Stops early when the board is full.
  static void SpawnCards(Player& player, int count, int level);

  // For the window. An offer may be shown over another one: that is a re-roll.
  Signal<> OnOfferShown;
  Signal<> OnOfferClosed;

  BuffsData buffsData;

 private:
  struct Holdings {
    std::vector<std::unique_ptr<IBuff>> owned;
    // The kinds that can still be offered.
    std::vector<BuffType> pool;
  };

  static float Fold(const Player& player, IBuff::ModifierType modifier, float value);
  static int FoldWhole(const Player& player, IBuff::ModifierType modifier, int value);
  static void Tell(const Player& player, void (IBuff::*event)());

  void OnUpdate() override;
  void OnGameStart();
  void OnGameEnd();
  Routine CheckForCardSpawn(Player* player);

  void GenerateBuffsPick(const Player& player);
  void ShowChooseWindow();
  void HideChooseWindow();

  std::map<const Player*, Holdings> holdings_;
  std::vector<BuffType> currentBuffsChoose_;
  bool isChoosing_ = false;
  int buffsPickCount_ = 0;
  int adsWatchedThisPick_ = 0;
  // Since GREED was last offered, over any number of matches.
  int adsWatchedTotal_ = 0;
  int buffsPicked_ = 0;
  RoutineHandle cardsSpawnChecker_;
};

}  // namespace BuffSystem
