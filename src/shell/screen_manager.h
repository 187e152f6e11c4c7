#pragma once

#include <array>

#include "core/enum_names.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_group.h"
#include "gamedata/game_mode_type.h"

// Cross-fades between the nine full screens, leads from the menu into a match and back, and chooses what the player
// is offered each time the main menu opens.
class ScreenManager : public Widget, public Single<ScreenManager> {
 public:
  // A screen is named after its value here, for scripts.
  enum class Screen { loading, sign_in, menu, open_chest, path_to_glory, card_upgrade, event, season_pass, equality };
  BOOST_DESCRIBE_NESTED_ENUM(Screen, loading, sign_in, menu, open_chest, path_to_glory, card_upgrade, event,
                             season_pass, equality)
  static constexpr std::size_t kScreenCount = static_cast<std::size_t>(Screen::equality) + 1;

  enum class SetCurrent { No, Yes };
  // From and to; either may be null.
  using ScreenTransitionHandler = Signal<PanelGroup*, PanelGroup*>;

  // Where the rewards that no widget shows fly from.
  static constexpr Vec2 CenterOfScreen{Canvas::kSize.x / 2, Canvas::kSize.y / 2};

  // The donate offer waits for the next opening of the menu that has nothing else to show.
  static inline bool DonateOfferPromoEnabled = false;

  ScreenManager();

  PanelGroup& GroupOf(Screen screen) const { return *screens_[static_cast<std::size_t>(screen)]; }
  // The layer that holds all nine screens; what is added to it lies over them and fades with them.
  PanelGroup& MainScreen() const { return mainScreen_; }
  bool IsCurrent(Screen screen) const { return currentScreen_ == &GroupOf(screen); }
  bool EventScreenOpened() const { return IsCurrent(Screen::event); }
  bool EqualityEventScreenOpened() const { return IsCurrent(Screen::equality); }

  // The widget that fills a screen, which is created when this is its first use.
  template <class Content>
  Content& ContentOf(Screen screen) {
    PanelGroup& group = GroupOf(screen);
    return group.Children().empty() ? group.Add<Content>(At::Fill()) : static_cast<Content&>(*group.Children().front());
  }

  void HideAllScreens();
  void ShowLoadingScreen();
  void ShowAuthentificationScreen();
  void ShowTutorialScreen();
  void ShowScrollMenu();
  void ShowOpenChestScreen();
  void ShowPathToGloryScreen();
  void ShowCardUpgradeScreen();
  void ShowEventScreen();
  void ShowSeasonPassScreen();
  void ShowEqualityEventScreen();
  void OpenShop();

  void StartGame(GameModeType gameMode);
  // Returns to the menu from an end-of-match screen.
  void ShowResult();

  void ShowDonateOffer(bool instant);
  void ShowDonateOfferPromo();
  static void QuitTheGame();

  ScreenTransitionHandler OnTransitionCompleted;

 private:
  Routine Transition(PanelGroup* from, PanelGroup* to, float time, SetCurrent setCurrent);
  void SwitchTo(PanelGroup* screen);
  Routine Switch(PanelGroup* screen);
  void OpenOverMenu(Screen screen);
  void ChooseFollowUp();
  void GreetOnFirstOpening();

  Routine StartGameAnimation();
  Routine DonateOfferAfterFlights();
  Routine GameEndAnimation();

  PanelGroup& mainScreen_;
  Widget& loadingBG_;
  std::array<PanelGroup*, kScreenCount> screens_{};
  PanelGroup* currentScreen_ = nullptr;
  PanelGroup* wantedScreen_ = nullptr;
  RoutineHandle switch_;
  RoutineHandle matchStart_;
  RoutineHandle donateOffer_;
  bool initMainScreenOpen_ = true;
};
