#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/handle.h"
#include "core/math.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/rune_counts.h"
#include "shell/currency/flying_reward.h"

class CurrencyAnimation;
class EqualityEventCurrent;
class CurrencyRefillController;
class Label;
class Widget;
namespace UI::CustomElements {
class SmoothProgressText;
}

// The one place through which the rest of the game refreshes the main menu and flies rewards into its counters.
class UIController : public Component, public Single<UIController> {
 public:
  static constexpr int kCurrentDeck = -1;

  explicit UIController(CurrencyRefillController& refill);

  // A screen hands over its counters as it builds them. Each shows the amount at once, and follows it from then on.
  void AddRunesCounter(UI::CustomElements::SmoothProgressText& counter);
  void AddBlanksCounter(CurrencyAnimation& counter);
  // Beside those of the top bar, for a screen that covers it.
  void AddCoinsCounter(CurrencyAnimation& counter);
  void AddCrystalsCounter(CurrencyAnimation& counter);
  void AddSkillPointsCounter(Label& counter);
  // Rewards fly to the latest target of their kind that is showing, or else to the first.
  void AddFlyTarget(FlyingReward reward, Widget& target);

  // A window lies over the battlefield and takes the taps.
  static bool IsMatchWindowOpen();
  // Whether rewards are still flying to their counters.
  bool RewardsInFlight() const;
  // Whether the menu's pages can be swiped.
  void SetMenuScrolling(bool isEnabled);

  // At once, without animation.
  void UpdateCurrencies();

  void OnCoinsChanged();
  void OnCrystalsChanged();
  void OnRunesChanged();
  void OnBlanksChanged();
  void OnStarsChanged();
  void OnFriendlyPointsChanged();
  void OnRatingChanged();
  void OnSkillPointsChanged();

  void UpdateDeckSelectionPanels(int selectionId);
  void UpdateCardsMenu();
  void UpdateCardsUI();
  void UpdateTheFightMenu();
  // The runes page, once it has been built.
  void UpdateCraftingPage();
  // The skill tree, everything and back to the top, whether or not it was ever opened.
  void UpdateSkillsScreen();
  void OnCardUpdate();
  void UpdateTopMenu();

  // Parts of the fight page and of the shop page. Nothing happens while the page does not exist.
  void UpdateProfile();
  void UpdateQuestsButton();
  void UpdateMoneyBox();
  void UpdatePromoButtons(bool updateTotal);
  void UpdateGameModeButtons();
  void UpdateShopItemsPurchasedState();
  // The path to glory's screen, if it was ever opened, and its button's badge.
  void UpdatePathToGloryScreen();
  // The season pass button holds its progress from the end of a match until this.
  void AllowSeasonPassProgressUpdate();
  // Nothing happens while the season pass screen is not open.
  void UpdateSeasonPassScreen(bool updateScroll);
  // The equality event that its screen shows, which an equality match's result goes to; null when none is.
  static std::shared_ptr<EqualityEventCurrent> SelectedEqualityEvent();
  // That result has been posted.
  void OnEqualityResultPosted();

  // The icons appear at that point of the canvas. The amounts only limit how many fly: on arrival the counters show
  // the real totals.
  void PlayRefillAnimation(int coins, int crystals, Vec2 source);
  void PlayPlusFriendlyPointsAnimation(Vec2 source);
  void PlayPlusRatingPointsAnimation(Vec2 source);
  void PlayPlusStarsAnimation(int stars, Vec2 source);
  // Without a source they fly from the centre of the screen.
  void PlayRunesAnimation(const RuneCounts& runes, bool playAnimation,
                          const std::optional<Vec2>& source = std::nullopt);
  void PlayPlusBlanksAnimation(int blanks, Vec2 source);
  void PlaySkillPointsAnimation(int points, Vec2 origin);
  void PlaySkillPointsVipPassAnimation(int points, Vec2 origin);

 private:
  void OnStart() override;
  void OnDataLoaded();

  Handle<CurrencyRefillController> currencyRefill;
  std::vector<Handle<UI::CustomElements::SmoothProgressText>> _runes;
  std::vector<Handle<CurrencyAnimation>> _blanks;
  std::vector<Handle<CurrencyAnimation>> coins_;
  std::vector<Handle<CurrencyAnimation>> crystals_;
  std::vector<Handle<Label>> skillPoints;
};
