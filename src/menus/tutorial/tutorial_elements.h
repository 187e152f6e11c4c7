#pragma once

#include <array>
#include <cstdint>

// The elements of the interface that the tutorial locks or points at. Each screen marks its own as it builds them
// (`TutorialController::Mark`), so that a screen built late is locked as if it had always been there.
//
// A locked element has a place in the list of buttons that a tutorial switches off while it runs and on one at a time
// as its steps need them; the others are only pointed at.
enum class TutorialElement : std::uint8_t {
  // The bottom bar.
  shopTab,
  cardsTab,
  theFightBtn,
  _runesMenuBtn,
  eventsBtn,

  // The top bar.
  profileStrip,
  settingsBtn,
  coinsPlusBtn,
  crystalsPlusBtn,

  // The fight page.
  pvpBtn,
  pvpBonusBtn,
  toBattleBtn,
  pveBonusBtn,
  _rlStartGameBtn,
  rogueLikeBonusBtn,
  seasonPassBtn,
  questsBtn,
  friendlyChestBtn,
  friendshipVideoBtn,
  moneyBoxBtn,
  vipPassBtn,
  dailyRewardsBtn,
  legendaryOfferBtn,
  specialOfferBtn,
  noAdsOfferBtn,
  donateOfferBtn,

  // The first match.
  castCardBtn,
  hero,

  // Chests, cards and the windows of the fight page.
  chest,
  _chestSkipBtn,
  cardUpgradeBtn,
  cardOkBtn,
  closeCardWindowBtn,
  openFriendlyChestBtn,
  closeChestWindowBtn,
  questsDailyRewardsBtn0,
  questsDailyRewardsBtn1,
  questsDailyRewardsBtn2,
  closeQuestsWindowBtn,
  closeVipPassBtn,
  closeSeasonPassBtn,
  // The quests window's new list for a video and its offer of more quests, which would deal the gifts anew or
  // lead away to the shop.
  questsResetBtn,
  moreQuestsBtn,
  // The weekly quests hide the daily gifts that the tutorial hands out.
  weeklyQuestsTab,

  // The runes page.
  _recipesBtn,
  _startCraftBtn,
  _craftResultBtn,
  _closeRecipesBtn,
  _openRunesDestroyingBtn,
  _destroyRuneBtn,
  _openRunesCraftingBtn,
  _craftRuneBtn,
  // Buttons of the runes page that would undo a step, or leave a table that the tutorial cannot lead back to.
  _openCardsCraftingBtn,
  _resetCraftTableBtn,
  _cancelCraftBtn,

  // The daily rewards and the skills.
  firstDailyReward,
  closeDailyRewards,
  skillsScreenBtn,
  entrySkill,
  skillPanelLearnBtn,
  // The collection page's other tabs, which would close the skill tree while the tutorial is in it.
  cardsScreenBtn,
  heroesScreenBtn,

  kCount
};

namespace TutorialLocks {

// The list holds at least this many places; those that no element takes stay empty.
inline constexpr int kButtonsToDisable = 77;
inline constexpr int kNotLocked = -1;

// The element's place in the list of locked buttons, or `kNotLocked`.
constexpr int IndexOf(TutorialElement element) {
  using enum TutorialElement;
  switch (element) {
    case shopTab: return 0;
    case cardsTab: return 1;
    case theFightBtn: return 2;
    case _runesMenuBtn: return 3;
    case eventsBtn: return 4;
    case pvpBtn: return 5;
    case profileStrip: return 6;
    case settingsBtn: return 7;
    case coinsPlusBtn: return 8;
    case crystalsPlusBtn: return 9;
    case seasonPassBtn: return 10;
    case questsBtn: return 11;
    case friendlyChestBtn: return 12;
    case dailyRewardsBtn: return 13;
    case moneyBoxBtn: return 14;
    case friendshipVideoBtn: return 15;
    case legendaryOfferBtn: return 16;
    case specialOfferBtn: return 17;
    case noAdsOfferBtn: return 18;
    case donateOfferBtn: return 19;
    case pvpBonusBtn: return 20;
    case pveBonusBtn: return 21;
    case rogueLikeBonusBtn: return 22;
    case closeCardWindowBtn: return 23;
    case closeChestWindowBtn: return 24;
    case questsResetBtn: return 25;
    case moreQuestsBtn: return 26;
    case weeklyQuestsTab: return 27;
    case closeQuestsWindowBtn: return 31;
    case closeVipPassBtn: return 33;
    case toBattleBtn: return 34;
    case _rlStartGameBtn: return 36;
    case _recipesBtn: return 42;
    case _startCraftBtn: return 45;
    case _craftResultBtn: return 46;
    case _closeRecipesBtn: return 49;
    case _openRunesDestroyingBtn: return 51;
    case _openRunesCraftingBtn: return 53;
    case _destroyRuneBtn: return 55;
    case _craftRuneBtn: return 59;
    case vipPassBtn: return 60;
    case closeSeasonPassBtn: return 61;
    case skillsScreenBtn: return 64;
    case skillPanelLearnBtn: return 69;
    case closeDailyRewards: return 71;
    case firstDailyReward: return 76;
    case _openCardsCraftingBtn: return 37;
    case _resetCraftTableBtn: return 38;
    case _cancelCraftBtn: return 39;
    case cardsScreenBtn: return 40;
    case heroesScreenBtn: return 41;
    default: return kNotLocked;
  }
}

}  // namespace TutorialLocks
