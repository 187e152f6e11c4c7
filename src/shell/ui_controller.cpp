/*
 * Passes changes in the player's data on to the widgets that show them, and reward flights on to
 * the refill controller. Screens register their counters here, and each refresh reads the current
 * total from PlayerData, so the data must be changed before the matching method is called.
 * Destroyed counters drop out the next time their list is walked. The fight page and several
 * screens may be absent and are then skipped, whereas the top menu and the cards menu are used
 * directly and must already exist.
 */
#include "shell/ui_controller.h"

#include "battle/ui/in_game_ui_controller.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "menus/collection/cards_menu.h"
#include "menus/fight/the_fight_menu.h"
#include "menus/scrolling_menu.h"
#include "menus/top_menu.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/ui/skills_screen.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/ui/runes_menu.h"
#include "progression/passes/ui/season_pass_screen.h"
#include "progression/passes/ui/vip_pass_screen.h"
#include "shell/currency/currency_animation.h"
#include "shell/currency/currency_refill_controller.h"
#include "shell/screen_manager.h"
#include "shell/widgets/progress/smooth_progress_text.h"
#include "shop/ui/shop_menu.h"

namespace {

// The player's state asks for refreshes while it first loads, before the page is there to show it.
template <class... Arguments>
void OnFightPage(void (TheFightMenu::*refresh)(Arguments...), Arguments... arguments) {
  // A page that exists but is not built yet is skipped too, and the refresh is dropped, not kept
  // for later. The argument types are deduced from both the method and the values, so they must
  // match exactly: a bool parameter takes `true`, not 1.
  TheFightMenu* const page = TheFightMenu::Instance;
  if (page && page->IsBuilt()) (page->*refresh)(arguments...);
}

// Leaves out those that have been destroyed.
template <class Counter>
const std::vector<Handle<Counter>>& Living(std::vector<Handle<Counter>>& counters) {
  // A handle to a destroyed counter equals null, so it is erased here and the others keep their
  // order. The result refers to the caller's own list, so no counter may be added to that list
  // while a loop is running over it.
  std::erase(counters, nullptr);
  return counters;
}

void ShowRunes(SmoothProgressText& counter, bool instant) {
  // The total is shown against the database's maximum. A counter being registered jumps straight
  // to it, while later changes pass false for `instant`.
  counter.SetProgress(PlayerData::Crafting->GetTotalRunesCount(), Crafting::Controller::Database->MaxRunesCount, false,
                      instant);
}

void ShowSkillPoints(Label& counter) {
  counter.SetText(CurrencyExtensions::ToGroupedFormat(PlayerData::Skills->Points));
}

}  // namespace

UIController::UIController(CurrencyRefillController& refill) : currencyRefill(refill) {}

bool UIController::RewardsInFlight() const {
  // The handle gives null once the refill controller is gone, and then nothing counts as flying.
  // The methods that start a flight or add a target rely on the controller being there.
  const CurrencyRefillController* refill = currencyRefill.Get();
  return refill != nullptr && refill->IsFlying();
}

void UIController::OnStart() {
  // Connecting comes first and the handler is then run once by hand, so the menu is filled from
  // the data as it stands and again after each later load.
  PlayerData::OnDataLoaded.Connect(*this, &UIController::OnDataLoaded);
  OnDataLoaded();
}

void UIController::OnDataLoaded() {
  // Coins and crystals are set at once by this call, while runes and blanks go through their
  // change handlers and so move to their new amounts.
  UpdateCurrencies();
  UpdateDeckSelectionPanels(kCurrentDeck);
  UpdateCardsMenu();
  OnRunesChanged();
  OnBlanksChanged();
  for (const auto& counter : Living(skillPoints)) ShowSkillPoints(*counter);
}

void UIController::AddRunesCounter(SmoothProgressText& counter) {
  // There is no matching removal, since destroying the widget is enough. A counter added twice
  // would be refreshed twice.
  _runes.emplace_back(counter);
  ShowRunes(counter, true);
}

void UIController::AddBlanksCounter(CurrencyAnimation& counter) {
  _blanks.emplace_back(counter);
  counter.SetValue(PlayerData::Crafting->Blanks);
}

void UIController::AddCoinsCounter(CurrencyAnimation& counter) {
  coins_.emplace_back(counter);
  counter.SetValue(PlayerData::Coins);
}

void UIController::AddCrystalsCounter(CurrencyAnimation& counter) {
  crystals_.emplace_back(counter);
  counter.SetValue(PlayerData::Crystals);
}

void UIController::AddSkillPointsCounter(Label& counter) {
  skillPoints.emplace_back(counter);
  ShowSkillPoints(counter);
}

void UIController::AddFlyTarget(FlyingReward reward, Widget& target) {
  // The target is kept by the animation of that reward, not in this class.
  currencyRefill->AnimationOf(reward).AddTarget(target);
}

bool UIController::IsMatchWindowOpen() { return InGameUIController::WindowOpened; }

void UIController::SetMenuScrolling(bool isEnabled) { ScrollingMenu::SetScrollingState(isEnabled); }

void UIController::UpdateCurrencies() {
  UpdateTopMenu();
  OnFriendlyPointsChanged();
}

void UIController::OnCoinsChanged() {
  // The top bar's counter is not in the registered list, so it is driven separately. Both receive
  // the new total, not the difference: with 200 coins and 50 gained, the value passed is 250.
  TopMenu::Instance->_coins.PlayAnimation(PlayerData::Coins);
  for (const auto& counter : Living(coins_)) counter->PlayAnimation(PlayerData::Coins);
}

void UIController::OnCrystalsChanged() {
  TopMenu::Instance->_crystals.PlayAnimation(PlayerData::Crystals);
  for (const auto& counter : Living(crystals_)) counter->PlayAnimation(PlayerData::Crystals);
}

void UIController::OnRunesChanged() {
  for (const auto& counter : Living(_runes)) ShowRunes(*counter, false);
}

void UIController::OnBlanksChanged() {
  for (const auto& counter : Living(_blanks)) counter->PlayAnimation(PlayerData::Crafting->Blanks);
}

void UIController::OnStarsChanged() { OnFightPage(&TheFightMenu::UpdateSeasonPassPanels, true); }

void UIController::OnFriendlyPointsChanged() { OnFightPage(&TheFightMenu::UpdateFriendlyChest, true); }

void UIController::OnRatingChanged() {
  OnFightPage(&TheFightMenu::UpdatePathToGloryPanel, true);
  UpdateProfile();
}

void UIController::OnSkillPointsChanged() {
  using UI::Screens::Skills::SkillsScreen;
  // The points show in three places: the registered labels, the skill tree if its screen exists,
  // and the cards menu's count of actions.
  for (const auto& counter : Living(skillPoints)) ShowSkillPoints(*counter);
  if (SkillsScreen::Instance) SkillsScreen::Instance->UpdateSkills();
  CardsMenu::Instance->UpdateActionsCount();
}

void UIController::UpdateSkillsScreen() {
  using UI::Screens::Skills::SkillsScreen;
  if (SkillsScreen::Instance) SkillsScreen::Instance->UpdateScreen();
}

void UIController::UpdateDeckSelectionPanels(int selectionId) {
  // kCurrentDeck, -1, is replaced by the id of the deck in use, and other ids pass unchanged. With
  // deck 2 in use, -1 becomes 2 while 0 stays 0.
  CardsMenu::Instance->UpdateDeckPanels(selectionId == kCurrentDeck ? PlayerData::CurrentDeckId() : selectionId);
}

void UIController::UpdateCardsMenu() { CardsMenu::Instance->UpdateGrid(); }

void UIController::UpdateCardsUI() { CardsMenu::Instance->UpdateCardsUI(); }

void UIController::UpdateTheFightMenu() { OnFightPage(&TheFightMenu::UpdateScreen); }

void UIController::UpdateCraftingPage() {
  if (RunesMenu::Instance) RunesMenu::Instance->UpdateCraftingPage();
}

void UIController::OnCardUpdate() {
  UpdateTheFightMenu();
  UpdateCardsMenu();
}

void UIController::UpdateTopMenu() {
  // The registered counters are set along with the top bar, so a screen that covers the bar shows
  // the same amounts. Runes, blanks and skill points are not touched here.
  TopMenu::Instance->UpdateUI();
  for (const auto& counter : Living(coins_)) counter->SetValue(PlayerData::Coins);
  for (const auto& counter : Living(crystals_)) counter->SetValue(PlayerData::Crystals);
}

void UIController::UpdateProfile() { OnFightPage(&TheFightMenu::UpdateProfile); }

void UIController::UpdateQuestsButton() { OnFightPage(&TheFightMenu::UpdateQuestsButton, true); }

void UIController::UpdateMoneyBox() { OnFightPage(&TheFightMenu::UpdateMoneyBox); }

void UIController::UpdatePromoButtons(bool updateTotal) { OnFightPage(&TheFightMenu::UpdatePromoButtons, updateTotal); }

void UIController::UpdateGameModeButtons() { OnFightPage(&TheFightMenu::UpdateGameModeButtons); }

void UIController::UpdateShopItemsPurchasedState() { ShopMenu::Instance->UpdateItemsPurchasedState(); }

void UIController::UpdatePathToGloryScreen() {
  // The screen and the button on the fight page are checked separately, so either is refreshed
  // even when the other is absent.
  if (VIPPassScreen::Instance) VIPPassScreen::Instance->UpdateScreen();
  OnFightPage(&TheFightMenu::UpdatePathToGloryPanel, true);
}

// The flag is static, so it can be set before the fight page exists. Setting it redraws nothing by
// itself.
void UIController::AllowSeasonPassProgressUpdate() { TheFightMenu::CanUpdateSeasonPassProgress = true; }

void UIController::UpdateSeasonPassScreen(bool updateScroll) {
  // A screen that has been closed can still exist, hence the second check. A refresh that arrives
  // while it is closed is not remembered.
  if (SeasonPassScreen::Instance && SeasonPassScreen::Instance->IsOpened) {
    SeasonPassScreen::Instance->UpdateScreen(updateScroll);
  }
}

std::shared_ptr<EqualityEventCurrent> UIController::SelectedEqualityEvent() {
  return EqualityEventScreen::SelectedEvent;
}

void UIController::OnEqualityResultPosted() {
  if (EqualityEventScreen::Instance) EqualityEventScreen::Instance->OnGameEnded();
}

void UIController::PlayRefillAnimation(int coins, int crystals, Vec2 source) {
  // Like the other flight methods below, this only forwards the amounts and the starting point; it
  // does not credit the player itself.
  currencyRefill->PlayRefillAnimation(coins, crystals, source);
}

void UIController::PlayPlusFriendlyPointsAnimation(Vec2 source) { currencyRefill->PlayFriendlyPointsAnimation(source); }

void UIController::PlayPlusRatingPointsAnimation(Vec2 source) { currencyRefill->PlayRatingAnimation(source); }

void UIController::PlayPlusStarsAnimation(int stars, Vec2 source) { currencyRefill->PlayStarsAnimation(stars, source); }

void UIController::PlayRunesAnimation(const RuneCounts& runes, bool playAnimation, const std::optional<Vec2>& source) {
  // With `playAnimation` false the whole call does nothing, and the rune counters are not
  // refreshed either; that is left to OnRunesChanged.
  if (playAnimation) currencyRefill->PlayRunesAnimation(runes, source.value_or(ScreenManager::CenterOfScreen));
}

void UIController::PlayPlusBlanksAnimation(int blanks, Vec2 source) {
  currencyRefill->PlayBlanksAnimation(blanks, source);
}

void UIController::PlaySkillPointsAnimation(int points, Vec2 origin) {
  currencyRefill->PlaySkillPointsAnimation(points, origin);
}

void UIController::PlaySkillPointsVipPassAnimation(int points, Vec2 origin) {
  currencyRefill->PlaySkillPointsVipPassAnimation(points, origin);
}
