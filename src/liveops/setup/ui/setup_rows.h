#pragma once

#include <array>
#include <memory>

#include "core/signal.h"
#include "engine/ui/image.h"
#include "liveops/setup/template.h"

class Dropdown;
class FieldRow;
class Grid;
class Label;
class LocalizedText;
class TextInput;

namespace EventsSetup {

class EqualityDecksPool;
struct PlayerResult;

namespace Rows {

// One template of the list: its key, name, kind and oldest build, whether it is active, and whether it was made here
// since the last read. A click on it selects it.
class Template final : public Image {
 public:
  static constexpr float kHeight = 104;

  Template();

  void SetData(std::shared_ptr<EventsSetup::Template> data, bool isNew);
  void UpdateInfo();
  void SetSelected(bool isSelected);

  void SelectClick() { OnSelectClicked.Raise(*this); }
  void DeleteClick() { OnDeleteClicked.Raise(*this); }
  void DuplicateClick() { OnDuplicateClicked.Raise(*this); }

  Signal<Template&> OnSelectClicked;
  Signal<Template&> OnDeleteClicked;
  Signal<Template&> OnDuplicateClicked;

  std::shared_ptr<EventsSetup::Template> Data;

 private:
  Image& _selectedPanel;
  Label& _id;
  Label& _name;
  Label& _type;
  Label& _requiredVersion;
  Image& _new;
  Image& _isActive;
  Image& _isNotActive;
  bool isNew = false;
};

// One band of places: where it begins, what it wins and how much.
class Reward final : public Image {
 public:
  Reward();

  void SetData(std::shared_ptr<EventsSetup::Template> eventTemplate,
               std::shared_ptr<EventsSetup::Template::Reward> data, bool isNew);
  // A place or an amount that is not above 0 leaves the band's as it was; an amount stays within what the type may
  // give.
  void OnRewardDataChanged();
  void DeleteClick() { OnDeleteClicked.Raise(*this); }

  Signal<Reward&> OnDataChanged;
  Signal<Reward&> OnDeleteClicked;

  std::shared_ptr<EventsSetup::Template> Template;
  std::shared_ptr<EventsSetup::Template::Reward> Data;

 private:
  FieldRow& line_;
  TextInput& _place;
  Dropdown& _type;
  TextInput& _amount;
  LocalizedText& _amountLimit;

  void ShowLimit();
};

// One deck of an equality template's pool: five cards and a hero, each a kind and a level, and the crit.
class EqualityDeck final : public Image {
 public:
  struct CardData {
    Dropdown* Type = nullptr;
    TextInput* Level = nullptr;
  };
  using HeroData = CardData;

  EqualityDeck();

  void SetData(EqualityDecksPool& window, std::shared_ptr<EventsSetup::Template::Deck> deck);
  void LoadDeckData();
  // Levels stay within 1..15.
  void OnDeckModified();
  void RemoveDeck();

  std::shared_ptr<EventsSetup::Template::Deck> Deck;

 private:
  std::array<CardData, EventsSetup::Template::Deck::kCards> cards;
  HeroData hero;
  TextInput* crit = nullptr;
  EqualityDecksPool* _controller = nullptr;
};

// One result of the board: the player's name, the time survived and, when the row carries it, the deck played.
class PlayerResult final : public Image {
 public:
  static constexpr float kHeight = 104;

  PlayerResult();

  void SetData(const EventsSetup::PlayerResult& result);

 private:
  Label& name;
  Label& time;
  Grid& deckPanel;
  Label& hero;
  std::array<Label*, 5> cards{};
};

}  // namespace Rows
}  // namespace EventsSetup
