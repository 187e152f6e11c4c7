/*
 * Builds the form for one gift and keeps the form and the gift in step. A change to the caption,
 * version or a date runs OnDataChanged, which reads those inputs into the gift and goes on through
 * OnRewardTypeChanged to OnContentDataChanged; the type list and the other content inputs join
 * that chain further down. Its last step stores the content, raises OnRewardDetailsChanged and
 * writes the gift's values back into the inputs, so the operator sees what was really kept.
 */
#include "liveops/gifts/setup/ui/reward_details.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "shell/widgets/desk/desk_page.h"
#include "shell/widgets/desk/field_row.h"

namespace PlayerRewards {
namespace {

using Filter = TextInput::Filter;
using RewardType = Reward::Content::RewardType;

constexpr float kDatePartWidth = 64;
constexpr float kYearWidth = 92;
constexpr float kLabelWidth = 210;
constexpr int kLastYear = 9999;
constexpr int kMonths = 12;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// ValueShownBy parses the selected text back into a value, so the options have to stay the plain
// enumerator names; a translated or decorated name would no longer parse.
template <class Enum>
std::vector<std::string> NamesOf() {
  std::vector<std::string> names;
  for (const Enumerator& enumerator : EnumeratorsOf(Enum())) names.emplace_back(enumerator.name);
  return names;
}

// Text that parses to no value gives Enum(), the value numbered 0.
template <class Enum>
Enum ValueShownBy(const Dropdown& list) {
  return ParseEnum<Enum>(list.SelectedText()).value_or(Enum());
}

// The month has to be 1 to 12, as month - 1 indexes the table. February has 29 days in 2024
// (divides by 4, not by 100) and in 2000 (divides by 400), but 28 in 1900.
int DaysIn(int year, int month) {
  static constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && isLeap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

struct DateInputs {
  TextInput* day;
  TextInput* month;
  TextInput* year;
  TextInput* hour;
  TextInput* minutes;
};

// The prefix keeps the inputs of the two date lines apart by name: "start" gives start_day, "end"
// gives end_day.
DateInputs AddDateInputs(FieldRow& line, const std::string& prefix) {
  DateInputs inputs{};
  inputs.day = &line.AddInput(prefix + "_day", Filter::Integer, kDatePartWidth);
  inputs.month = &line.AddInput(prefix + "_month", Filter::Integer, kDatePartWidth);
  inputs.year = &line.AddInput(prefix + "_year", Filter::Integer, kYearWidth);
  line.AddNote("Gifts_At_Key");
  inputs.hour = &line.AddInput(prefix + "_hour", Filter::Integer, kDatePartWidth);
  inputs.minutes = &line.AddInput(prefix + "_minutes", Filter::Integer, kDatePartWidth);
  return inputs;
}

// Seconds have no input, so a gift that starts at 10:30:45 is shown as 10:30 and becomes 10:30:00
// once the inputs are read back.
void ShowDate(const DateInputs& inputs, DateTime date) {
  const DateTime::Fields at = date.ToFields();
  ShowInteger(*inputs.day, at.day);
  ShowInteger(*inputs.month, at.month);
  ShowInteger(*inputs.year, at.year);
  ShowInteger(*inputs.hour, at.hour);
  ShowInteger(*inputs.minutes, at.minute);
}

// Every part is kept within the calendar, the day within its month; the seconds are 0.
DateTime ReadDate(const DateInputs& inputs) {
  // Year and month are settled before the day, because DaysIn needs both in range. A day of 31
  // with month 2 and year 2023 becomes 28, and a day of 0 becomes 1.
  const int year = std::clamp(IntegerIn(*inputs.year), 1, kLastYear);
  const int month = std::clamp(IntegerIn(*inputs.month), 1, kMonths);
  const int day = std::clamp(IntegerIn(*inputs.day), 1, DaysIn(year, month));
  const int hour = std::clamp(IntegerIn(*inputs.hour), 0, kLastHour);
  const int minute = std::clamp(IntegerIn(*inputs.minutes), 0, kLastMinute);
  const std::optional<DateTime> read =
      DateTime::From({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
  // The clamps leave only real calendar dates, so an empty result means that they and
  // DateTime::From disagree, not that the operator typed something wrong.
  if (!read) throw std::logic_error("the date's parts make no date");
  return *read;
}

// The lambdas hold their own copies of the callbacks, since the references passed in may end long
// before the input's signals do.
void Watch(TextInput& input, const std::function<void()>& onChanged, const std::function<void()>& onSubmitted) {
  input.OnChanged.Connect(input, [onChanged](const std::string&) { onChanged(); });
  input.OnSubmitted.Connect(input, [onSubmitted](const std::string&) { onSubmitted(); });
}

}  // namespace

ContentFields::ContentFields(Column& form, const std::function<void()>& onTypeChanged,
                             const std::function<void()>& onContentChanged) {
  // The written return type matters: without it the lambda would return a FieldRow by value
  // instead of the row that is in the form.
  const auto field = [&form](std::string_view key) -> FieldRow& {
    return form.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), key, kLabelWidth);
  };
  _rewardType = &field("Gifts_Type_Key").AddDropdown("type", NamesOf<RewardType>());
  FieldRow& amountLine = field("Gifts_Amount_Key");
  _amount = &amountLine.AddInput("amount", Filter::Integer);
  // The number in this note depends on the type, so ShowPanels fills it in.
  _amountLimit = &amountLine.AddNote("Desk_Amount_Limit_Key");
  _amountLimit->name = "amount_limit";
  _rarityPanel = &field("Gifts_Rarity_Key");
  _rarityType = &_rarityPanel->AddDropdown("rarity", NamesOf<CardRarity>());
  _cardPanel = &field("Gifts_Card_Key");
  _cardType = &_cardPanel->AddDropdown("card", NamesOf<CardType>());
  _heroPanel = &field("Gifts_Hero_Key");
  _heroType = &_heroPanel->AddDropdown("hero", NamesOf<HeroType>());
  _runeIdPanel = &field("Gifts_Rune_Key");
  _runeId = &_runeIdPanel->AddInput("rune_id", Filter::Integer);
  _runeIdPanel->AddNote("Gifts_Rune_Range_Key");

  // The type has a callback of its own because changing it must also switch the visible lines,
  // which the other fields never need.
  _rewardType->OnChanged.Connect(*_rewardType, [onTypeChanged](int) { onTypeChanged(); });
  for (Dropdown* list : {_rarityType, _cardType, _heroType}) {
    list->OnChanged.Connect(*list, [onContentChanged](int) { onContentChanged(); });
  }
  for (TextInput* input : {_amount, _runeId}) Watch(*input, onContentChanged, onContentChanged);
}

void ContentFields::RefillLists() {
  _rewardType->SetOptions(NamesOf<RewardType>());
  _rarityType->SetOptions(NamesOf<CardRarity>());
  _cardType->SetOptions(NamesOf<CardType>());
  _heroType->SetOptions(NamesOf<HeroType>());
}

// Every one of the four kinds counts from 0 without gaps, so a value is its place in the list.
void ContentFields::Show(const Reward::Content& shown) {
  ShowInteger(*_amount, shown.Amount);
  _rewardType->Select(static_cast<int>(shown.Type));
  _rarityType->Select(static_cast<int>(shown.Rarity));
  _cardType->Select(static_cast<int>(shown.CardType));
  _heroType->Select(static_cast<int>(shown.HeroType));
  ShowInteger(*_runeId, shown.RawRuneId);
}

// Reads the hidden lines too, so the rarity, card, hero and rune number stay in the content while
// another type is selected.
Reward::Content ContentFields::Read() const {
  Reward::Content read;
  read.Type = ValueShownBy<RewardType>(*_rewardType);
  // The type has to be read first, as it sets the upper bound. Switching to a type with a lower
  // limit cuts the amount down, and switching back does not restore the old one.
  read.Amount = BoundedIn(*_amount, 1, Reward::Content::MostOf(read.Type));
  read.Rarity = ValueShownBy<CardRarity>(*_rarityType);
  read.CardType = ValueShownBy<CardType>(*_cardType);
  read.HeroType = ValueShownBy<HeroType>(*_heroType);
  read.RawRuneId = BoundedIn(*_runeId, 1, Reward::Content::kRuneNumbers);
  return read;
}

// A rune uses two lines, its rarity and its number; a chest uses the rarity alone. Types not named
// here show just the type and the amount.
void ContentFields::ShowPanels(RewardType type) {
  _amountLimit->Localize("Desk_Amount_Limit_Key", Reward::Content::MostOf(type));
  _rarityPanel->SetActive(type == RewardType::CHEST || type == RewardType::RUNE);
  _cardPanel->SetActive(type == RewardType::CARD);
  _heroPanel->SetActive(type == RewardType::HERO);
  _runeIdPanel->SetActive(type == RewardType::RUNE);
}

RewardDetails::RewardDetails()
    : Column(Desk::kGap), _panel(Add<DeskSection>(At::Size(kFill, kAuto), "Gifts_Gift_Key")) {
  name = "details";
  Column& form = _panel.Body();
  // Clear of the panel's frame.
  form.SetPadding({0, 0, 0, Desk::kGap});
  const auto field = [&form](std::string_view key) -> FieldRow& {
    return form.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), key, kLabelWidth);
  };
  _caption = &field("Gifts_Caption_Key").AddText("caption", Reward::kLongestCaption);
  _caption->showsKeys = true;
  _appVersion = &field("Gifts_App_Version_Key").AddInput("app_version", Filter::Integer);
  const DateInputs start = AddDateInputs(field("Gifts_Start_Key"), "start");
  const DateInputs end = AddDateInputs(field("Gifts_End_Key"), "end");
  _startDateDay = start.day;
  _startDateMonth = start.month;
  _startDateYear = start.year;
  _startDateHour = start.hour;
  _startDateMinutes = start.minutes;
  _endDateDay = end.day;
  _endDateMonth = end.month;
  _endDateYear = end.year;
  _endDateHour = end.hour;
  _endDateMinutes = end.minutes;
  // Created after the date lines, so its lines join the form below them, and before UpdateDetails,
  // which uses it even when there is no gift.
  content = std::make_unique<ContentFields>(
      form, [this] { OnRewardTypeChanged(); }, [this] { OnContentDataChanged(); });
  for (TextInput* input :
       {_caption, _appVersion, _startDateDay, _startDateMonth, _startDateYear, _startDateHour, _startDateMinutes,
        _endDateDay, _endDateMonth, _endDateYear, _endDateHour, _endDateMinutes}) {
    // A change writes the inputs into the gift; submitting only shows the gift's values again.
    Watch(
        *input, [this] { OnDataChanged(); }, [this] { UpdateInputs(); });
  }
  UpdateDetails(nullptr);
}

// The gift is not owned: the caller has to keep it alive until another gift, or null, is passed
// here. With null, the lists are still refilled but no input is read or written.
void RewardDetails::UpdateDetails(Reward* gift) {
  reward = gift;
  SetActive(reward != nullptr);
  content->RefillLists();
  // The inputs must take the new gift's values before OnDataChanged reads them; the other way
  // round, the previous gift's values would be written into the new one.
  UpdateInputs();
  OnDataChanged();
}

void RewardDetails::UpdateInputs() {
  if (!reward) return;
  ShowText(*_caption, reward->CaptionKey);
  ShowInteger(*_appVersion, reward->RequiredGameVersion);
  ShowDate({_startDateDay, _startDateMonth, _startDateYear, _startDateHour, _startDateMinutes}, reward->Start);
  ShowDate({_endDateDay, _endDateMonth, _endDateYear, _endDateHour, _endDateMinutes}, reward->End);
  content->Show(reward->RewardContent);
}

void RewardDetails::OnDataChanged() {
  if (!reward) return;
  reward->CaptionKey = TextIn(*_caption);
  reward->RequiredGameVersion = IntegerIn(*_appVersion);
  reward->SetStartDate(ReadDate({_startDateDay, _startDateMonth, _startDateYear, _startDateHour, _startDateMinutes}));
  reward->SetEndDate(ReadDate({_endDateDay, _endDateMonth, _endDateYear, _endDateHour, _endDateMinutes}));
  // Runs last, so that listeners of OnRewardDetailsChanged find the new caption, version and dates
  // already in the gift.
  OnRewardTypeChanged();
}

// The content is stored first, because the panels are chosen by the type that is then in the gift.
// Without a gift, GOLD stands in and hides all four optional lines.
void RewardDetails::OnRewardTypeChanged() {
  OnContentDataChanged();
  content->ShowPanels(reward ? reward->RewardContent.Type : RewardType::GOLD);
}

void RewardDetails::OnContentDataChanged() {
  if (!reward) return;
  reward->SetContent(content->Read());
  OnRewardDetailsChanged.Raise(*reward);
  // Shows the values as they were bounded. This ends here only because ContentFields::Show raises
  // no changes; otherwise it would call back into this method without end.
  UpdateInputs();
}

}  // namespace PlayerRewards
