/*
 * Builds one side from its layout and runs it through a match. The constructor creates the board,
 * landmarks, hero, hand and units' parent, and an AI if the layout has regions. InitCells closes
 * the hand to updates until OnGameStart has dealt it; OnGameEnd stops the AI, and
 * OnGameEndAfterTimeout clears the board. Card and unit events fan out to the cells' behaviours,
 * spawned units are given this side's wave and road, and questions about targets go to UnitsOrder.
 */
#include "battle/field/field_side.h"

#include <fmt/format.h>

#include "battle/battle_layers.h"
#include "battle/cells/card_behaviour.h"
#include "battle/cells/cell.h"
#include "battle/cells/hand_card.h"
#include "battle/field/field.h"
#include "battle/field/field_side_ai.h"
#include "battle/field/units_order.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/heroes/hero_animation.h"
#include "battle/player.h"
#include "battle/units/boss.h"
#include "battle/units/monster.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_controller.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/render/sprite.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/locations/location_controller.h"

namespace {

// In world units.
constexpr float kBoardWidth = 5.08f;
constexpr float kPortalWidth = 0.96f;
constexpr float kTowerWidth = 1;
constexpr Vec2 kTowerFromHero{0, 0.62f};

struct HandRow {
  Vec2 first;
  float pitch;
};
constexpr HandRow kPlayerHand{{0.8f, 12.13f}, 1.4f};
constexpr HandRow kEnemyHand{{3.86f, 0.42f}, 0.72f};

constexpr int kBossSize = 666;

// Calls one hook on each behaviour in index order, passing the same objects by reference. Cells
// without a behaviour are skipped, and the behaviour is looked up only when its cell is reached.
template <class... Parameters, class... Arguments>
void Tell(const FieldSide& side, void (ICardBehaviour::*hook)(Parameters...), Arguments&... arguments) {
  for (Cell* cell : side.Cells()) {
    if (ICardBehaviour* const behaviour = cell->CardBehaviour()) (behaviour->*hook)(arguments...);
  }
}

}  // namespace

// `order_` receives this side before the body runs, when the cells are still null, so its
// constructor must not look at the board.
FieldSide::FieldSide(SideLayout layout, bool isPlayerSide, Node& bar)
    : layout_(std::move(layout)), isPlayerSide_(isPlayerSide), order_(std::make_unique<UnitsOrder>(*this)) {
  name = isPlayerSide ? "player" : "enemy";
  AddBoard();
  AddLandmarks();
  // The hero comes before its animation, which takes a reference to it.
  Hero = &Add<GameHero>(*this, bar);
  heroAnimation_ = &Add<::HeroAnimation>(*Hero);
  AddHand(bar);
  unitsParent_ = &Add();
  if (layout_.regions) ai_ = &Add<FieldSideAI>(*this);
}

// Defined here because UnitsOrder is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
FieldSide::~FieldSide() = default;

void FieldSide::AddBoard() {
  Add<Sprite>(layout_.board, kBoardWidth, layout_.boardCenter).sortingOrder = Depth::kBoard;
  for (int index = 0; index < kCellCount; ++index) {
    const Cell::CellType colorType = layout_.IsCellGreen(index) ? Cell::CellType::GREEN : Cell::CellType::PURPLE;
    cells_[index] = &Add<Cell>(colorType, layout_.CellCenter(index));
    cells_[index]->name = fmt::format("cell_{}", index);
  }
}

Rect FieldSide::BoardBounds() const {
  // The exchange stamps the current frame and yields the previous stamp, so later calls in a frame
  // return the kept rectangle. A move of the side within that frame shows in the next one.
  if (std::exchange(boardFrame_, Time::Frame()) == Time::Frame()) return board_;
  const Vec2 picture = layout_.board.Size();
  // The height follows the picture's proportions: 508 by 300 pixels give 5.08 by 3. A picture of
  // zero width gives zero height instead of a division by zero.
  const Vec2 size(kBoardWidth, picture.x > 0 ? kBoardWidth * picture.y / picture.x : 0);
  board_ = Rect::Around(WorldPosition() + layout_.boardCenter, size);
  return board_;
}

void FieldSide::SetLandmarks(Picture portal, Picture tower) {
  portal_->picture = portal;
  tower_->picture = tower;
}

void FieldSide::AddLandmarks() {
  portal_ = &Add<Sprite>("scenery/portal", kPortalWidth, layout_.portal);
  tower_ = &Add<Sprite>("scenery/tower", kTowerWidth, layout_.hero + kTowerFromHero);
  portal_->sortingOrder = tower_->sortingOrder = Depth::kGround;
}

void FieldSide::AddHand(Node& parent) {
  const HandRow& row = isPlayerSide_ ? kPlayerHand : kEnemyHand;
  for (int slot = 0; slot < PlayerData::CardsInDeck; ++slot) {
    // The slot hangs under the bar, not under this side, and so moves with the bar. The player's
    // slot 2 stands at x = 0.8 + 2 * 1.4 = 3.6.
    hand_.push_back(&parent.Add<HandCard>(isPlayerSide_, row.first + Vec2(row.pitch * static_cast<float>(slot), 0)));
    hand_.back()->name = fmt::format("{}hand_{}", isPlayerSide_ ? "" : "enemy_", slot);
  }
}

Player& FieldSide::Participant() const { return isPlayerSide_ ? *Game::Player : *Game::Enemy; }

FieldSide* FieldSide::Opposite() const {
  return isPlayerSide_ ? Game::GameField->EnemySide : Game::GameField->PlayerSide;
}

Wave& FieldSide::GetWave() const {
  return isPlayerSide_ ? WaveController::Instance->PlayerWave : WaveController::Instance->EnemyWave;
}

void FieldSide::InitCells() {
  // The cards may be replaced before the next deal, so UpdateHandUI must leave the slots alone
  // until then.
  isHandDealt_ = false;
  for (Cell* cell : cells_) cell->Init();
}

void FieldSide::OnGameStart(std::span<GameCardData> cards) {
  MaxCardLevel = 0;
  for (Cell* cell : cells_) {
    cell->OnGameStart();
    cell->SetFieldSide(*this);
    cell->ResetCell(/*updateUI=*/true);
  }
  for (std::size_t slot = 0; slot < hand_.size(); ++slot) {
    hand_[slot]->SetActive(slot < cards.size());
    // The slots refer to these cards afterwards, so the span's storage must outlive the deal. With
    // three cards, slots 3 and up are switched off and keep whatever they had, which is why
    // UpdateHandUI skips inactive slots.
    if (slot < cards.size()) hand_[slot]->SetCard(cards[slot]);
  }
  isHandDealt_ = true;
  ShowFormationPlates(cards);
}

void FieldSide::OnGameEnd() {
  // The AI stops first, so its routines don't go on acting on cells whose match has ended.
  if (ai_) ai_->StopAllRoutines();
  for (Cell* cell : cells_) cell->OnGameEnd();
}

void FieldSide::OnGameEndAfterTimeout() {
  for (Cell* cell : cells_) cell->ResetCell(/*updateUI=*/true);
  Hero->ResetHero();
}

void FieldSide::EnableAI() {
  // A side without regions has no AI, and the call does nothing.
  if (ai_) ai_->Play();
}

void FieldSide::SetRandomHero() { Hero->SetHero(Random::Rules().Pick(PlayerData::AllHeroes), HeroAnimation()); }

void FieldSide::OnCardDragStart(Cell& cell) {
  for (Cell* other : cells_) other->ShowHighlight(&cell);
}

void FieldSide::OnCardDragEnd() {
  // Null stands for no dragged card and clears the highlights.
  for (Cell* cell : cells_) cell->ShowHighlight(nullptr);
}

void FieldSide::OnCardGlobalLevelUp(const GameCardData& card) {
  for (Cell* cell : cells_) {
    if (cell->Holds(card.Type())) cell->OnGlobalLevelUp();
  }
}

void FieldSide::UpdateHandUI() {
  if (!isHandDealt_) return;
  for (HandCard* slot : hand_) {
    if (slot->IsActive()) slot->UpdateUI(/*updateLevels=*/true);
  }
}

void FieldSide::EnemyCastedCard(Cell& cell) { Tell(*this, &ICardBehaviour::OnEnemyCardCasted, cell); }

void FieldSide::EnemyMergedCards(Cell& cell) { Tell(*this, &ICardBehaviour::OnEnemyCardsMerged, cell); }

void FieldSide::UnitDied(WaveUnit& unit) { Tell(*this, &ICardBehaviour::OnUnitDied, unit); }

// Which cell lost a level isn't passed on; the behaviours learn only that some card of their side
// did.
void FieldSide::OnCardLevelDecreased(Cell&) { Tell(*this, &ICardBehaviour::OnAnySelfCardLevelDecreased); }

void FieldSide::UpdateSwarmCells() { Tell(*this, &ICardBehaviour::OnSwarmRoused); }

// The side-wide passes run before the cells. Each behaviour hears of the update right after its
// own cell is recomputed, when cells of a higher index still have their old buffs.
void FieldSide::UpdateFieldBuffs() {
  if (fieldFreezed_) return;
  UpdateDwarfBuffs();
  UpdateFengShuiBuffs();
  for (Cell* cell : cells_) {
    cell->UpdateCellBuffs();
    if (ICardBehaviour* const behaviour = cell->CardBehaviour()) behaviour->OnFieldUpdate(*cell);
  }
  // The maximum only rises within a match: after a level 3 card drops to 2 it stays 3. A level
  // reached while the side is frozen counts only if it is still there at the next update.
  for (const Cell* cell : cells_) MaxCardLevel = std::max(MaxCardLevel, cell->FieldLevel);
}

// Draws one of the location's pools at random and takes a monster from it. The wave data is set
// before movement starts, so the monster already belongs to its wave when it sets out.
Monster& FieldSide::SpawnMonster(int unitId, int unitSize, int moveDelayMs, bool spawnAtCorner) {
  const auto pools = Game::GameField->LocationController().GetMonsterPools(*this);
  Monster& monster =
      Random::Rules().Pick(pools)->Spawn(spawnAtCorner ? CornerSpawnPoint() : SpawnPoint(), *unitsParent_);
  BuffSystem::BuffsController::OnMonsterPreSpawn(Participant());
  monster.SetWaveData(GetWave(), unitId, unitSize);
  monster.StartMovement(*this, unitSize, moveDelayMs);
  // The tutorial strengthens only units on the enemy's road.
  if (!isPlayerSide_ && TutorialController::BuffEnemyUnits) monster.SetTutorialBuff();
  return monster;
}

Boss& FieldSide::SpawnBoss() {
  Boss& boss = WaveController::Boss->Spawn(*unitsParent_);
  // Unlike a monster's pool, the boss's Spawn takes no position, so it is placed here before it
  // starts to move.
  boss.SetWorldPosition(SpawnPoint());
  boss.SetWaveData(GetWave());
  boss.StartMovement(*this, kBossSize, 0);
  return boss;
}

FieldSide::UnitList FieldSide::GetUnitsOrder() const {
  UnitList units;
  // The list is new on each call; the overload that fills the caller's list can reuse its memory.
  GetUnitsOrder(units);
  return units;
}

void FieldSide::GetUnitsOrder(UnitList& units) const { order_->List(units); }

WaveUnit* FieldSide::GetFrontUnit() const { return order_->Front(); }

WaveUnit* FieldSide::GetMaxHPUnit() const { return order_->Healthiest(); }

WaveUnit* FieldSide::GetRandomUnit() const { return order_->Any(); }

FieldSide::EyeSpawn FieldSide::GetEyeSpawnPosition(Vec2 target) const {
  // A target exactly on the board's centre line counts as left: with the centre at 3.6, x = 3.6
  // gives direction -1 and the second position.
  if (target.x > layout_.boardCenter.x) return {1, layout_.eyeSpawnPositions[0]};
  return {-1, layout_.eyeSpawnPositions[1]};
}
