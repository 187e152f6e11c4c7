#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/routine.h"
#include "engine/ui/image.h"
#include "shell/widgets/buttons.h"

class RewardTile;
class Tag;
namespace Quests {
class Progress;
}
namespace UI::CustomElements {
class SmoothProgressFill;
}

// One quest in a list: its task, a bar of its progress and a button that shows the reward and collects it. The quests
// window shows the daily and weekly quests with it, and an equality event its own.
class QuestPanel final : public Image {
 public:
  // The list that holds rows, and lets them go one after another.
  class Owner {
   public:
    // A row begins to slide out: the list stops closing gaps until its rows have settled.
    virtual void OnRowCollecting() = 0;
    // The reward was granted.
    virtual void OnQuestRewardCollected() = 0;
    // The row has slid out; the rows below may close the gap.
    virtual void StartGridUpdating() = 0;

   protected:
    ~Owner() = default;
  };

  static constexpr float kHeight = 150;

  QuestPanel();

  // The owner holds the row, so it outlives it.
  void SetData(std::shared_ptr<Quests::Progress> quest, Owner& owner);
  void UpdateUI();
  void Collect();
  // Glides up from that far below into its place, as the rows above it leave.
  void CloseGap(float distance, float seconds);
  // Takes the collected rows out of a list whose rows stand `gap` apart: they leave at once, and those below glide
  // up into the gap from where they stood. `collectedSpace` grows by the height that they took, and the routine ends
  // once the rows have settled.
  static Routine CloseCollectedRows(std::vector<QuestPanel*>* rows, Widget* collectedSpace, float gap);
  // The spare room goes once the rows have settled; while it has no height it is off, so that the list ends at its
  // last row rather than a gap below it.
  static void ReleaseCollectedSpace(Widget& collectedSpace);
  // Rows are laid in list order, except that each ready one goes to the top in turn: A ready, B open and C ready
  // show as C, A, B.
  static void PlaceRow(std::vector<QuestPanel*>& rows, QuestPanel& row);

  // What the tutorial points at.
  CustomUIButton& CollectBtn() const { return collect_; }
  const std::shared_ptr<Quests::Progress>& QuestData() const { return quest_; }

  // The row belongs in the list: its reward is not taken, or its slide has not ended.
  bool IsActiveRow = false;

 private:
  // Which of the four reward panels shows.
  enum RewardPanel { kCurrencies, kCurrency, kRune, kCardOrHero };
  static constexpr int kCurrencySlots = 3;

  void UpdateRewards();
  void GrantRewards();
  // Of the rune or the card or hero.
  RewardTile& ShowPanel(RewardPanel panel);

  Column& texts_;
  Label& _task;
  Label& _taskMini;
  UI::CustomElements::SmoothProgressFill& _progressFill;
  CustomUIButton& collect_;
  Column& collectContent_;
  std::array<Widget*, 4> _rewardPanels{};
  std::array<Tag*, kCurrencySlots> currencySlots_{};
  Tag* single_ = nullptr;
  RewardTile* rune_ = nullptr;
  RewardTile* cardOrHero_ = nullptr;
  LocalizedText* _collectCaption = nullptr;

  std::shared_ptr<Quests::Progress> quest_;
  Owner* owner_ = nullptr;
  std::optional<std::pair<int, int>> shownProgress_;
  // Where each currency flies from.
  Widget* _starsOrigin = nullptr;
  Widget* _coinsOrigin = nullptr;
  Widget* _crystalsOrigin = nullptr;
  Tween slide_;
  Tween closeGap_;
};
