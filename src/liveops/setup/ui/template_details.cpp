/*
 * Runs the form of the selected template as a round trip between its controls and the shared
 * Template object. UpdateInputs copies the template into the controls; a change in a control makes
 * OnDataChanged copy them all back, bring numbers into range, raise OnTemplateDetailsChanged and
 * call UpdateInputs again, so the form shows what was really stored. UpdateDetails swaps the
 * template and makes the same trip without the signal. With no template the form is hidden and
 * both directions do nothing to the data.
 */
#include "liveops/setup/ui/template_details.h"

#include <algorithm>
#include <optional>

#include "gamedata/reward_ranges.h"
#include "shell/widgets/desk/desk_page.h"
#include "shell/widgets/desk/field_row.h"

namespace EventsSetup {
namespace {

using Filter = TextInput::Filter;

constexpr float kDatePartWidth = 80;
constexpr float kYearWidth = 120;
constexpr int kStartHour = 15;  // UTC: the hour at which every event of the tool begins.
constexpr int kLastYear = 9999;
constexpr int kMonths = 12;

std::vector<std::string> EventTypeNames() {
  std::vector<std::string> names;
  for (const Enumerator& enumerator : EnumeratorsOf(Template::EventType())) names.emplace_back(enumerator.name);
  return names;
}

// month must be 1 to 12, as it indexes the table after 1 is taken off; the caller clamps it first.
// 2024 is a leap year by the rule of four, 1900 is not, being a full century, and 2000 is again,
// as it divides by 400.
int DaysIn(int year, int month) {
  static constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && isLeap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

TemplateDetails::TemplateDetails()
    : Column(Desk::kGap), _panel(Add<DeskSection>(At::Size(kFill, kAuto), "Setup_Template_Key")) {
  name = "details";
  Column& form = _panel.Body();
  const auto field = [&form](std::string_view key) -> FieldRow& {
    return form.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), key);
  };
  _name = &field("Setup_Name_Key").AddText("name", Template::kLongestName);
  _description = &field("Setup_Description_Key").AddText("description", Template::kLongestDescription);
  upcomingDescription = &field("Setup_Upcoming_Key").AddText("upcoming", Template::kLongestUpcomingDescription);
  _appVersion = &field("Setup_App_Version_Key").AddInput("app_version", Filter::Integer);
  _type = &field("Setup_Type_Key").AddDropdown("type", EventTypeNames());
  order = &field("Setup_Order_Key").AddInput("order", Filter::Integer);
  _isActive = &field("Setup_Is_Active_Key").AddToggle("is_active");
  FieldRow& date = field("Setup_Start_Date_Key");
  _startDateDay = &date.AddInput("day", Filter::Integer, kDatePartWidth);
  _startDateMonth = &date.AddInput("month", Filter::Integer, kDatePartWidth);
  _startDateYear = &date.AddInput("year", Filter::Integer, kYearWidth);
  date.AddNote("Setup_Start_Time_Key");
  _duration = &field("Setup_Duration_Key").AddAmount("duration", RewardRange::kMostDays);
  _postDuration = &field("Setup_Post_Duration_Key").AddAmount("post_duration", RewardRange::kMostDays);
  FieldRow& recreation = field("Setup_Recreation_Key");
  _recreationEnabled = &recreation.AddToggle("recreation");
  _recreationInterval = &recreation.AddAmount("recreation_interval", RewardRange::kMostDays);
  recreation.AddNote("Setup_Days_Key");

  rogueLikeDetails = &Add<DeskSection>(At::Size(kFill, kAuto).Named("rogue_like"), "Setup_Rogue_Like_Key");
  _equalityDetails = &Add<DeskSection>(At::Size(kFill, kAuto).Named("equality"), "Setup_Equality_Key");
  Column& equality = _equalityDetails->Body();
  // The limit passed here is the one by which OnDataChanged bounds the same field. If one is
  // changed, the other has to follow, or the form and the stored value will go by different
  // ranges.
  const auto equalityField = [&equality](std::string_view key, std::string inputName, int most) -> TextInput& {
    return equality.Add<FieldRow>(At::Size(kFill, Desk::kControlHeight), key).AddAmount(std::move(inputName), most);
  };
  _equalityBasePrizeFund = &equalityField("Setup_Base_Fund_Key", "base_fund", RewardRange::kMostFund);
  _equalityParticipanceCost = &equalityField("Setup_Entry_Fee_Key", "entry_fee", RewardRange::kMostCrystals);
  _equalityGamesCount = &equalityField("Setup_Games_Key", "games", RewardRange::kMostGames);
  _equalityGamesForAd = &equalityField("Setup_Games_For_Ad_Key", "games_for_ad", RewardRange::kMostGames);
  _equalityGamesForCrystals =
      &equalityField("Setup_Games_For_Crystals_Key", "games_for_crystals", RewardRange::kMostGames);
  _equalityGamesForCrystalsCost = &equalityField("Setup_Games_Cost_Key", "games_cost", RewardRange::kMostCrystals);

  // A new text field has to be added to this list as well. Left out, its edits would reach the
  // template only when some other control changes, and submitting it would not refresh the form.
  for (TextInput* input :
       {_name, _description, upcomingDescription, _appVersion, order, _startDateDay, _startDateMonth, _startDateYear,
        _duration, _postDuration, _recreationInterval, _equalityBasePrizeFund, _equalityParticipanceCost,
        _equalityGamesCount, _equalityGamesForAd, _equalityGamesForCrystals, _equalityGamesForCrystalsCost}) {
    Watch(*input);
  }
  _type->OnChanged.Connect(*this, [this](int) { OnDataChanged(); });
  for (Toggle* toggle : {_isActive, _recreationEnabled}) {
    toggle->OnChanged.Connect(*this, [this](bool) { OnDataChanged(); });
  }
  // Comes last because it uses the type dropdown and both sections, which must exist by then. The
  // form starts hidden, with no template.
  UpdateDetails(nullptr);
}

// A change stores the form and a submit only refills it, so a number that was out of range is
// replaced by the stored one when the entry is finished.
void TemplateDetails::Watch(TextInput& input) {
  input.OnChanged.Connect(*this, [this](const std::string&) { OnDataChanged(); });
  input.OnSubmitted.Connect(*this, [this](const std::string&) { UpdateInputs(); });
}

Widget& TemplateDetails::RogueLikeArea() const { return rogueLikeDetails->Actions(); }

Widget& TemplateDetails::EqualityArea() const { return _equalityDetails->Actions(); }

// Passing null hides the form. Otherwise the template is shown and then at once read back through
// OnDataChanged, so merely showing one brings it within the form's ranges: a duration above
// RewardRange::kMostDays is cut to that limit in the template itself.
void TemplateDetails::UpdateDetails(std::shared_ptr<Template> shown) {
  data = std::move(shown);
  SetActive(data != nullptr);
  _type->SetOptions(EventTypeNames());
  rogueLikeDetails->SetActive(data && data->IsRogueLike());
  UpdateInputs();
  // While this is set OnDataChanged still writes to the template but raises no signal, so that
  // showing a template is not reported as an edit. It has to be cleared again, or later edits
  // would go unreported.
  manualUpdate = true;
  OnDataChanged();
  manualUpdate = false;
}

void TemplateDetails::UpdateInputs() {
  if (!data) {
    _equalityDetails->SetActive(false);
    return;
  }
  ShowText(*_name, data->NameKey);
  ShowText(*_description, data->DescriptionKey);
  // An unset upcoming text is shown as an empty field.
  ShowText(*upcomingDescription, data->UpcomingDescriptionKey.value_or(""));
  ShowInteger(*_appVersion, data->RequiredAppVersion);
  _type->Select(EnumName(data->Type));
  const DateTime::Fields start = data->ActivationDate.ToFields();
  ShowInteger(*_startDateDay, start.day);
  ShowInteger(*_startDateMonth, start.month);
  ShowInteger(*_startDateYear, start.year);
  ShowInteger(*order, data->Order);
  _isActive->SetOn(data->IsActive);
  ShowInteger(*_duration, data->DurationInDays);
  ShowInteger(*_postDuration, data->EventPostDuration);
  _recreationEnabled->SetOn(data->RecreationEnabled);
  ShowInteger(*_recreationInterval, data->RecreationInterval);
  // Decided here rather than in UpdateDetails, so that the section follows a newly picked type at
  // once: OnDataChanged stores the type and ends in this method.
  _equalityDetails->SetActive(data->IsEquality());
  if (!data->IsEquality()) return;
  ShowInteger(*_equalityBasePrizeFund, data->BaseCrystalsFund);
  ShowInteger(*_equalityParticipanceCost, data->ParticipanceCost);
  ShowInteger(*_equalityGamesCount, data->StartGamesCount);
  ShowInteger(*_equalityGamesForAd, data->PlusGamesForAdsCount);
  ShowInteger(*_equalityGamesForCrystals, data->PlusGamesForCrystalsCount);
  ShowInteger(*_equalityGamesForCrystalsCost, data->PlusGamesForCrystalsCost);
}

// Reads the whole form whichever control changed, so every control must already show this
// template's values; UpdateDetails sees to that by filling them first.
void TemplateDetails::OnDataChanged() {
  if (!data) return;
  data->NameKey = TextIn(*_name);
  data->DescriptionKey = TextIn(*_description);
  data->UpcomingDescriptionKey = TextIn(*upcomingDescription);
  data->RequiredAppVersion = IntegerIn(*_appVersion);
  // A text that matches no event type counts as NO_TYPE. The type is set before IsEquality() is
  // asked below, so that check goes by the new choice.
  data->SetType(ParseEnum<Template::EventType>(_type->SelectedText()).value_or(Template::EventType::NO_TYPE));
  data->Order = IntegerIn(*order);
  data->IsActive = _isActive->IsOn();
  // Year, month and day are clamped in this order because the length of the month depends on the
  // other two. For 31, 2 and 2023 the day becomes 28; in 2024 it becomes 29. A month typed as 13
  // becomes 12.
  const int year = std::clamp(IntegerIn(*_startDateYear), 1, kLastYear);
  const int month = std::clamp(IntegerIn(*_startDateMonth), 1, kMonths);
  const int day = std::clamp(IntegerIn(*_startDateDay), 1, DaysIn(year, month));
  const std::optional<DateTime> start = DateTime::From({.year = year, .month = month, .day = day, .hour = kStartHour});
  // If no date can be made of the parts, the template keeps the one it had.
  if (start) data->SetActivationDate(*start);
  // Within the ranges that the game reads: a number beyond them would keep the template's events from every player.
  data->DurationInDays = BoundedIn(*_duration, 0, RewardRange::kMostDays);
  data->EventPostDuration = BoundedIn(*_postDuration, 0, RewardRange::kMostDays);
  data->RecreationInterval = BoundedIn(*_recreationInterval, 0, RewardRange::kMostDays);
  data->RecreationEnabled = _recreationEnabled->IsOn();
  if (data->IsEquality()) {
    data->BaseCrystalsFund = BoundedIn(*_equalityBasePrizeFund, 0, RewardRange::kMostFund);
    data->ParticipanceCost = BoundedIn(*_equalityParticipanceCost, 0, RewardRange::kMostCrystals);
    data->StartGamesCount = BoundedIn(*_equalityGamesCount, 0, RewardRange::kMostGames);
    data->PlusGamesForAdsCount = BoundedIn(*_equalityGamesForAd, 0, RewardRange::kMostGames);
    data->PlusGamesForCrystalsCount = BoundedIn(*_equalityGamesForCrystals, 0, RewardRange::kMostGames);
    data->PlusGamesForCrystalsCost = BoundedIn(*_equalityGamesForCrystalsCost, 0, RewardRange::kMostCrystals);
  }
  // Raised after all the fields are stored, so listeners receive the template with the edit
  // complete.
  if (!manualUpdate) OnTemplateDetailsChanged.Raise(data);
  // Puts the corrected values back into the form, so a day typed as 31 in a month of 30 is shown
  // as 30.
  UpdateInputs();
}

}  // namespace EventsSetup
