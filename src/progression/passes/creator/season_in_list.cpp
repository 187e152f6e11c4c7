/*
 * Builds one row of the season creator's list and fills it from its own copy of a season. The
 * constructor lays out the panel, text lines, marks and buttons once. SetData stores the season,
 * then lets UpdateData rewrite the texts and marks and UpdateSelection clear the highlight. The
 * buttons change nothing in the row: their handlers raise a signal that carries it, and the
 * listener decides what follows.
 */
#include "progression/passes/creator/season_in_list.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "shell/theme.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/localized_text.h"

namespace SeasonPass::Creator {
namespace {

constexpr float kLineHeight = 32;

// Day first and zero-padded, without a zone: 5 March 2024, 7:04 gives "05/03/2024 07:04". The
// callers' own text adds that it is UTC.
std::string Formatted(const DateTime& time) {
  const DateTime::Fields at = time.ToFields();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", at.day, at.month, at.year, at.hour, at.minute);
}

Label& AddLine(Widget& parent, std::string name, const TextStyle& style) {
  return parent.Add<Label>(At::Size(kFill, kLineHeight).Named(std::move(name)), "", style);
}

// A small coloured plate with a word on it.
Widget& AddMark(Widget& parent, std::string name, std::string_view key, Picture face) {
  auto& mark = parent.Add<Image>(At::Size(150, 44).Named(std::move(name)), face);
  mark.paint.cornerScale = 0.5f;
  mark.Add<LocalizedText>(At::Fill({8, 4, 8, 8}), key, Theme::kCaption);
  return mark;
}

}  // namespace

// Members are initialised in the order the header declares them, and each widget here is added to
// an earlier one, so _panel must stay declared before lines_ and marks_, and those before the
// labels and plates.
SeasonInList::SeasonInList()
    : _panel(Add<Image>(At::Fill(), "ui/tile")),
      lines_(_panel.Add<Column>(At::TopLeft(kFill, kAuto).Margin({22, 16, 190, 16}), 2)),
      marks_(_panel.Add<Column>(At::TopRight(150, kAuto).Offset(-18, 16), 6)),
      _number(AddLine(lines_, "number", Theme::kValue.Sized(24).Left())),
      _name(AddLine(lines_, "name", Theme::kHeading.Sized(28).Left())),
      _id(AddLine(lines_, "id", Theme::kLabel.Left())),
      _duration(AddLine(lines_, "duration", Theme::kBody.Left())),
      _start(AddLine(lines_, "start", Theme::kBody.Colored(Theme::kLabelColor).Left())),
      _end(AddLine(lines_, "end", Theme::kBody.Colored(Theme::kLabelColor).Left())),
      _ongoing(AddMark(marks_, "ongoing", "Season_Creator_Ongoing_Key", Theme::kBuyButton)),
      _new(AddMark(marks_, "new", "Season_Creator_New_Key", Theme::kSelectButton)),
      _ended(AddMark(marks_, "ended", "Season_Creator_Ended_Key", Theme::kIdleButton)) {
  SetDefaultPlace(At::Size(kFill, kHeight));
  auto& buttons = _panel.Add<Row>(At::BottomRight(kAuto, 72).Offset(-14, -14), 8);
  // The handler copies the action pointer, since the parameter is gone by the time a button is
  // clicked.
  const auto add = [&](std::string name, Picture face, Picture icon, void (SeasonInList::*action)()) {
    buttons.Add<PlainIconButton>(At::Size(72, 72).Named(std::move(name)), face, icon)
        .OnClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  add("select", Theme::kSelectButton, "icons/check", &SeasonInList::Select);
  add("duplicate", Theme::kSpecialButton, "icons/season_duplicate", &SeasonInList::Duplicate);
  add("delete", Theme::kCloseButton, "icons/close", &SeasonInList::Delete);
}

void SeasonInList::SetData(Content season, bool isNewSeason) {
  Season = std::move(season);
  isNew = isNewSeason;
  // Reads Season and isNew, so both have to be stored first.
  UpdateData();
  UpdateSelection(nullptr);
}

void SeasonInList::UpdateData() {
  _number.SetText(Season.Key);
  // Operators read the key itself, not its translation.
  _name.SetText(Season.NameKey);
  _id.SetText(Season.Id);
  // Whole days only, as the integer division drops the rest: 36 hours read "1 days (36 hours)".
  _duration.SetText(fmt::format("Duration: {0} days ({1} hours)", Season.DurationInHours / 24, Season.DurationInHours));
  _start.SetText(fmt::format("Start (UTC): {0}", Formatted(Season.Start)));
  _end.SetText(fmt::format("End (UTC): {0}", Formatted(Season.Start.AddHours(Season.DurationInHours))));
  // The marks are worked out when this method runs and do not follow the clock. Before its start a
  // season shows neither "ongoing" nor "ended", while "new" can stand beside either.
  _ongoing.SetActive(Season.Ongoing());
  _ended.SetActive(Season.Ended());
  _new.SetActive(isNew);
}

void SeasonInList::UpdateSelection(const Content* selected) {
  // Compares key and id rather than addresses, so another copy of the same season still matches.
  // Null matches no row.
  const bool isOwn = selected && selected->Key == Season.Key && selected->Id == Season.Id;
  _panel.color = isOwn ? _selectedColor : _defaultColor;
}

void SeasonInList::Select() { OnSelectClicked.Raise({*this}); }
void SeasonInList::Delete() { OnDeleteClicked.Raise({*this}); }
void SeasonInList::Duplicate() { OnDuplicateClicked.Raise({*this}); }

}  // namespace SeasonPass::Creator
