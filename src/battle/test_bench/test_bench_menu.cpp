/*
 * Builds the bench's form and copies values between its controls and the TestController. The
 * constructor creates the controls and keeps pointers to those that hold values; Load and Apply
 * use these pointers without a null check, so they need the finished form. A start button goes
 * through Start, which calls Apply and passes on to the controller's play method if no problem was
 * found. Drop-downs stand for enum values by index. The tool buttons just raise signals, so the
 * menu knows nothing of the panels behind them.
 */
#include "battle/test_bench/test_bench_menu.h"

#include <fmt/format.h>

#include "battle/test_bench/bench_forms.h"
#include "battle/test_bench/test_controller.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "shell/theme.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/game_skin.h"
#include "shell/widgets/localized_text.h"

namespace {

constexpr float kRowHeight = 64;
constexpr float kLabelWidth = 150;
constexpr float kNumberWidth = 110;

// The names become the entries of a drop-down whose index Load and Apply cast from and to E. The
// enumerators must therefore come in the order of their values, from 0 and without gaps.
template <class E>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const Enumerator& enumerator : EnumeratorsOf(E())) names.emplace_back(enumerator.name);
  return names;
}

ControlSkin Skin() {
  ControlSkin skin = GameSkin();
  skin.text = skin.text.Sized(24);
  return skin;
}

// A row of the form: a label, then whatever the caller adds.
Row& AddRow(Widget& parent, std::string_view labelKey) {
  auto& row = parent.Add<Row>(At::Size(kFill, kRowHeight), Theme::kGap, Align::Start);
  // Without a key the row gets no label and no gap in its place. A caller that wants its controls
  // in line with the labelled rows adds a spacer of kLabelWidth itself.
  if (!labelKey.empty()) row.Add<LocalizedText>(At::Size(kLabelWidth, kFill), labelKey, Theme::kLabel);
  return row;
}

TextInput& AddNumber(Widget& row, std::string name) {
  auto& input =
      row.Add<TextInput>(At::Size(kNumberWidth, kRowHeight).Named(std::move(name)), Skin(), TextInput::Filter::Integer);
  // Six characters keep a typed number at 999999 or less, which fits an int with ease.
  input.characterLimit = 6;
  return input;
}

// The caption goes to the right of the switch, unlike the row labels, which come first. The caller
// gets the switch, as the caption holds no value.
Toggle& AddToggle(Widget& row, std::string name, std::string_view labelKey) {
  auto& toggle = row.Add<Toggle>(At::Size(kRowHeight, kRowHeight).Named(std::move(name)), Skin());
  row.Add<LocalizedText>(At::Size(kAuto, kFill), labelKey, Theme::kLabel.Colored(Color::White()));
  return toggle;
}

Label& AddHeading(Widget& parent, std::string_view key) {
  return parent.Add<LocalizedText>(At::Size(kFill, 44), key, Theme::kHeading.Colored(Theme::kValueColor));
}

int LevelOf(const TextInput& input) { return BenchForms::NumberOr0(input.Text()); }

}  // namespace

TestBenchMenu::TestBenchMenu() {
  // The controller is looked up when the form is closed, not now: it is attached to this menu
  // after the constructor has run.
  Attach<KeyboardForm>(Theme::kFocusRing, [] { TestController::Instance->Hide(); });
  // The dimmed backdrop goes in before the panel and blocks the pointer, so that taps beside the
  // panel do not reach what lies under the bench.
  Add<ColorBox>(At::Fill(), Theme::kDim.WithAlpha(0.8f)).blocksPointer = true;
  auto& panel = Add<Image>(At::Fill(Theme::kMargin).Named("bench"), "ui/panel");
  panel.SetPadding({Theme::kPanelPadding - 8, Theme::kPanelPadding - 8});
  auto& layout = panel.Add<Column>(At::Fill(), Theme::kGap);

  auto& top = layout.Add<Row>(At::Size(kFill, 60), Theme::kGap);
  // An empty box as wide as the close button on the other side, which keeps the title in the
  // middle of the row.
  top.Add(At::Size(60, 60));
  top.Add<LocalizedText>(At::Size(kFill, kFill), "Bench_Title_Key", Theme::kTitle.Sized(40));
  top.Add<PlainIconButton>(At::Size(60, 60).Named("close"), Theme::kCloseButton, "icons/close")
      .OnClick.Connect(*this, [] { TestController::Instance->Hide(); });

  // The scroll view holds the form alone. The problems, the start buttons and the tools are added
  // to the outer column below it, so they stay in view however far the form is scrolled.
  auto& well = layout.Add<Image>(At::Size(kFill, kFill), "ui/well");
  auto& scroll = well.Add<ScrollView>(At::Fill(8).Named("form"), ScrollView::Direction::Vertical, Theme::kGap);
  Stack& form = scroll.Content();
  form.SetPadding({8, 8});

  AddSide(form, player_, "player", "Bench_Player_Key");
  AddSide(form, enemy_, "enemy", "Bench_Opponent_Key");
  // These two switches exist for the opponent alone, so they are added here and not in AddSide,
  // which builds what both sides share.
  auto& opponent = AddRow(form, "");
  enableAI_ = &AddToggle(opponent, "enemy_ai", "Bench_AI_Key");
  randomCards_ = &AddToggle(opponent, "enemy_random_cards", "Bench_Random_Cards_Key");

  AddHeading(form, "Bench_Match_Key");
  auto& crit = AddRow(form, "Bench_Crit_Key");
  // The switch and the number are kept apart: the number is loaded and saved even while the switch
  // is off, but the player's deck then gets 0.
  setCrit_ = &crit.Add<Toggle>(At::Size(kRowHeight, kRowHeight).Named("crit_on"), Skin());
  crit_ = &AddNumber(crit, "crit");
  auto& buffs = AddRow(form, "Bench_Buffs_Key");
  buffs_ = &buffs.Add<TextInput>(At::Size(kFill, kRowHeight).Named("buffs"), Skin());
  buffs_->SetPlaceholder("WINNER, AGILITY");

  problems_ = &layout.Add<Label>(At::Size(kFill, kAuto).Named("problems"), "", Theme::kBody.Colored(Theme::kTooDear));

  // Two modes to a row, so that a long name such as "Chancengleichheit" keeps its size.
  Row* starts = nullptr;
  // Counts the buttons added so far. An even count opens a new row: "pvp" (0) and "rogue_like" (2)
  // do, while "pve" (1) and "equality" (3) join the row before them.
  int modes = 0;
  const auto addStart = [&](std::string name, std::string_view key, Picture face, void (TestController::*play)()) {
    if (modes++ % 2 == 0) starts = &layout.Add<Row>(At::Size(kFill, Theme::kTouchSize), Theme::kGap);
    auto& button =
        starts->Add<PlainTextButton>(At::Size(kFill, Theme::kTouchSize).Named(std::move(name)), face, key, 28);
    // The handler outlives this constructor, so it copies the method pointer and takes nothing
    // from the local variables that addStart refers to.
    button.OnClick.Connect(*this, [this, play] { Start(play); });
  };
  addStart("pvp", "Bench_PVP_Key", Theme::kMainButton, &TestController::PlayPVP);
  addStart("pve", "Bench_PVE_Key", Theme::kSelectButton, &TestController::PlayPVE);
  addStart("rogue_like", "Bench_Rogue_Like_Key", Theme::kSpecialButton, &TestController::PlayRL);
  addStart("equality", "Bench_Equality_Key", Theme::kBuyButton, &TestController::PlayEquality);

  // The chest's name is the longest of the three in some languages, and takes the room it needs.
  auto& tools = layout.Add<Row>(At::Size(kFill, Theme::kTouchSize), Theme::kGap);
  tools
      .Add<PlainTextButton>(At::Size(kFill, Theme::kTouchSize).Named("resources"), Theme::kIdleButton,
                            "Bench_Resources_Key", 22)
      .OnClick.Connect(*this, [this] { OnResourcesClicked.Raise(); });
  tools
      .Add<PlainTextButton>(At::Size(kAuto, Theme::kTouchSize).Named("chest"), Theme::kIdleButton, "Bench_Chest_Key",
                            22)
      .OnClick.Connect(*this, [this] { OnChestClicked.Raise(); });
  tools
      .Add<PlainTextButton>(At::Size(kFill, Theme::kTouchSize).Named("demos"), Theme::kIdleButton, "Bench_Demos_Key",
                            22)
      .OnClick.Connect(*this, [this] { OnDemosClicked.Raise(); });
}

// Adds the same rows for either side and stores their controls in the given Side. The prefix keeps
// the names of the two sides apart.
void TestBenchMenu::AddSide(Widget& parent, Side& side, std::string_view name, std::string_view titleKey) {
  // For example, "enemy" and "card_0" give "enemy_card_0".
  const auto named = [&](std::string_view field) { return fmt::format("{}_{}", name, field); };
  AddHeading(parent, titleKey);

  auto& hero = AddRow(parent, "Bench_Hero_Key");
  side.hero = &hero.Add<Dropdown>(At::Size(kFill, kRowHeight).Named(named("hero")), Skin(), NamesOf<HeroType>());
  hero.Add<LocalizedText>(At::Size(kAuto, kFill), "Bench_Level_Key", Theme::kLabel);
  side.heroLevel = &AddNumber(hero, named("hero_level"));

  auto& rank = AddRow(parent, "Bench_Rank_Key");
  side.rank = &AddNumber(rank, named("rank"));
  // The two switches have a row of their own, so that their words keep the size of the other labels in every language.
  auto& switches = AddRow(parent, "");
  // Takes the place of the missing label, so that the switches start where the controls of the
  // other rows do.
  switches.Add<Widget>(At::Size(kLabelWidth, kFill));
  side.randomHero = &AddToggle(switches, named("random_hero"), "Bench_Random_Hero_Key");
  side.invincible = &AddToggle(switches, named("invincible"), "Bench_Invincible_Key");

  // One list serves all five card drop-downs. Its order matters, as the chosen index is cast
  // straight to CardType when the form is applied.
  std::vector<std::string> cardNames;
  cardNames.reserve(kCardTypeNames.size());
  for (const Enumerator& kind : kCardTypeNames) cardNames.emplace_back(kind.name);
  for (std::size_t i = 0; i < side.cards.size(); ++i) {
    // The first of the five rows carries the label of the hand; the others get a spacer of the
    // same width.
    auto& card = AddRow(parent, i == 0 ? "Bench_Hand_Key" : "");
    if (i > 0) card.Add(At::Size(kLabelWidth, kFill));
    side.cards[i] =
        &card.Add<Dropdown>(At::Size(kFill, kRowHeight).Named(named(fmt::format("card_{}", i))), Skin(), cardNames);
    card.Add<LocalizedText>(At::Size(kAuto, kFill), "Bench_Level_Key", Theme::kLabel);
    side.levels[i] = &AddNumber(card, named(fmt::format("level_{}", i)));
  }

  auto& field = AddRow(parent, "Bench_Field_Key");
  side.field = &field.Add<TextInput>(At::Size(kFill, kRowHeight).Named(named("field")), Skin());
  side.field->SetPlaceholder("7:FIRE:2, 8:WIND");
  auto& skills = AddRow(parent, "Bench_Skills_Key");
  side.skills = &skills.Add<TextInput>(At::Size(kFill, kRowHeight).Named(named("skills")), Skin());
  side.skills->SetPlaceholder("DamageAmplify:2");
}

// Overwrites whatever has been typed into the form. The same lambda fills both sides, so a new
// field of Side needs a line in it and an argument in both calls.
void TestBenchMenu::Load(const TestController& bench) {
  const auto load = [](Side& side, HeroType hero, int heroLevel, int rank, bool random, bool invincible,
                       const std::vector<TestCardData>& hand, const auto& field, const std::vector<TestSkill>& skills) {
    side.hero->Select(static_cast<int>(hero));
    side.heroLevel->SetText(std::to_string(heroLevel));
    side.rank->SetText(std::to_string(rank));
    side.randomHero->SetOn(random);
    side.invincible->SetOn(invincible);
    for (std::size_t i = 0; i < side.cards.size(); ++i) {
      // The form has five card rows whatever the size of the hand. With three cards, rows 3 and 4
      // show the default, FIRE at level 1; cards beyond the fifth are not shown, and the next
      // Apply drops them from the bench.
      const TestCardData card = i < hand.size() ? hand[i] : TestCardData{};
      side.cards[i]->Select(static_cast<int>(card.Type));
      side.levels[i]->SetText(std::to_string(card.GlobalLevel));
    }
    side.field->SetText(BenchForms::FieldText(field));
    side.skills->SetText(BenchForms::SkillsText(skills));
  };
  load(player_, bench.playerHero, bench.playerHeroLevel, bench.playerRankLevel, bench.playerRandomHero,
       bench.playerHeroInvincible, bench.playerHandCards, bench.playerField, bench.playerSkills);
  load(enemy_, bench.enemyHero, bench.enemyHeroLevel, bench.enemyRankLevel, bench.enemyRandomHero,
       bench.enemyHeroInvincible, bench.enemyHandCards, bench.enemyField, bench.enemySkills);
  enableAI_->SetOn(bench.enableAI);
  randomCards_->SetOn(bench.enemyRandomCards);
  setCrit_->SetOn(bench._setDeckCrit);
  crit_->SetText(std::to_string(bench._deckCrit));
  buffs_->SetText(BenchForms::BuffsText(bench._buffs));
  // Problems of an earlier Apply no longer fit the values just loaded.
  problems_->SetText("");
}

// The values go into the bench even when problems are found; the result just tells Start whether
// to go on. One Problems object collects from all the parsers and checks, so the user sees the
// whole list at once.
bool TestBenchMenu::Apply(TestController& bench) {
  BenchForms::Problems problems;
  // Gives one card per row, so a hand from the form has the five cards that the controller asks
  // for.
  const auto hand = [](const Side& side) {
    std::vector<TestCardData> cards;
    for (std::size_t i = 0; i < side.cards.size(); ++i) {
      cards.push_back(
          {.Type = static_cast<CardType>(side.cards[i]->Selected()), .GlobalLevel = LevelOf(*side.levels[i])});
    }
    return cards;
  };
  bench.playerHero = static_cast<HeroType>(player_.hero->Selected());
  bench.playerHeroLevel = LevelOf(*player_.heroLevel);
  bench.playerRankLevel = LevelOf(*player_.rank);
  bench.playerRandomHero = player_.randomHero->IsOn();
  bench.playerHeroInvincible = player_.invincible->IsOn();
  bench.playerHandCards = hand(player_);
  bench.playerField = BenchForms::ParseField(player_.field->Text(), problems);
  bench.playerSkills = BenchForms::ParseSkills(player_.skills->Text(), problems);

  bench.enemyHero = static_cast<HeroType>(enemy_.hero->Selected());
  bench.enemyHeroLevel = LevelOf(*enemy_.heroLevel);
  bench.enemyRankLevel = LevelOf(*enemy_.rank);
  bench.enemyRandomHero = enemy_.randomHero->IsOn();
  bench.enemyHeroInvincible = enemy_.invincible->IsOn();
  bench.enemyHandCards = hand(enemy_);
  bench.enemyField = BenchForms::ParseField(enemy_.field->Text(), problems);
  bench.enemySkills = BenchForms::ParseSkills(enemy_.skills->Text(), problems);
  bench.enableAI = enableAI_->IsOn();
  bench.enemyRandomCards = randomCards_->IsOn();

  bench._setDeckCrit = setCrit_->IsOn();
  bench._deckCrit = BenchForms::NumberOr0(crit_->Text());
  bench._buffs = BenchForms::ParseBuffs(buffs_->Text(), problems);

  // A card can be laid on the field only if the same side holds its type; the level plays no part.
  // With WIND on a cell and no WIND in the hand, a line is added and the start is held back. Two
  // cells with the same missing card give two lines.
  const auto checkField = [&](const char* whose, const auto& field, const std::vector<TestCardData>& cards) {
    for (const TestCellData& cell : field) {
      if (cell.HasCard && std::ranges::find(cards, cell.Type, &TestCardData::Type) == cards.end()) {
        problems.lines.push_back(fmt::format("Field: {} is not in the {} cards", EnumName(cell.Type), whose));
      }
    }
  };
  checkField("player's", bench.playerField, bench.playerHandCards);
  // Random cards are not known yet, so there is no hand to compare with. The controller leaves the
  // opponent's field unfilled in that case.
  if (!bench.enemyRandomCards) checkField("opponent's", bench.enemyField, bench.enemyHandCards);
  // With no problems the joined text is empty, which also clears the lines of the previous try.
  problems_->SetText(fmt::format("{}", fmt::join(problems.lines, "\n")));
  return problems.Empty();
}

// Apply comes first, as the play method reads its match from the bench's fields. The controller
// can still refuse, for instance while its start guard runs.
void TestBenchMenu::Start(void (TestController::*play)()) {
  TestController& bench = *TestController::Instance;
  if (Apply(bench)) (bench.*play)();
}
