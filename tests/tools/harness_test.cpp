/*
 * Checks the test harness itself against small scenes built by hand. The fixture gives a test an
 * empty canvas and world to fill; the test then drives them with taps and drags by path, or with
 * waits, and compares the recorded clicks or the text of an error or report. The later tests put a
 * failure, restarts and a prepared profile through the running game.
 */
#include <gmock/gmock.h>

#include "core/log.h"
#include "core/preferences.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/player_data.h"
#include "harness/headless_run.h"
#include "harness/inspection.h"
#include "harness/scene_search.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The running game with an empty canvas in place of its logo.
class HarnessTest : public testing::Test, public HeadlessRun {
 protected:
  HarnessTest() {
    Scene::Instance->Load([this](Node& root) {
      world = &root.Add<WorldLayer>();
      canvas = &root.Add<Canvas>();
    });
    Frames();
  }

  // The report, not the button's name, goes into clicks, so that buttons of the same name can be
  // told apart.
  Button& AddButton(Widget& parent, Place place, const std::string& report) {
    auto& button = parent.Add<Button>(std::move(place));
    button.OnClick.Connect(button, [this, report] { clicks.push_back(report); });
    return button;
  }

  // Passes only if the tap throws and its message holds the reason; a tap that goes through fails
  // the test.
  void ExpectRefused(std::string_view path, const std::string& reason) {
    EXPECT_THAT([&] { Tap(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << path;
  }

  WorldLayer* world = nullptr;
  Canvas* canvas = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(HarnessTest, APathPicksTheFrontMostMatchOrTheNumberedOne) {
  float y = 0;
  // Each panel holds its button inside an unnamed group, so shop/close has to match across a level
  // that the path leaves out.
  for (const std::string panel : {"shop", "offer", "offer", "settings"}) {
    auto& group = canvas->Add(At::Box(0, y, 200, 100).Named(panel)).Add(At::Fill());
    AddButton(group, At::Fill().Named("close"), fmt::format("{} {}", panel, y));
    y += 100;
  }
  // Without a number the last added match wins: close is the settings' and offer/close the second
  // offer's, at 200. Numbers count from 1 in the order of adding, so close#3 passes the shop and
  // the first offer and lands on that same button.
  for (const char* path : {"close", "shop/close", "offer/close", "offer#1/close", "close#3"}) Tap(path);
  EXPECT_THAT(clicks, ElementsAre("settings 300", "shop 0", "offer 200", "offer 100", "offer 200"));
  // A wrong order, a sibling taken for a parent, and a fifth of four buttons.
  for (const char* path : {"close/shop", "shop/offer/close", "close#5"}) EXPECT_FALSE(FindVisible(path)) << path;
}

TEST_F(HarnessTest, ATapThatWouldNotArriveIsRefusedWithTheReason) {
  AddButton(*canvas, At::Box(0, 0, 100, 100).Named("off"), "off").SetActive(false);
  AddButton(*canvas, At::Box(100, 0, 100, 100).Named("faded"), "faded").opacity = 0;
  AddButton(*canvas, At::Box(200, 0, 100, 100).Named("disabled"), "disabled").interactable = false;
  AddButton(*canvas, At::Box(300, 0, 100, 100).Named("covered"), "covered");
  AddButton(*canvas, At::Box(400, 0, 100, 100).Named("peeking"), "peeking");
  // Spans 300 to 460: all of covered, and peeking's centre at 450 but not its last 40 units, so a
  // tap on peeking has to find the free strip.
  canvas->Add(At::Box(300, 0, 160, 100).Named("shade")).blocksPointer = true;
  // Three buttons of 150 in a view 200 high: the third starts at 300 and is out of sight until the
  // drags bring it up.
  auto& list = canvas->Add<ScrollView>(At::Box(0, 200, 100, 200).Named("list"));
  for (const char* name : {"first", "second", "third"}) AddButton(list.Content(), At::Size(100, 150).Named(name), name);

  ExpectRefused("off", "not visible");
  ExpectRefused("faded", "not visible");
  ExpectRefused("disabled", "disabled");
  ExpectRefused("covered", "stops at shade");
  ExpectRefused("third", "scrolled away");
  Tap("peeking");
  Drag("second", "first");
  Drag(Vec2(50, 390), Vec2(50, 250));
  Tap("third");
  // The drags also began on the list's buttons, and neither may count as a click.
  EXPECT_THAT(clicks, ElementsAre("peeking", "third"));
}

TEST_F(HarnessTest, InTheWorldTheSortingOrderDecidesWhatIsInFront) {
  struct Token final : Node, PointerTarget {
    Token(Vec2 at, int order) {
      name = "token";
      SetLocalPosition(at);
      sortingOrder = order;
      Attach<Collider>(Shape::Circle(0.4f), 1).pointerTarget = this;
    }
    bool TakesPresses() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
  };
  // The higher order is added first, so a choice by order of adding, as on the canvas, would hit
  // the other token.
  const Token& front = world->Add<Token>(Vec2(1, 1), 5);
  const Token& back = world->Add<Token>(Vec2(3, 1), 2);
  Frames();
  Tap("token");
  EXPECT_EQ(front.clicks, 1);
  EXPECT_EQ(back.clicks, 0);
}

TEST_F(HarnessTest, VisibleTextsThatOverflowOrAreNotTranslatedAreReported) {
  const TextStyle style;
  canvas->Add<Label>(At::Box(0, 0, 300, 50), "Battle", style);
  canvas->Add<Label>(At::Box(0, 50, 30, 50).Named("cramped"), "Geschwindigkeit", style);
  canvas->Add<Label>(At::Box(0, 100, 300, 50), "Battle_Key", style);
  canvas->Add<Label>(At::Box(0, 150, 300, 50), "Wave {0}", style);
  canvas->Add<Label>(At::Box(0, 200, 30, 50), "Hidden_Key", style).SetActive(false);
  // A form that edits keys shows them on purpose, but still has to fit them.
  auto& form = canvas->Add<Widget>(At::Box(0, 250, 300, 100));
  form.showsKeys = true;
  form.Add<Label>(At::Box(0, 0, 300, 50), "Caption: Gift_Key", style);
  form.Add<Label>(At::Box(0, 50, 30, 50).Named("cramped_key"), "Caption: Gift_Key", style);
  // The list is complete and in scene order: the first Battle, the inactive Hidden_Key and the
  // roomy Gift_Key must stay out of it.
  EXPECT_THAT(TextFaults(), ElementsAre(HasSubstr("cramped"), HasSubstr("Battle_Key"), HasSubstr("Wave {0}"),
                                        HasSubstr("DOES NOT FIT: \"Caption: Gift_Key\" in cramped_key")));
  EXPECT_THAT(DescribeScene(), HasSubstr("cramped [0,50 30x50] \"Geschwindigkeit\" <-- DOES NOT FIT"));
}

TEST_F(HarnessTest, AVisibleTextBelowTheBodyTextIsReportedWhetherSetSoOrShrunkUnlessItIsAKnownCaseOrUnseen) {
  // Lets a text shrink to 0.3 of 30, which is 9, so the narrow box yields a small text and not one
  // that overflows.
  const TextStyle large{.size = 30, .smallestShare = 0.3f};
  canvas->Add<Label>(At::Box(0, 0, 600, 50), "Geschwindigkeit", large);
  canvas->Add<Label>(At::Box(0, 50, 120, 50).Named("squeezed"), "Geschwindigkeit", large);
  // Set small, with room to spare: a player still has to read it.
  canvas->Add<Label>(At::Box(0, 100, 600, 50).Named("set_small"), "Geschwindigkeit", large.Sized(11));
  // This and the next label pin the limit: 21 is reported, 22 is not.
  canvas->Add<Label>(At::Box(0, 150, 600, 50).Named("just_below"), "Geschwindigkeit", large.Sized(21));
  canvas->Add<Label>(At::Box(0, 200, 600, 50).Named("at_body_size"), "Geschwindigkeit", large.Sized(22));
  // Faded out, as the caption of a tab that is not chosen.
  canvas->Add<Label>(At::Box(0, 250, 120, 50), "Geschwindigkeit", large).color.a = 0;
  auto& known = canvas->Add<Widget>(At::Box(0, 300, 300, 100).Named("known"));
  known.Add<Label>(At::Box(0, 0, 300, 50).Named("also_squeezed"), "Geschwindigkeit Geschwindigkeit", large.Sized(22));
  known.Add<Label>(At::Box(0, 50, 300, 50).Named("also_small"), "Geschwindigkeit", large.Sized(14));
  Frames();

  EXPECT_THAT(TextFaults(), ElementsAre(HasSubstr("SHRUNK TO 16 PX: \"Geschwindigkeit\" in squeezed [0,50"),
                                        HasSubstr("SET AT 11 PX: \"Geschwindigkeit\" in set_small"),
                                        HasSubstr("SET AT 21 PX: \"Geschwindigkeit\" in just_below"),
                                        AllOf(HasSubstr("SHRUNK TO"), HasSubstr("also_squeezed")),
                                        HasSubstr("SET AT 14 PX: \"Geschwindigkeit\" in known/also_small")));
  // Naming the parent drops both labels under it and leaves the rest.
  EXPECT_THAT(TextFaults({"known"}),
              ElementsAre(HasSubstr("squeezed [0,50"), HasSubstr("set_small"), HasSubstr("just_below")));
  EXPECT_THAT(DescribeScene(), AllOf(HasSubstr("squeezed [0,50 120x50] \"Geschwindigkeit\" <-- SHRUNK TO"),
                                     HasSubstr("set_small [0,100 600x50] \"Geschwindigkeit\" <-- SET AT 11 PX")));
}

TEST_F(HarnessTest, AFailureInsideAFrameEndsTheWait) {
  struct Faulty final : Component {
    void OnStart() override { throw std::logic_error("out of mana"); }
  };
  const LogCapture quiet;
  canvas->Attach<Faulty>();
  // The component throws a logic_error, but Wait has to raise a runtime_error that carries its
  // message.
  EXPECT_THAT([&] { Wait(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("out of mana")));
}

TEST_F(HarnessTest, ASaveThatIsDueAtClosingIsThereAfterARestartAndTheCalendarGoesOn) {
  struct Saver final : Component {
    void OnEndOfFrame() override { Preferences::SetInt("Saved", value); }
    int value = 0;
  };
  Saver& saver = canvas->Attach<Saver>();
  Away(3600);
  // No frame passes between this and Restart, so only a frame's end during closing can store the
  // 7.
  saver.value = 7;
  Restart();
  EXPECT_EQ(Preferences::GetInt("Saved"), 7);
  EXPECT_EQ(DateTime::UtcNow().ToString(), "01/15/2027 13:00:00");

  options.game.dataDir = "second_device";
  Restart();
  EXPECT_FALSE(Preferences::HasKey("Saved"));
}

}  // namespace

namespace {

// A prepared player belongs to the game: it is made there before the tool takes the game's place.
TEST(HarnessProfile, AProfileIsPreparedInTheGameBeforeTheToolOpens) {
  RunOptions options;
  options.profile = "veteran";
  options.game.tool = "player-gifts";
  HeadlessRun run(options);
  // No frames are asked for first: the tool must be open when the constructor returns.
  EXPECT_NE(FindUnclipped("players_gifts"), nullptr);
  // The game that follows has the veteran's player, past the welcome gift.
  run.options.game.tool.clear();
  run.Restart();
  EXPECT_TRUE(run.WaitUntil([] { return PlayerData::HasGotWelcomeGift; }, 10));
  run.Close();
}

}  // namespace
