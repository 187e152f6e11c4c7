/*
 * Builds the game's two scenes as trees of nodes. The loading scene holds little more than a
 * controller that is handed the main scene's builder. The main scene attaches components to one
 * managers node and adds the rest to the canvases and the world of CanvasesController. Some
 * statements reach objects made by earlier ones, by reference or through an Instance, so a new
 * entry belongs below whatever its constructor uses. The tools for seasons and the test bench call
 * BuildMainScene too and then add to its result, so a change here reaches them as well.
 */
#include "app/main_scene.h"

#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/destroy/card_destroy_controller.h"
#include "battle/deck_manager.h"
#include "battle/emotions_controller.h"
#include "battle/equality_controller.h"
#include "battle/game.h"
#include "battle/match_making.h"
#include "battle/projectiles/projectiles_pools_controller.h"
#include "battle/ui/in_game_ui_controller.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/definitions.h"
#include "gamedata/player_data.h"
#include "gamedata/save/save_controller.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/ui/events_menu.h"
#include "liveops/gifts/in_game_rewards_controller.h"
#include "menus/collection/cards_menu.h"
#include "menus/fight/the_fight_menu.h"
#include "menus/scrolling_menu.h"
#include "menus/top_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_popup.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/buffs/ui/buff_choose_window.h"
#include "modifiers/locations/random_effects.h"
#include "modifiers/skills/skills_database.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/ui/runes_menu.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "progression/quests/quests_database.h"
#include "progression/upgrade/card_upgrade_manager.h"
#include "services/analytics_controller.h"
#include "services/authentification.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "services/network_controller.h"
#include "services/push_notifications_manager.h"
#include "shell/canvases_controller.h"
#include "shell/currency/currency_refill_controller.h"
#include "shell/localization_manager.h"
#include "shell/pages/endless_background.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/sounds_manager.h"
#include "shell/startup/game_loading_controller.h"
#include "shell/startup/initializer.h"
#include "shell/ui_controller.h"
#include "shop/ads_manager.h"
#include "shop/daily_deals.h"
#include "shop/purchases_manager.h"
#include "shop/ui/purchase_sheet.h"
#include "shop/ui/shop_menu.h"
#include "shop/ui/video_placeholder_screen.h"

void BuildLoadingScene(Node& root) {
  // Application constructs its Platform before it loads a scene, so the instance exists by now.
  root.Add().Attach<LocalizationManager>(Platform::Instance->device.Language());
  // The builder is passed, not called: when the main scene is built is left to the controller.
  root.Add<GameLoadingController>(BuildMainScene);
}

// Everything is created in this order before anything starts, starts in this order, and is destroyed in reverse.
void BuildMainScene(Node& root) {
  Node& managers = root.Add();

  // What the rest cannot do without.
  managers.Attach<Initializer>();
  managers.Attach<CultureSetter>();
  // The main scene needs one of its own, because with --skip-logo it is built without the loading
  // scene.
  managers.Attach<LocalizationManager>(Platform::Instance->device.Language());
  managers.Attach<SoundsManager>();

  // Content.
  managers.Attach<Definitions>();
  // From here on everything is created after Definitions and destroyed before it, so Definitions
  // outlives it all.
  managers.Attach<ChestsManager>();
  managers.Attach<SkillSystem::SkillsDatabase>();
  managers.Attach<Crafting::Controller>();
  managers.Attach<VIPPassRewardsManager>();
  managers.Attach<Quests::Database>();

  // Services.
  managers.Attach<AnalyticsController>();
  managers.Attach<GameVersionChecker>();
  managers.Attach<SeasonPass::Controller>();
  managers.Attach<EventsController>();
  managers.Attach<BackendController>();
  managers.Attach<NetworkController>();

  // The player's state.
  managers.Attach<PlayerData>();
  // Stands after PlayerData, so the player's data still exists while this is being destroyed.
  managers.Attach<SaveController>();

  // The shell.
  auto& canvases = root.Add<CanvasesController>();
  // Must exist before the menus below, which find their scrolling menu through
  // ScreenManager::Instance.
  canvases.mainCanvas.Add<ScreenManager>(At::Fill());
  canvases.popupCanvas.Add<PopupManager>();
  // The argument is evaluated first: the refill controller is already on its canvas when
  // UIController is constructed with it.
  managers.Attach<UIController>(canvases.overlayCanvas.Add<CurrencyRefillController>(At::Fill()));
  managers.Attach<EndlessBackgroundController>();

  // The battle.
  managers.Attach<ProjectilesPoolsController>();
  // May come before Game is attached. Its constructor only connects to Game::OnGameStarted, which
  // belongs to the class, and it looks up the field when a cast begins.
  canvases.world.Add<AnimationsController>();
  canvases.world.Add<CardDestroyController>();
  canvases.inGameCanvas.Add<InGameUIController>(At::Fill());
  managers.Attach<WaveController>();
  managers.Attach<Game>();
  managers.Attach<DeckManager>();
  managers.Attach<MatchMaking>();
  managers.Attach<EqualityController>();
  canvases.world.Add<EmotionsController>();

  // What modifies the battle.
  canvases.world.Add<RandomEffects>();
  managers.Attach<BuffSystem::BuffsController>();
  canvases.inGameCanvas.Add<BuffSystem::BuffChooseWindow>();

  // Progression.
  managers.Attach<OpenChestManager>();
  managers.Attach<CardUpgradeManager>();
  managers.Attach<DailyRewards::DailyRewardsManager>();

  // The shop.
  managers.Attach<PurchasesManager>();
  managers.Attach<AdsManager>();
  managers.Attach<DailyDeals>();
  canvases.overlayCanvas.Add<PurchaseSheet>();

  // The operators' gifts.
  managers.Attach<InGameRewardsController>();

  // The menus.
  auto& menu = ScreenManager::Instance->ContentOf<ScrollingMenu>(ScreenManager::Screen::menu);
  // Pages are appended in this order. TopMenu goes in through plain Add, so it is a child of the
  // menu but not added as a page.
  menu.AddPage<ShopMenu>();
  menu.AddPage<CardsMenu>();
  menu.AddPage<TheFightMenu>();
  menu.AddPage<RunesMenu>();
  menu.AddPage<EventsMenu>();
  menu.Add<TopMenu>();
  // As with UIController, the popup is created first and handed to its controller.
  managers.Attach<TutorialController>(canvases.overlayCanvas.Add<TutorialPopup>(At::Fill()));

  // Starts after the features, whose state it announces.
  managers.Attach<PushNotificationsManager>();

  // In front of everything, as a video would be.
  canvases.overlayCanvas.Add<VideoPlaceholderScreen>(At::Fill());

  // Leads from the loading screen to the first screen that the player sees.
  managers.Attach<Authentification>();
}
