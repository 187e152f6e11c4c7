#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/signal.h"
#include "engine/ui/layout.h"
#include "liveops/gifts/reward.h"

class DeskSection;
class Dropdown;
class FieldRow;
class LocalizedText;
class TextInput;

namespace PlayerRewards {

// The fields of what a gift or the attendance bonus grants: the type and the amount, and the rarity, card, hero or
// rune number that the type uses, each on a line that shows only for the types that use it. Numbers are kept within
// their bounds as they are read: the amount within what its type may grant, which a note beside it tells.
class ContentFields {
 public:
  // Adds the lines to the form. The type's change and every other change are handed to the two callbacks.
  ContentFields(Column& form, const std::function<void()>& onTypeChanged,
                const std::function<void()>& onContentChanged);

  // Fills the lists with the names of their values, in order.
  void RefillLists();
  // Without raising the fields' changes.
  void Show(const Reward::Content& content);
  Reward::Content Read() const;
  // The lines of the fields that the shown type uses.
  void ShowPanels(Reward::Content::RewardType type);

  Dropdown* _rewardType = nullptr;
  TextInput* _amount = nullptr;
  Dropdown* _rarityType = nullptr;
  Dropdown* _cardType = nullptr;
  Dropdown* _heroType = nullptr;
  TextInput* _runeId = nullptr;
  // How many the type may grant at most.
  LocalizedText* _amountLimit = nullptr;
  FieldRow* _rarityPanel = nullptr;
  FieldRow* _cardPanel = nullptr;
  FieldRow* _heroPanel = nullptr;
  FieldRow* _runeIdPanel = nullptr;
};

// The form of the selected gift of a gift tool. Every change goes straight into the gift, tidied on the way: numbers
// that do not read become 0, dates stay within the calendar, amounts and rune numbers within their bounds.
class RewardDetails final : public Column {
 public:
  RewardDetails();

  // None hides the form. Showing a gift tidies it, and tells of a change.
  void UpdateDetails(Reward* gift);
  void UpdateInputs();
  void OnDataChanged();
  void OnRewardTypeChanged();
  void OnContentDataChanged();

  Signal<Reward&> OnRewardDetailsChanged;

 private:
  DeskSection& _panel;
  TextInput* _caption = nullptr;
  TextInput* _appVersion = nullptr;
  TextInput* _startDateDay = nullptr;
  TextInput* _startDateMonth = nullptr;
  TextInput* _startDateYear = nullptr;
  TextInput* _startDateHour = nullptr;
  TextInput* _startDateMinutes = nullptr;
  TextInput* _endDateDay = nullptr;
  TextInput* _endDateMonth = nullptr;
  TextInput* _endDateYear = nullptr;
  TextInput* _endDateHour = nullptr;
  TextInput* _endDateMinutes = nullptr;
  std::unique_ptr<ContentFields> content;
  Reward* reward = nullptr;
};

}  // namespace PlayerRewards
