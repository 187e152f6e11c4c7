#pragma once

#include <boost/container/static_vector.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/field/field_layout.h"
#include "engine/scene/node.h"

class Boss;
class Cell;
class FieldSideAI;
class GameCardData;
class GameHero;
class HandCard;
class HeroAnimation;
class Monster;
class Player;
class Sprite;
class UnitsOrder;
class Wave;
class WaveUnit;

// One participant's half of the battlefield: a board of fifteen cells, the hand, the hero, and the road along which
// that participant's wave walks. It answers the cards' questions about targets and neighbours, and passes the match's
// events on to their behaviours.
//
// A cell's index is row * 5 + column. On every field, row 2 and column 0 lie beside the road.
class FieldSide final : public Node {
 public:
  static constexpr int CellsColumns = 5;
  static constexpr int CellsRows = 3;
  static constexpr int kCellCount = CellsColumns * CellsRows;

  // Held by value, without allocating, so a caller may change the board while walking it.
  using CellList = boost::container::static_vector<Cell*, kCellCount>;
  using UnitList = std::vector<Handle<WaveUnit>>;

  struct EyeSpawn {
    int direction = 1;
    Vec2 position{};
  };

  // The hand slots and the spell button are created under `bar`.
  FieldSide(SideLayout layout, bool isPlayerSide, Node& bar);
  ~FieldSide() override;

  bool IsPlayerSide() const { return isPlayerSide_; }
  // `Game::Player` or `Game::Enemy`.
  Player& Participant() const;
  // The other side of the field, or null.
  FieldSide* Opposite() const;
  Wave& GetWave() const;

  void SetLandmarks(Picture portal, Picture tower);
  void InitCells();
  void OnGameStart(std::span<GameCardData> cards);
  void OnGameEnd();
  void OnGameEndAfterTimeout();
  void OnNewWaveStart() { CurrentWaypointId = 0; }
  void EnableAI();
  // Any hero of the player's collection.
  void SetRandomHero();

  void OnCardDragStart(Cell& cell);
  void OnCardDragEnd();
  void OnCardGlobalLevelUp(const GameCardData& card);
  void UpdateHandUI();

  // Each tells the behaviour on every cell.
  void EnemyCastedCard(Cell& cell);
  void EnemyMergedCards(Cell& cell);
  void UnitDied(WaveUnit& unit);
  void OnCardLevelDecreased(Cell& cell);
  void UpdateSwarmCells();

  // After any change of the side's cards. Does nothing while the side is held for a swap.
  void UpdateFieldBuffs();
  void SetFieldFreeze(bool freeze) { fieldFreezed_ = freeze; }

  Monster& SpawnMonster(int unitId, int unitSize, int moveDelayMs, bool spawnAtCorner);
  Boss& SpawnBoss();
  // A unit now walks towards that waypoint.
  void UnitPassedWaypoint(int waypointId) { CurrentWaypointId = std::max(CurrentWaypointId, waypointId); }

  // The living, targetable units on the road, the foremost first. In PVE those of both waves count.
  UnitList GetUnitsOrder() const;
  // The same into a list that the caller keeps, for whatever asks often.
  void GetUnitsOrder(UnitList& units) const;
  // Null when there is none.
  WaveUnit* GetFrontUnit() const;
  WaveUnit* GetMaxHPUnit() const;
  WaveUnit* GetRandomUnit() const;

  CellList GetCellsWithCards() const;
  CellList GetEmptyCells() const;
  // Left, right, previous row, next row, and then the diagonals. None for a cell of another side.
  CellList GetNeighbours(const Cell& cell, bool allowDiagonal) const;
  CellList GetCorners() const;
  // -1 for a cell of another side.
  int IndexOf(const Cell& cell) const;
  bool IsCellInTheCorner(const Cell& cell) const;
  bool IsCellInCenter(const Cell& cell) const;
  bool IsCellInCenterVertical(const Cell& cell) const;
  bool IsCellInCenterHorizontal(const Cell& cell) const;
  // Beside the road.
  bool IsCellOnTheBorder(const Cell& cell) const;
  EyeSpawn GetEyeSpawnPosition(Vec2 target) const;

  const std::array<Cell*, kCellCount>& Cells() const { return cells_; }
  std::span<HandCard* const> Hand() const { return hand_; }
  ::HeroAnimation& HeroAnimation() const { return *heroAnimation_; }
  // In world units. The road runs from the spawn point through the waypoints.
  std::span<const Vec2> Waypoints() const { return layout_.waypoints; }
  Vec2 SpawnPoint() const { return layout_.spawnPoint; }
  Vec2 CornerSpawnPoint() const { return layout_.cornerSpawnPoint; }
  const SideLayout& Layout() const { return layout_; }
  // The board with its frame, in the world, worked out once a frame. Nothing that walks the road is drawn over it.
  Rect BoardBounds() const;
  Node& UnitsParent() const { return *unitsParent_; }

  GameHero* Hero = nullptr;
  // The highest field level that a card has had here in this match.
  int MaxCardLevel = 0;
  // The farthest waypoint that a unit of the current wave has set out for.
  int CurrentWaypointId = 0;
  // In percent, for every card of the side.
  float DwarfCritChanceBuff = 0;
  float DwarfAttackSpeedBuff = 0;

 private:
  void AddBoard();
  void AddHand(Node& parent);
  void AddLandmarks();
  void ShowFormationPlates(std::span<const GameCardData> cards);
  void UpdateDwarfBuffs();
  void UpdateFengShuiBuffs();

  SideLayout layout_;
  mutable Rect board_;
  mutable std::int64_t boardFrame_ = -1;
  bool isPlayerSide_;
  std::array<Cell*, kCellCount> cells_{};
  std::vector<HandCard*> hand_;
  ::HeroAnimation* heroAnimation_ = nullptr;
  Sprite* portal_ = nullptr;
  Sprite* tower_ = nullptr;
  Node* unitsParent_ = nullptr;
  FieldSideAI* ai_ = nullptr;
  std::unique_ptr<UnitsOrder> order_;
  bool fieldFreezed_ = false;
  // Until then the slots may still point at the cards of an earlier match.
  bool isHandDealt_ = false;
};
