#include "battle/test_bench/test_bench_scene.h"

#include "battle/field/field.h"
#include "battle/game.h"
#include "battle/test_bench/bench_demos.h"
#include "battle/test_bench/mythical_chest_tester.h"
#include "battle/test_bench/resource_tester.h"
#include "battle/test_bench/test_bench_menu.h"
#include "battle/test_bench/test_controller.h"
#include "shell/canvases_controller.h"
#include "shell/screen_manager.h"
#include "shell/theme.h"
#include "shell/widgets/buttons.h"

namespace {

// Brings the bench back once it has been closed; only between matches.
class BenchTab final : public PlainTextButton {
 public:
  BenchTab() : PlainTextButton(Theme::kSpecialButton, "Bench_Title_Key", 24) {}

 private:
  void OnUpdate() override {
    // The menu is hidden from the start of a match until its end screen has been left.
    const bool menuShown = ScreenManager::Instance->MainScreen().catchesInput;
    const bool isShown = menuShown && !Game::GameStarted && !TestController::Instance->IsShown();
    // Not `visible`, which would leave the caption showing and the tab taking taps.
    opacity = isShown ? 1 : 0;
    catchesInput = isShown;
  }
};

}  // namespace

void AddTestBench(Node&) {
  Canvas& canvas = CanvasesController::Instance->mainCanvas;

  auto& tab = canvas.Add<BenchTab>(At::Left(170, Theme::kTouchSize).Offset(Theme::kMargin, 120).Named("bench_tab"));
  auto& menu = canvas.Add<TestBenchMenu>(At::Fill().Named("test_bench"));
  auto& bench = menu.Attach<TestController>(menu);
  menu.Load(bench);
  auto& resources = canvas.Add<ResourceTester>(At::Fill().Named("resource_tester"));
  auto& chest = canvas.Add<MythicalChestTester>(At::Fill().Named("chest_tester"));
  auto& demos = canvas.Add<BenchDemos>(At::Fill().Named("bench_demos"));

  tab.OnClick.Connect(bench, [&bench] { bench.Show(); });
  menu.OnResourcesClicked.Connect(resources, [&resources] { resources.Show(); });
  menu.OnChestClicked.Connect(chest, [&chest] { chest.Open(); });
  menu.OnDemosClicked.Connect(demos, [&demos] { demos.Open(); });
  bench.Show();
}
