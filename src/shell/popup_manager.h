#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/enum_names.h"
#include "core/single.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/event_reward.h"
#include "gamedata/game_mode_type.h"
#include "shell/popups/popup_window.h"

class Card;
class CardData;
class Chest;
class Deck;
class EventCurrent;
class HeroData;
class PromoWindow;
struct PromotionPacksData;
namespace PlayerRewards {
class Reward;
}
namespace InGameRewards {
class AttendanceBonus;
}

// The layer of modal windows. Each window has a fixed slot and a show operation of its own, which is the only way to
// open it. A window is created when it is first shown. The show operations of the plain messages are defined with this
// class; every other is defined beside its window.
class PopupManager : public PanelGroup, public Single<PopupManager> {
 public:
  // A window is named after its slot, for scripts.
  enum class Slot {
    message,
    matchmaking,
    card,
    hero,
    not_enough_coins,
    not_enough_crystals,
    rate_app,
    restore_games,
    chest,
    daily_rewards,
    quests,
    rank_update,
    settings,
    profile,
    change_name,
    update_required,
    cloud_save,
    save_differences,
    logout_info,
    connection_error,
    language,
    event_reward,
    sign_in_for_events,
    change_log,
    information,
    cancel_craft,
    guest,
    season_level_up,
    moneybox_info,
    ban,
    gift,
    equality_quests,
    equality_info,
    reset_skills,
    pick_a_card,
  };
  BOOST_DESCRIBE_NESTED_ENUM(Slot, message, matchmaking, card, hero, not_enough_coins, not_enough_crystals, rate_app,
                             restore_games, chest, daily_rewards, quests, rank_update, settings, profile, change_name,
                             update_required, cloud_save, save_differences, logout_info, connection_error, language,
                             event_reward, sign_in_for_events, change_log, information, cancel_craft, guest,
                             season_level_up, moneybox_info, ban, gift, equality_quests, equality_info, reset_skills,
                             pick_a_card)
  static constexpr std::size_t kSlotCount = static_cast<std::size_t>(Slot::pick_a_card) + 1;
  static constexpr std::size_t kPromotionSlotCount = 17;

  // From the moment a window begins to show until the last one has finished hiding.
  static inline bool AnyWindowIsActive = false;

  PopupManager();

  // Without a click callback the window keeps the one that it had.
  void ShowWindow(PopupWindow& window, Action clickCallback = {}, std::optional<std::string_view> captionKey = {},
                  std::optional<std::string_view> textKey = {});
  void CloseAllWindows();

  // Fade the whole layer, so that a full screen can be shown over open windows.
  void ShowWindowsPanel(bool instant);
  void HideWindowsPanel(bool instant);

  // The window of a slot, which is created from the arguments when this is its first use.
  template <class Window, class... Arguments>
  Window& WindowIn(Slot slot, Arguments&&... arguments) {
    PopupWindow*& window = windows_[static_cast<std::size_t>(slot)];
    return Ensure<Window>(window, EnumName(slot), std::forward<Arguments>(arguments)...);
  }

  // Messages.
  void ShowNotEnoughCoinsWindow();
  void ShowNotEnoughCrystalsWindow();
  void ShowNotEnoughFriendshipPointsWindow();
  void ShowNoInternetWindow(Action onClick = {});
  void ShowNoAdsForAMomentWindow();
  void ShowSeasonPassError();
  void ShowAdChestInfoWindow();
  void ShowCraftRecipeNotExistsWindow();
  void ShowCraftHasOnlyUnlockedWindow();
  void ShowRecipeNotUnlockedWindow();
  void ShowNotEnoughRunesWindow();
  void ShowRunesInfoWindow();
  void ShowRecipesInfoWindow();
  void ShowRunesDestroyingInfoWindow();
  void ShowRunesCraftingInfoWindow();
  void ShowUpdateRequiredWindow();
  void ShowConnectionErrorWindow();
  void ShowAuthenticateForEventsWindow();
  void ShowGuestWindow(Action clickCallback);
  void ShowMoneyboxInfo();
  void ShowEqualityInfoWindow();

  // Around a match.
  void ShowMatchMakingWindow(GameModeType mode, Action clickCallback);
  void HideMatchMakingWindow();
  void ShowRestoreGamesWindow(GameModeType mode);
  void ShowRankChangeWindow(int publicLevelBefore);

  // The collection and chests.
  void ShowMenuCardWindow(std::shared_ptr<CardData> card, bool showInUse);
  void ShowEqualityCardWindow(std::shared_ptr<CardData> card, const Deck& deck);
  void ShowMenuHeroWindow(std::shared_ptr<HeroData> hero, bool showInUse);
  // `openForAd` offers the chest for a video; `openInfo` only shows what is in it.
  void ShowChestWindow(const Chest& chest, std::optional<ChestPriceData> price, int chestsAmount = 1,
                       Action openCallback = {}, bool openForAd = false, bool openInfo = false);

  // Skills, quests, rewards and crafting.
  void ShowResetSkillsWindow();
  void ShowSkillPointsOffer();
  void ShowDailyRewardsWindow();
  // The callback is told the chosen card, or null when the window was closed.
  void ShowPickACardWindow(std::vector<const Card*> cards, std::vector<int> amounts,
                           std::function<void(const Card*)> callback);
  void ShowQuestsWindow();
  // Nothing happens while the quests window was never shown.
  void UpdateQuestsWindow();
  void ShowCancelCraftWindow();
  void ShowRunesCraftingOffer();
  void ShowSeasonPassLevelUpWindow();
  // The offer of the pass, unless it is bought; without a season, the message that there is none.
  void ShowSeasonPassPromo();

  // The profile, the settings and the account.
  void ShowProfileWindow();
  void ShowNameChangeWindow();
  void ShowSettingsWindow();
  void UpdateSettingsWindow();
  void ShowLanguageChooseWindow();
  void ShowRateAppWindow(Action onShown, Action onRated);
  void ShowSaveCurrentDataWindow();
  void ShowLoadCloudSaveWindow();
  void ShowSaveDataDifferencesWindow();
  void HideCloudSaveWindows();
  void ShowLogoutInfoWindow();
  void ShowChangeLogWindow();
  void ShowBannedWindow();

  // Events and gifts.
  void ShowEqualityQuests();
  // The place reward of an ended event, to be taken.
  void ShowEventRewardWindow(std::shared_ptr<EventCurrent> event, const EventReward& reward);
  // The gift window, for a gift or for the attendance bonus.
  void ShowInGameRewardWindow(const PlayerRewards::Reward& gift);
  void ShowAttendanceBonusWindow(const InGameRewards::AttendanceBonus& bonus);

  // Promotions.
  void ShowDonateOfferPromoWindow();
  void ShowSpecialPromoWindow();
  void ShowNoAdsRotationOffer();
  void ShowNew4LegendaryCardsPromo();
  void ShowNew3LegendaryCardsPromo(bool fromTheFight);
  void ShowNew2LegendaryCardsPromo();
  void ShowNew1LegendaryCardPromo();
  void ShowNoAdsPromo();
  // One of the promotions that still apply, those not yet shown first, and never the same twice in a row while
  // another applies.
  void ShowRandomPackWindow();
  // Unless the VIP pass is active, the offer of the VIP pass.
  void ShowPathToGloryPromo();
  void ShowMoreQuestsPromo();

  // The window of a promotion slot, created at its first use.
  PromoWindow& PromotionIn(std::size_t slot);
  // The packs' prices and amounts, for the windows that sell them.
  static const ::PromotionPacksData& PromotionPacksData();

  // The history of the promotions shown at random, in the preferences.
  static constexpr const char* ShownPacksHistoryKey = "PromoPacksHistory_";
  static constexpr const char* LastShownPackKey = "PromoPacksLast";

 private:
  template <class Window, class... Arguments>
  Window& Ensure(PopupWindow*& window, std::string_view windowName, Arguments&&... arguments) {
    if (!window) {
      window = &inputReceiver_.Add<Window>(std::forward<Arguments>(arguments)...);
      window->name = windowName;
    }
    return static_cast<Window&>(*window);
  }

  void OnStart() override;
  // Null until it is first shown.
  PopupWindow* Existing(Slot slot) const { return windows_[static_cast<std::size_t>(slot)]; }
  void ShowMessage(std::string_view textKey, std::string_view captionKey = "Message", Action clickCallback = {},
                   const Picture& picture = "icons/warning");
  void ShowInformation(std::string_view textKey);
  void UpdateActivity();
  void LoadPromotionHistory();
  void RecordShownPromotion(const PromoWindow& window);

  Widget& inputReceiver_;
  std::array<PopupWindow*, kSlotCount> windows_{};
  std::array<PopupWindow*, kPromotionSlotCount> promotionPacks_{};
  std::vector<std::string> _shownPromotionPackIds;
  std::string _lastShownPromotionPackId;
};
