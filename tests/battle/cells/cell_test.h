/*
 * Provides a match fixture and a fake card that records what happens to it. PutSpy places the
 * card, each cell that takes it adds a Behaviour, and all of these write into the one list in the
 * spy that Heard returns and empties. Tests steer the card through its public fields, which the
 * behaviours read at the moment of each call. Cells point to the spy's inMatch, so the spy must
 * stay in place while any cell holds its card.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/cells/card_behaviour.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "gamedata/definitions.h"
#include "support/match_test.h"

// A kind of card that shoots nothing every two seconds and writes down what its cells tell it.
class SpyCard final : public Card {
 public:
  static constexpr float kCooldown = 2;

  // It passes for another kind. A cell that has held the real one would keep that one's behaviour.
  explicit SpyCard(CardType kind = CardType::CROSSBOW)
      : Card(Definitions::Instance->CardOf(kind)), inMatch(std::make_shared<CardData>(*this, 1, true)) {
    // Sets every attribute to the cooldown, and makes sure that there is at least one.
    Attributes.assign(std::max<std::size_t>(Attributes.size(), 1), {.Value = kCooldown});
  }

  void OnCardShoot(Cell& cell, GameCardData&) const override {
    // Comes before the note, so that the diamond recorded is the one current after the animation
    // call.
    cell.PlayDiamondsShootAnimation();
    shotsFrom.push_back(cell.CurrentDiamondId);
  }
  ICardBehaviour* AddBehaviour(Cell& cell) const override { return &cell.Add<Behaviour>(*this); }
  // Grows with the level: an aura of 10 at level 2 gives 20. The default of 0 has no effect.
  float GetAuraAttackSpeed(const GameCardData&, int level) const override { return aura * static_cast<float>(level); }
  float GetAuraCritChance(const GameCardData&, int level) const override { return aura * static_cast<float>(level); }

  // The hooks since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  // Tests compare a cell's Card with this address to tell whether it holds the spy.
  GameCardData inMatch;
  float aura = 0;
  float ownCooldownFactor = 1;
  bool isUsable = false;
  std::function<void(Cell&)> onUpdate;
  // The diamonds of all cells in the order of their shots. Neither Heard nor PutSpy empties it. It
  // is mutable, like the list of hooks, because the card is written to through const access.
  mutable std::vector<int> shotsFrom;

 private:
  // Holds no state of its own beyond the reference, so a change to the spy's fields reaches cards
  // already on the board.
  class Behaviour final : public ICardBehaviour {
   public:
    explicit Behaviour(const SpyCard& spy) : spy_(spy) {}

    void ResetData() override { Note("reset"); }
    void OnCardCasted(Cell&) override { Note("casted"); }
    void OnCardSummoned(Cell&) override { Note("summoned"); }
    void OnCardLevelIncreased(Cell&) override { Note("level up"); }
    void OnEnemyCardCasted(Cell&) override { Note("enemy casted"); }
    void OnEnemyCardsMerged(Cell&) override { Note("enemy merged"); }
    void OnAnySelfCardLevelDecreased() override { Note("level down"); }
    void OnCardBeforeMerge(Cell&) override { Note("before merge"); }
    void OnCardAfterMerge(Cell&) override { Note("after merge"); }
    void OnCardBeforeSwap(Cell&) override { Note("before swap"); }
    void OnCardAfterSwap(Cell&) override { Note("after swap"); }
    void OnCardBeingUsedOnOtherCard(Cell&, Cell&) override { Note("used"); }
    void EnableActivity() override { Note("landed"); }
    void OnPoisonedStatusChanged(bool status) override { Note(status ? "poisoned" : "cured"); }
    bool CanUseCardOnOtherCard(Cell&, Cell&) override { return spy_.isUsable; }
    float AdjustCooldown(float cooldown) const override { return cooldown * spy_.ownCooldownFactor; }
    void OnCardUpdate(Cell& cell) override {
      if (spy_.onUpdate) spy_.onUpdate(cell);
    }

   private:
    void Note(const char* hook) const { spy_.heard_.emplace_back(hook); }

    const SpyCard& spy_;
  };

  mutable std::vector<std::string> heard_;
};

// A quiet PVP match. On either board the cells 0, 2, 4, 6, 7 and 8 are green, and 1, 3 and 5 purple.
class CellTest : public MatchTest {
 protected:
  void SetUp() override {
    StartMatch({.player = {.cards = kDeck}, .enemy = {.cards = kDeck}});
    // Made after the match has started, since its constructor looks up the definitions. A test may
    // emplace another kind before it places any spy.
    spy.emplace();
  }

  // Places the card without a cast or a summoning, then drops all hooks heard so far, including
  // those of other cells, so a test hears only what follows its last PutSpy.
  Cell& PutSpy(int index, int level = 1, const FieldSide& side = Mine()) {
    Cell& cell = CellAt(side, index);
    cell.SetCard(spy->inMatch, /*casted=*/false, /*summoned=*/false, level);
    cell.UpdateUI();
    spy->Heard();
    return cell;
  }

  static bool ShowsCard(const Cell& cell) { return cell.CardSprite().IsActiveInHierarchy(); }
  static Vec2 OnScreen(const Node& node) { return WorldLayer::ToCanvas(node.WorldPosition()); }
  void DragCard(const Cell& from, const Node& to) { Drag(OnScreen(from), OnScreen(to)); }

  // Leaves out CROSSBOW, the spy's default kind, so no cell gets the real card's behaviour from
  // either deck.
  const std::vector<CardType> kDeck{CardType::FIRE, CardType::WIND, CardType::LIGHTNING, CardType::OGRE_AXE,
                                    CardType::ATTACK_SPEED};
  std::optional<SpyCard> spy;
};
