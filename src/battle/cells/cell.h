#pragma once

#include <array>
#include <bitset>

#include "engine/scene/node.h"
#include "gamedata/card_type.h"

class CellDrag;
class Picture;
class CellMarks;
class CellView;
class CellWebHandler;
class FieldSide;
class GameCardData;
class ICardBehaviour;
class Player;
class Sprite;

// One of the fifteen positions of a side's board. It holds at most one card, at a field level from 1 to 6, fires that
// card's shots, calls its behaviour's hooks, and carries whatever other cards, heroes and bosses have put on it.
//
// The state changes at once and the picture follows later, when an animation lands and calls `UpdateUI`. Any hook may
// empty any cell, so the card and the behaviour are read anew after each.
class Cell final : public Node {
 public:
  // Two cards of one level swap only between positions of different colours.
  enum class CellType { GREEN, PURPLE };

  static constexpr int MaxFieldLevel = 6;
  static constexpr int kEmptyLevel = -1;
  // The length of a side, in world units.
  static constexpr float kSize = 0.96f;

  explicit Cell(CellType colorType, Vec2 at = {});

  bool IsEmpty() const { return Card == nullptr; }
  bool Holds(CardType kind) const;
  // Both are empty, or both hold the same kind.
  bool IsCardTheSame(const Cell& otherCell) const;
  bool CanUpgradeFieldLevel() const { return FieldLevel < MaxFieldLevel; }
  bool HasChronosBuff() const { return ChronosBuff != 0; }
  bool HasWitchBuff() const { return WitchBuff != 0; }
  bool HasAnyMutationBuff() const { return MutationDamageAmplifyBuff > 0 || MutationAttackSpeedBuff > 0; }
  bool HasWeb() const { return BlackWidowDebuffActive || BlackWidowAttackSpeedBuff > 0; }
  bool IsPoisoned() const { return isPoisoned_; }
  bool IsHypnotised() const { return HypnoseOrigin && HypnoseOrigin->Holds(CardType::HYPNOSIS); }
  bool IsLocalPlayers() const;
  CellType ColorType() const { return colorType_; }
  // Null for an empty cell and for a kind without one.
  ICardBehaviour* CardBehaviour() const { return cardBehaviour_; }

  void Init();
  void SetFieldSide(::FieldSide& side);
  void OnGameStart();
  void OnGameEnd();

  // The card counts from now on, but shows only once it is redrawn.
  void SetCard(GameCardData& card, bool casted, bool summoned, int level);
  // An effect puts a card here at that level. The caller makes it show, with an animation or `UpdateUI`.
  void Summon(GameCardData& card, int level);
  // The card's cast flight has landed.
  void OnCardCast();
  // Between 1 and 6, and tells nobody.
  void SetFieldLevel(int level, bool updateUI);
  // Level 0 removes the card. Does nothing while inputs are off.
  void ChangeCardLevel(int newLevel, bool playAnimation, bool updateUI);
  // Both raise the level by one and `additionalLevels`. The second counts as a merge, and does not redraw.
  void InstantFieldLevelUp(int additionalLevels);
  void IncreaseFieldLevel(bool setRandomCard, int additionalLevels);
  void ResetCell(bool updateUI);
  // The card is lost.
  void FlyToBoss(const Node& boss);
  // The participant has powered this card's kind up.
  void OnGlobalLevelUp();
  // Makes the behaviour of the card's kind the current one.
  void UpdateBehaviour();

  // Seconds between two shots, and percent, with everything that acts on the cell now.
  float GetCardCooldown() const;
  float GetCardCritChance() const;
  // The level's diamonds shoot in turn. This moves on to the next one, flashes it and returns it.
  Node& PlayDiamondsShootAnimation();
  Node& CurrentDiamond() const;
  // It stands still while the card moves.
  Node& ProjectilesParent() const { return *projectilesParent_; }

  // Whether this card may be dropped on the other one, to merge with it or to be used on it.
  bool CanMergeWithCell(Cell& otherCell);
  // Gives this card to the other cell. With `flyAnimation` it is seen flying there first.
  void MergeWithCell(Cell& otherCell, bool flyAnimation);
  // Tells the opposite side, the skills and the quests that this cell's card has gone into the other one.
  void ReportMerge(Cell& otherCell);
  // Whether a drop may swap the two: they are one participant's, of one level, and on different colours.
  bool CanSwapWithCell(const Cell& otherCell) const;
  // Everything but a freeze travels with its card. The caller chooses the pair: any two cards can be swapped.
  void SwapWithCard(Cell& cell);
  void SetFreezeBothFields(bool freeze);

  // The pointer's press, move and release, at points of the world.
  void OnMouseDown(Vec2 pointer);
  void OnMouseDrag(Vec2 pointer);
  void OnMouseUp(Vec2 pointer);
  // The copy of the card that follows the pointer.
  Node& DraggingCardTransf() const;
  // Darkens the card unless the dragged one could merge or swap with it. Null ends the darkening.
  void ShowHighlight(Cell* cell);

  // When the time is up, the card loses a level.
  void SetPoison(float duration, bool isSilent);
  void ResetPoison();
  void SetFrozen(bool isFrozen, bool isSilent);
  // An enemy's web stops the card, and a friend's speeds it up by `buffValue` percent. Neither removes the web.
  void SetWeb(Cell* buffSource, bool isDebuff, float duration, float buffValue, bool instant);
  // For these and for the web, a duration of 0 is endless.
  void SetChronosBuff(int value, float duration);
  void SetWitchBuff(float value, float duration);
  // Mutation, chronos, witch and web. Their marks stay until the next refresh.
  void ClearBuffs();

  // Redraws the card and its level.
  void UpdateUI();
  // Redraws the marks of what acts on the card, and finds out who hypnotises it.
  void UpdateCellBuffs();
  void CheckForShamanBuff();
  void UpdateDwarfPlate(bool enable, bool top);
  void UpdateFengShuiPlayer(bool attackSpeedEnabled, bool damageEnabled);
  void ShowGlobalLevelUpEffect();
  void PlayPoisonExplosion();
  Sprite& CardSprite() const;
  // What the card looks like now: the face that tells its state, for a kind that has several, or else its picture.
  // Nothing for an empty cell.
  Picture CardFace() const;
  const CellMarks& Marks() const { return *marks_; }
  static Color PoisonedColor();

  // Logs the cooldown after every shot.
  bool ShowDebug = false;

  // These three are null until the first match on this field; the last stays so where the player fights alone.
  ::Player* Player = nullptr;
  ::FieldSide* FieldSide = nullptr;
  ::FieldSide* EnemyFieldSide = nullptr;
  // After a swap across the sides it may be the other participant's.
  GameCardData* Card = nullptr;
  int FieldLevel = kEmptyLevel;
  int CurrentDiamondId = 0;

  // Frozen: it does not shoot.
  bool IsStunned = false;
  // The other side's hypnosis card of the same level.
  Cell* HypnoseOrigin = nullptr;
  // In percent, except the attack speed of feng shui: that is seconds added to the cooldown, and acts when negative.
  float FengShuiDamageAmplifyBuff = 0;
  float FengShuiAttackSpeedBuff = 0;
  float MutationDamageAmplifyBuff = 0;
  float MutationAttackSpeedBuff = 0;
  float BlackWidowAttackSpeedBuff = 0;
  // An enemy's web holds the card: it neither shoots nor merges.
  bool BlackWidowDebuffActive = false;
  float BlackWidowDuration = 0;
  // The percent taken off the cooldown; a negative one slows the card down.
  int ChronosBuff = 0;
  float ChronosBuffDuration = 0;
  // The percent that the card's hits are multiplied by; a negative one makes them heal.
  float WitchBuff = 0;
  float WitchBuffDuration = 0;

 private:
  struct Luggage;

  static constexpr float kNoPoisonTimer = 999;

  void OnUpdate() override;
  void CardBehaviourProcess();
  void RunCooldown();
  void RunPoison();
  void InitBehaviours();
  void RaiseLevel(int additionalLevels);
  void UpdateFieldBuffsOfBothSides();
  void HidePlates();
  // What the neighbours' auras add, in percent.
  float AuraAttackSpeed() const;
  float AuraCritChance() const;
  bool HasNeighbour(CardType kind) const;
  void UpdateAuraMarks();
  void UpdateMutationMarks();
  void UpdateHypnosis();
  // Merges and casts count for quests only on the player's side, and not in a test match.
  bool CountsForQuests() const;
  Luggage Pack() const;
  void Unpack(const Luggage& luggage);

  CellType colorType_;
  CellView* view_ = nullptr;
  CellMarks* marks_ = nullptr;
  CellWebHandler* webHandler_ = nullptr;
  CellDrag* drag_ = nullptr;
  Node* projectilesParent_ = nullptr;
  // By behaviour id. A kind is asked for its behaviour when it first comes to this cell.
  std::array<ICardBehaviour*, kCardTypeCount> behaviours_{};
  std::bitset<kCardTypeCount> wasKindAsked_;
  ICardBehaviour* cardBehaviour_ = nullptr;
  // It runs on below zero while the cell cannot shoot.
  float currentCooldown_ = 0;
  float poisonTimer_ = kNoPoisonTimer;
  bool isPoisoned_ = false;
  bool isActivated_ = false;
};
