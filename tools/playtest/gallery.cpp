/*
 * Builds a page of sample widgets over the main canvas, so that their look and behaviour can be
 * checked in one picture. OpenGallery adds the backdrop and a column, and the helper functions
 * then append their sections to that column from top to bottom. The widgets a script is meant to
 * use carry names, such as popup, toggle, slider or list; renaming one breaks scripts that refer
 * to it. Each call adds another page, and nothing here removes one.
 */
#include "playtest/gallery.h"

#include "engine/particles/particles.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/scroll_view.h"
#include "shell/canvases_controller.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/buttons_group.h"
#include "shell/widgets/game_skin.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/progress/smooth_progress_fill.h"
#include "shell/widgets/ribbon.h"
#include "shell/widgets/tabs/dynamic_horizontal_menu.h"
#include "shell/widgets/tabs/sub_menu_panel.h"

namespace {

Row& AddRow(Widget& page, float height) { return page.Add<Row>(At::Size(kFill, height), Theme::kGap); }

void AddTabs(Widget& page) {
  auto& tabs = page.Add<SubMenuPanel>(At::Size(kFill, 84));
  tabs.AddTab("icons/cards", "Yes_Key");
  tabs.AddTab("icons/crown", "No_Key");
  // AddTab returns the tab, which is how the number badge is hung on its top right corner.
  tabs.AddTab("icons/gear", "Settings_Key").Add<NumberPanel>(At::TopRight().Offset(4, -10)).SetNumber(3);

  auto& menu = page.Add<DynamicHorizontalMenu>(At::Size(kFill, 84));
  menu.AddTab("icons/star", "Moneybox_Key");
  menu.AddTab("icons/equality", "Equality_Info_Caption_Key");
  menu.AddTab("icons/video", "Ad_Chest_Info_Caption_Key");
  // Comes after the tabs are added, since the first one has to exist before it can be selected.
  menu.SelectItem(0, true);
}

void AddButtons(Widget& page) {
  Row& large = AddRow(page, 108);
  auto& popup = large.Add<TextButton>(At::Fill().Named("popup"), Theme::kMainButton, "Continue_Key", 42);
  popup.content.SetIcon("icons/swords");
  // The only button here that is given a click handler, so a script can open a popup over the
  // gallery by tapping it.
  popup.OnClick.Connect(popup, [] { PopupManager::Instance->ShowNotEnoughCoinsWindow(); });
  large.Add<TextButton>(At::Fill(), Theme::kBuyButton, "To_Shop_Key").content.SetPrice("icons/coin", "4.000");

  Row& small = AddRow(page, Theme::kTouchSize);
  auto& group = small.Attach<ButtonsGroup>();
  for (const char* number : {"1", "2", "3"}) {
    auto& button = small.Add<CustomGroupButton>(At::Size(Theme::kTouchSize, kFill));
    button.Add<ButtonFace>(At::Fill(), number, 34);
    // Adding a button to the row only places it; it has to join the group as well to be handled
    // together with the others.
    group.AddButton(button);
  }
  small.Add<TextButton>(At::Fill(), Theme::kSpecialButton, "").content.SetPrice("icons/crystal", "365", false);
  small.Add<IconButton>(At::Size(Theme::kTouchSize, kFill), Theme::kCloseButton, "icons/close");
}

void AddPanel(Widget& page) {
  auto& panel = page.Add<Image>(At::Size(kFill, kAuto), "ui/panel");
  panel.SetPadding(Theme::kPanelPadding);
  auto& column = panel.Add<Column>(At::Top(kFill, kAuto), Theme::kMargin);
  column.Add<LocalizedText>(At::Size(kFill, kAuto), "Runes_Information_Key", Theme::kBody);
  // Colour, bold and size tags share one label, so a fault in mixing them on a line shows up here.
  column.Add<Label>(At::Size(), "<color=#a8f04a>+24</color> <b>180</b> <size=40>512!</size>", Theme::kHeading);

  Row& bars = AddRow(column, 40);
  bars.Add<SmoothProgressFill>(At::Size(kFill, 32), "ui/bar_fill_green").SetProgress(6, 10);
  bars.Add<SmoothProgressFill>(At::Size(kFill, 32), "ui/bar_fill_gold").SetProgress(1400, 2000, true);
  bars.Add<TimerPanel>(At::Size()).SetTimer(5025);

  Row& switches = AddRow(column, 56);
  switches.Add<Toggle>(At::Size(56, 56).Named("toggle"), GameSkin(), true);
  switches.Add<Slider>(At::Size(kFill, 48).Named("slider"), GameSkin(), 0.6f);

  Row& fields = AddRow(column, 68);
  fields.Add<Dropdown>(At::Fill().Named("dropdown"), GameSkin(), std::vector<std::string>{"PVP", "PVE", "ROGUE"});
  fields.Add<TextInput>(At::Fill().Named("input"), GameSkin());
}

void AddPictures(Widget& page) {
  auto& well = page.Add<Image>(At::Size(kFill, 164), "ui/well");
  // The inset of 14 on each side leaves 136 of the well's height of 164, enough for pictures 132
  // high.
  auto& list = well.Add<ScrollView>(At::Fill(14).Named("list"), ScrollView::Direction::Horizontal, Theme::kGap);
  for (const char* card : {"fire", "lightning", "wind", "dragon", "witch", "mushroom", "eye", "swarm"}) {
    auto& picture = list.Content().Add<Image>(At::Size(132, 132).Named(card), Picture(std::string("cards/") + card));
    picture.Add<Image>(At::Fill(), "ui/frame_epic");
    // One card is drawn grey to show that state beside the coloured ones. It is picked by the name
    // given above, so the two must stay the same.
    picture.paint.grey = picture.name == "wind";
  }

  auto& grid = page.Add<Grid>(At::Size(kFill, kAuto), 5, Vec2(124, 124), Vec2(Theme::kGap));
  for (const char* chest : {"chests/usual", "chests/rare", "chests/epic", "chests/legendary", "chests/mythical"}) {
    grid.Add<Image>(At::Size(), "ui/tile").Add<Image>(At::Fill(8), chest);
  }
  // Must follow the loop: the last child is then the tile of the last chest, and the glitter goes
  // on top of it.
  grid.Children().back()->Add<Particles>("common/glitter", Particles::Playback::ByItself);
}

}  // namespace

void OpenGallery() {
  auto& backdrop = CanvasesController::Instance->mainCanvas.Add<Image>(At::Fill().Named("gallery"), "ui/page");
  // Keeps presses on empty parts of the page from reaching the menus underneath.
  backdrop.blocksPointer = true;
  auto& page = backdrop.Add<Column>(At::Fill(Theme::kMargin), Theme::kMargin);
  page.Add<Ribbon>(At::Size(560, Ribbon::kHeight).Margin({0, 0, 0, 8}), "Information_Key");
  AddTabs(page);
  AddButtons(page);
  AddPanel(page);
  AddPictures(page);
}
