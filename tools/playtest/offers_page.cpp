/*
 * Lays a page over the whole main canvas and puts the offers menu in a scrolling list between the
 * top bar and the tab bar.
 */
#include "playtest/offers_page.h"

#include "engine/ui/scroll_view.h"
#include "shell/canvases_controller.h"
#include "shell/theme.h"
#include "shop/ui/offers/offers_menu.h"

void OpenOffersPage() {
  auto& backdrop = CanvasesController::Instance->mainCanvas.Add<Image>(At::Fill().Named("offers_page"), "ui/page");
  // Keeps presses beside the list from reaching the menus underneath.
  backdrop.blocksPointer = true;
  auto& list = backdrop.Add<ScrollView>(At::Fill({0, Theme::kTopBarHeight, 0, Theme::kTabBarHeight}));
  list.Content().SetPadding({Theme::kMargin, Theme::kMargin, Theme::kMargin, Theme::kMargin});
  list.Content().Add<OffersMenu>(At::Size(kFill, kAuto).Named("offers"));
}
