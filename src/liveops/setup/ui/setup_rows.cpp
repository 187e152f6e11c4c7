/*
 * Builds the pooled rows of the setup tool and ties them to the data they show. Template, Reward
 * and EqualityDeck each keep a shared pointer to their part of the model, and SetData points a row
 * at a new one. Edits in a band or a deck are written straight into that shared object, brought
 * within range and shown again, and only then reported: a band raises a signal, a deck calls its
 * pool. PlayerResult only displays and keeps no reference to its result.
 */
#include "liveops/setup/ui/setup_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "gamedata/utils/number_extensions.h"
#include "liveops/setup/player_result.h"
#include "liveops/setup/ui/equality_decks_pool.h"
#include "shell/widgets/desk/desk_button.h"
#include "shell/widgets/desk/field_row.h"
#include "shell/widgets/localized_text.h"

namespace EventsSetup::Rows {
namespace {

constexpr float kRowPadding = 12;
constexpr float kIconButton = 56;
constexpr float kMarkerWidth = 124;
constexpr float kMarkerHeight = 30;
// What the labels of a template row leave free on the right, for its markers and buttons.
constexpr float kRightRoom = 2 * kIconButton + kMarkerWidth + 4 * Desk::kGap + kRowPadding;
constexpr float kNumberWidth = 96;
constexpr float kBandLabelWidth = 70;
// Under the amount of a band: the most that its type may give.
constexpr float kLimitHeight = 28;
constexpr float kBandTop = 6;
constexpr float kDeckLabelWidth = 110;
constexpr float kResultNameWidth = 200;
// Two kinds a line under the name and the time, the hero first, each above its level.
constexpr int kDeckColumns = 2;
constexpr Vec2 kDeckCell{300, 56};
constexpr float kDeckGap = 6;
// The hero and the five cards.
constexpr int kDeckLines = (1 + EventsSetup::Template::Deck::kCards + kDeckColumns - 1) / kDeckColumns;
// kDeckLines is (1 + 5 + 2 - 1) / 2 = 3, a division rounded up, so a row with a deck is 104 + 3 *
// (56 + 6) = 290 high. The added 186 holds three cells, the two gaps between them and the gap
// under the last.
constexpr float kHeightWithDeck = PlayerResult::kHeight + kDeckLines * (kDeckCell.y + kDeckGap);
constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 15;
using Desk::kMarkerText;
using Desk::kNewTint;
using Desk::kSelectedTint;
constexpr Color kActiveTint = Desk::kRunningTint;
constexpr Color kInactiveTint = Color::Hex(0x5044a8);
constexpr TextStyle kSmallText = Desk::kRowSmallText;
constexpr TextStyle kNameText = Desk::kRowNameText;
constexpr TextStyle kTimeText = Theme::kValue.Sized(26).Left();
constexpr TextStyle kDeckText = Desk::kText;

// The options are the enumerator names themselves. Select(EnumName(value)) finds a value by that
// text and ParseEnum turns the selected text back into the value, so a translated or prettified
// name here would break both directions.
template <class Enum>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const Enumerator& enumerator : EnumeratorsOf(Enum())) names.emplace_back(enumerator.name);
  return names;
}

Image& AddMarker(Widget& parent, Place place, std::string_view key, Color tint) {
  auto& marker = parent.Add<Image>(std::move(place), "ui/pill", tint);
  marker.Add<LocalizedText>(At::Fill({8, 0}), key, kMarkerText);
  return marker;
}

Label& AddRowLabel(Widget& row, float top, float height, std::string name, const TextStyle& style) {
  return row.Add<Label>(
      At::TopLeft(kFill, height).Offset(0, top).Margin({kRowPadding, 0, kRightRoom, 0}).Named(std::move(name)), "",
      style);
}

// The offset clears the two icon buttons, the row's padding and three gaps: 2 * 56 + 12 = 124 plus
// the gaps. kRightRoom is the same sum plus the marker's width and one more gap, which ends the
// labels just short of the marker. Change the two together.
Place MarkerPlace(Vec2 anchor, float y, std::string name) {
  Place place{anchor, {kMarkerWidth, kMarkerHeight}};
  return std::move(place).Offset(-(2 * kIconButton + 3 * Desk::kGap + kRowPadding), y).Named(std::move(name));
}

// A name longer than the game lets a player take is cut at the edge of its column rather than run over the deck.
Label& AddClippedLabel(Widget& row, Place place, std::string name, const TextStyle& style) {
  Widget& column = row.Add(std::move(place));
  column.clipsChildren = true;
  return column.Add<Label>(At::Fill().Named(std::move(name)), "", style);
}

// Brings a typed level into the range: 0 becomes 1 and 20 becomes 15.
int LevelIn(const TextInput& input) { return std::clamp(IntegerIn(input), kMinLevel, kMaxLevel); }

// The kind, then the level in bold brackets on the next line.
std::string KindAndLevel(std::string_view kind, int level) { return fmt::format("{}\n<b>[{}]</b>", kind, level); }

}  // namespace

// The selection panel is the first child added, so the labels and markers are drawn over its tint.
// That order comes from the order in which the members are declared, as each one adds its widget
// while it is initialised.
Template::Template()
    : Image("ui/tile"),
      _selectedPanel(Add<Image>(At::Fill(), "ui/rounded", kSelectedTint.WithAlpha(0.35f))),
      _id(AddRowLabel(*this, 8, 26, "id", kSmallText)),
      _name(AddRowLabel(*this, 36, 32, "name", kNameText)),
      _type(AddRowLabel(*this, 70, 26, "type", kSmallText)),
      _requiredVersion(AddRowLabel(*this, 98, 26, "version", kSmallText)),
      _new(AddMarker(*this, MarkerPlace({1, 0}, 16, "new"), "Setup_New_Key", kNewTint)),
      _isActive(AddMarker(*this, MarkerPlace({1, 1}, -16, "active"), "Setup_Active_Key", kActiveTint)),
      _isNotActive(AddMarker(*this, MarkerPlace({1, 1}, -16, "inactive"), "Setup_Inactive_Key", kInactiveTint)) {
  SetDefaultPlace(At::Size(kFill, kHeight));
  paint.cornerScale = 0.75f;
  _selectedPanel.SetActive(false);
  // The click area ends one gap before the icon buttons, so a click on duplicate or delete does
  // not select the row as well.
  auto& select = Add<Button>(At::Fill({0, 0, 2 * kIconButton + 2 * Desk::kGap + kRowPadding, 0}).Named("select"));
  select.dipsWhileHeld = false;
  select.OnClick.Connect(*this, &Template::SelectClick);
  auto& buttons = Add<Row>(At::Right(kAuto, kIconButton).Offset(-kRowPadding, 0), Desk::kGap);
  buttons.Add<IconButton>(At::Size(kIconButton, kIconButton).Named("duplicate"), Theme::kSelectButton, "icons/plus")
      .OnClick.Connect(*this, &Template::DuplicateClick);
  buttons.Add<IconButton>(At::Size(kIconButton, kIconButton).Named("delete"), Theme::kCloseButton, "icons/close")
      .OnClick.Connect(*this, &Template::DeleteClick);
}

// Rows are reused, so the highlight left by an earlier template is cleared here; a row that should
// look selected needs SetSelected(true) after this call. isNew is stored before UpdateInfo because
// that is where its marker is switched.
void Template::SetData(std::shared_ptr<EventsSetup::Template> data, bool isNewTemplate) {
  Data = std::move(data);
  isNew = isNewTemplate;
  UpdateInfo();
  SetSelected(false);
}

// Reads the labels afresh from the shared template, so after an edit to it this call is enough and
// SetData, which would drop the highlight, is not needed. Without data the row keeps its old
// texts.
void Template::UpdateInfo() {
  if (!Data) return;
  _id.SetText("Id: " + Data->Id);
  _name.SetText("Name: " + Data->NameKey);
  _type.SetText(fmt::format("Type: {}", EnumName(Data->Type)));
  _requiredVersion.SetText(fmt::format("Min game version: {}", Data->RequiredAppVersion));
  // The two markers lie in the same place, so exactly one of them must be on.
  _isActive.SetActive(Data->IsActive);
  _isNotActive.SetActive(!Data->IsActive);
  _new.SetActive(isNew);
}

void Template::SetSelected(bool isSelected) { _selectedPanel.SetActive(isSelected); }

// line_ is declared first in the class because the three controls are created inside it. The right
// margin of the limit label spares the width of the delete button and a gap, which ends the text
// under the amount field rather than under the button.
Reward::Reward()
    : Image("ui/tile"),
      line_(Add<FieldRow>(At::Top(kFill, Desk::kControlHeight).Offset(0, kBandTop).Margin({kRowPadding, 0}),
                          "Setup_Place_Key", kBandLabelWidth)),
      _place(line_.AddInput("place", TextInput::Filter::Integer, kNumberWidth)),
      _type(line_.AddDropdown("type", NamesOf<EventsSetup::Template::Reward::RewardType>())),
      _amount(line_.AddInput("amount", TextInput::Filter::Integer, kNumberWidth)),
      _amountLimit(Add<LocalizedText>(At::TopRight(kFill, kLimitHeight)
                                          .Offset(0, kBandTop + Desk::kControlHeight)
                                          .Margin({kRowPadding, 0, kRowPadding + Desk::kControlHeight + Desk::kGap, 4})
                                          .Named("amount_limit"),
                                      "Desk_Amount_Limit_Key", Desk::kFieldLabel.Right())) {
  SetDefaultPlace(At::Size(kFill, kBandTop + Desk::kControlHeight + kLimitHeight + 4));
  paint.cornerScale = 0.75f;
  line_
      .Add<IconButton>(At::Size(Desk::kControlHeight, Desk::kControlHeight).Named("delete"), Theme::kCloseButton,
                       "icons/close")
      .OnClick.Connect(*this, &Reward::DeleteClick);
  _place.OnChanged.Connect(*this, [this](const std::string&) { OnRewardDataChanged(); });
  _type.OnChanged.Connect(*this, [this](int) { OnRewardDataChanged(); });
  _amount.OnChanged.Connect(*this, [this](const std::string&) { OnRewardDataChanged(); });
}

// data must not be null, since its fields are read at once. The template is kept beside the band
// because a change of place goes through it.
void Reward::SetData(std::shared_ptr<EventsSetup::Template> eventTemplate,
                     std::shared_ptr<EventsSetup::Template::Reward> data, bool) {
  Template = std::move(eventTemplate);
  Data = std::move(data);
  ShowInteger(_place, Data->Place);
  ShowInteger(_amount, Data->Amount);
  _type.SetOptions(NamesOf<EventsSetup::Template::Reward::RewardType>());
  _type.Select(EnumName(Data->Type));
  ShowLimit();
}

// Runs on a change of any of the three controls and reads them all. The type is stored before the
// amount is looked at, because the limit is that of the new type. Listeners are told last, when
// the band is complete.
void Reward::OnRewardDataChanged() {
  if (!Template || !Data) return;
  if (const int place = IntegerIn(_place); place > 0) Template->ChangeRewardPlace(Data, place);
  // A text that matches no reward type counts as NOTHING.
  Data->Type = ParseEnum<EventsSetup::Template::Reward::RewardType>(_type.SelectedText())
                   .value_or(EventsSetup::Template::Reward::RewardType::NOTHING);
  // A type without a limit gets the largest int, so the bounds below need no separate case for it.
  const int most = EventReward::MostAmount(Data->Type).value_or(std::numeric_limits<int>::max());
  if (const int amount = BoundedIn(_amount, 0, most); amount > 0) Data->Amount = amount;
  // Catches an older amount that was kept because the field held nothing above 0. With a limit of
  // 100, a typed 500 is already stored as 100 by the line above; a typed 0 leaves a former 500 in
  // place, and this line cuts it to 100.
  Data->Amount = std::min(Data->Amount, most);
  ShowInteger(_amount, Data->Amount);
  ShowLimit();
  OnDataChanged.Raise(*this);
}

// The label is hidden for a type without a limit, so the text of an earlier type does not linger.
void Reward::ShowLimit() {
  const auto most = EventReward::MostAmount(Data->Type);
  _amountLimit.SetActive(most.has_value());
  if (most) _amountLimit.Localize("Desk_Amount_Limit_Key", *most);
}

EqualityDeck::EqualityDeck() : Image("ui/tile") {
  SetDefaultPlace(At::Size(kFill, kAuto));
  paint.cornerScale = 0.75f;
  SetPadding({kRowPadding});
  auto& column = Add<Column>(At::Top(kFill, kAuto), Desk::kGap);
  // Serves both kinds of control: the change signal of a Dropdown carries an int, that of a
  // TextInput a string, and Value picks the matching parameter. The decay is needed because
  // control is a reference, and a reference type would never equal Dropdown.
  const auto watch = [this](auto& control) {
    using Value =
        std::conditional_t<std::is_same_v<std::decay_t<decltype(control)>, Dropdown>, int, const std::string&>;
    control.OnChanged.Connect(*this, [this](Value) { OnDeckModified(); });
    // Submitting a field refills the row from the deck, so a level typed as 20 gives way to the
    // stored 15. The compile-time test keeps this connection away from the dropdowns.
    if constexpr (std::is_same_v<std::decay_t<decltype(control)>, TextInput>) {
      control.OnSubmitted.Connect(*this, [this](const std::string&) { LoadDeckData(); });
    }
  };
  for (std::size_t i = 0; i < cards.size(); ++i) {
    auto& line = column.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), "", kDeckLabelWidth);
    // Labels count from 1 and control names from 0: card_0 is on the line labelled 1.
    line.label.Localize("Setup_Card_Key", i + 1);
    cards[i].Type = &line.AddDropdown(fmt::format("card_{}", i), NamesOf<CardType>());
    cards[i].Level = &line.AddInput(fmt::format("card_{}_level", i), TextInput::Filter::Integer, kNumberWidth);
    watch(*cards[i].Type);
    watch(*cards[i].Level);
  }
  auto& heroLine = column.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), "Setup_Hero_Key", kDeckLabelWidth);
  hero.Type = &heroLine.AddDropdown("hero", NamesOf<HeroType>());
  hero.Level = &heroLine.AddInput("hero_level", TextInput::Filter::Integer, kNumberWidth);
  watch(*hero.Type);
  watch(*hero.Level);
  auto& critLine = column.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), "Setup_Crit_Key", kDeckLabelWidth);
  crit = &critLine.AddInput("crit", TextInput::Filter::Integer);
  watch(*crit);
  AddDeskButton(critLine, At::Size(kAuto, Desk::kControlHeight).Named("remove"), Theme::kCloseButton,
                "Setup_Remove_Deck_Key")
      .OnClick.Connect(*this, &EqualityDeck::RemoveDeck);
}

// The window is kept as a plain pointer and is not owned, so it must outlive the row's use of it.
void EqualityDeck::SetData(EqualityDecksPool& window, std::shared_ptr<EventsSetup::Template::Deck> deck) {
  _controller = &window;
  Deck = std::move(deck);
  LoadDeckData();
}

void EqualityDeck::LoadDeckData() {
  if (!Deck) return;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i].Type->SetOptions(NamesOf<CardType>());
    cards[i].Type->Select(EnumName(Deck->Cards[i].Type));
    ShowInteger(*cards[i].Level, Deck->Cards[i].Level);
  }
  hero.Type->SetOptions(NamesOf<HeroType>());
  hero.Type->Select(EnumName(Deck->Hero.Type));
  ShowInteger(*hero.Level, Deck->Hero.Level);
  ShowInteger(*crit, Deck->Crit);
}

// Whichever control changed, the whole deck is read again and written into the shared object. A
// kind that does not parse falls back to FIRE for a card and QUEEN for the hero. The pool is told
// only after every field is stored, and the reload then shows the levels as clamped.
void EqualityDeck::OnDeckModified() {
  if (!Deck) return;
  const int critValue = IntegerIn(*crit);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Deck->Cards[i] = {ParseEnum<CardType>(cards[i].Type->SelectedText()).value_or(CardType::FIRE),
                      LevelIn(*cards[i].Level)};
  }
  Deck->Hero = {ParseEnum<HeroType>(hero.Type->SelectedText()).value_or(HeroType::QUEEN), LevelIn(*hero.Level)};
  Deck->Crit = critValue;
  if (_controller) _controller->DeckModified();
  LoadDeckData();
}

// The row does not take itself away: the pool receives it and does the removing, and nothing here
// touches the row after that call.
void EqualityDeck::RemoveDeck() {
  if (_controller) _controller->RemoveDeck(*this);
}

// The deck panel begins kHeight down, just below the part that a row without a deck shows. The
// hero's label joins the grid during initialisation and the cards in the body, which gives the
// hero the first cell.
PlayerResult::PlayerResult()
    : Image("ui/tile"),
      name(AddClippedLabel(*this, At::TopLeft(kResultNameWidth, 40).Offset(kRowPadding, 10), "name", kNameText)),
      time(Add<Label>(At::TopLeft(kResultNameWidth, 36).Offset(kRowPadding, 54).Named("time"), "", kTimeText)),
      deckPanel(Add<Grid>(At::Fill({kRowPadding, kHeight, kRowPadding, kDeckGap}).Named("deck"), kDeckColumns,
                          kDeckCell, Vec2(Desk::kGap, kDeckGap))),
      hero(deckPanel.Add<Label>(At::Size().Named("hero"), "", kDeckText)) {
  SetDefaultPlace(At::Size(kFill, kHeight));
  paint.cornerScale = 0.75f;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i] = &deckPanel.Add<Label>(At::Size().Named(fmt::format("card_{}", i)), "", kDeckText);
  }
}

void PlayerResult::SetData(const EventsSetup::PlayerResult& result) {
  name.SetText(result.Name);
  time.SetText(NumberExtensions::ToTimeString(result.Score, false));
  deckPanel.SetActive(result.HasDeckInfo());
  // Set in both cases, because a reused row that last showed a deck is 290 high and has to shrink
  // back to 104.
  SetHeight(result.HasDeckInfo() ? kHeightWithDeck : kHeight);
  const auto& cardTypes = result.CardTypes;
  // CardTypes may be unset and is dereferenced in the loop, so this return must stay ahead of it.
  // The labels then keep their earlier texts, which the inactive panel hides when HasDeckInfo() is
  // false.
  if (!cardTypes) return;
  hero.SetText(KindAndLevel(EnumName(result.HeroType), result.HeroLevel));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetText(KindAndLevel(EnumName((*cardTypes)[i]), result.CardLevels[i]));
  }
}

}  // namespace EventsSetup::Rows
