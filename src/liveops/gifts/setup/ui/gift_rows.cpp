/*
 * Lays out the rows of the gift tools' lists, one kind for a gift and one for a player. A
 * constructor builds the labels, marks and buttons once and keeps references to them; `SetData`
 * then points the row at a record that it does not own, fills in the texts and clears the
 * selection. After a reload the rows need `SetData` again, since the old records are gone.
 */
#include "liveops/gifts/setup/ui/gift_rows.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/desk/desk_style.h"
#include "shell/widgets/localized_text.h"

namespace PlayerRewards::Rows {
namespace {

constexpr float kRowPadding = 12;
constexpr float kIconButton = 56;
constexpr float kMarkerWidth = 118;
constexpr float kMarkerHeight = 30;
// A line of small text, in pixels.
constexpr float kLineHeight = 26;
constexpr float kIdWidth = 330;
// What the labels leave free on the right, for the marks and the delete button.
constexpr float kRightRoom = kIconButton + kMarkerWidth + 2 * Desk::kGap + kRowPadding;
using Desk::kMarkerText;
using Desk::kNewTint;
using Desk::kSelectedTint;
constexpr Color kOngoingTint = Desk::kRunningTint;
constexpr Color kEndedTint = Color::Hex(0x8a5a3c);
constexpr TextStyle kSmallText = Desk::kRowSmallText;
constexpr TextStyle kNameText = Desk::kRowNameText;

// The text stays empty until `SetData`. `right` is the room kept free beside the line, so that a
// long id or caption does not run under the marks.
Label& AddLine(Widget& row, float top, float height, std::string name, const TextStyle& style, float right) {
  return row.Add<Label>(
      At::TopLeft(kFill, height).Offset(0, top).Margin({kRowPadding, 0, right, 0}).Named(std::move(name)), "", style);
}

Image& AddMarker(Widget& row, float y, std::string name, std::string_view key, Color tint) {
  auto& marker = row.Add<Image>(At::TopRight(kMarkerWidth, kMarkerHeight)
                                    .Offset(-(kIconButton + Desk::kGap + kRowPadding), y)
                                    .Named(std::move(name)),
                                "ui/pill", tint);
  marker.Add<LocalizedText>(At::Fill({8, 0}), key, kMarkerText);
  return marker;
}

// "dd/MM/yyyy HH:mm", in UTC as stored.
std::string DayAndTime(DateTime date) {
  // Padded with zeros to a fixed width: day 5, month 3, year 2025 at 7:09 gives "05/03/2025
  // 07:09".
  const DateTime::Fields at = date.ToFields();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", at.day, at.month, at.year, at.hour, at.minute);
}

Image& AddSelectionMark(Widget& row) {
  auto& mark = row.Add<Image>(At::Fill(), "ui/rounded", kSelectedTint.WithAlpha(0.35f));
  mark.SetActive(false);
  return mark;
}

}  // namespace

// Each initializer adds a child, and members are initialized in the order of their declaration in
// the class, so that order, not this list's, decides the order of the children. The version and
// the taken mark share the line at 68, one from the left and one from the right. "Ongoing" and
// "ended" share one place, as a gift inside its window has not ended.
Reward::Reward()
    : Image("ui/tile"),
      _selectedPanel(AddSelectionMark(*this)),
      _id(AddLine(*this, 8, kLineHeight, "id", kSmallText, kRightRoom)),
      _caption(AddLine(*this, 36, 30, "caption", kNameText, kRightRoom)),
      _requiredVersion(AddLine(*this, 68, kLineHeight, "version", kSmallText, kRightRoom)),
      _taken(Add<Label>(At::TopRight(160, kLineHeight).Offset(-kRightRoom, 68).Named("taken"), "", kSmallText.Right())),
      _start(AddLine(*this, 94, kLineHeight, "start", kSmallText, kRightRoom)),
      _end(AddLine(*this, 120, kLineHeight, "end", kSmallText, kRightRoom)),
      _new(AddMarker(*this, 14, "new", "Gifts_New_Key", kNewTint)),
      _ongoing(AddMarker(*this, kHeight - kMarkerHeight - 14, "ongoing", "Gifts_Ongoing_Key", kOngoingTint)),
      _ended(AddMarker(*this, kHeight - kMarkerHeight - 14, "ended", "Gifts_Ended_Key", kEndedTint)) {
  SetDefaultPlace(At::Size(kFill, kHeight));
  paint.cornerScale = 0.75f;
  // The caption is named by its key, which the operator edits.
  _caption.showsKeys = true;
  // Stops short of the strip that holds the delete button, 68 pixels and a gap wide, so that a
  // click there does not also select the row.
  auto& select = Add<Button>(At::Fill({0, 0, kIconButton + Desk::kGap + kRowPadding, 0}).Named("select"));
  select.dipsWhileHeld = false;
  select.OnClick.Connect(*this, &Reward::Select);
  Add<IconButton>(At::Right(kIconButton, kIconButton).Offset(-kRowPadding, 0).Named("delete"), Theme::kCloseButton,
                  "icons/close")
      .OnClick.Connect(*this, &Reward::Delete);
}

// `isNew` must be set before `UpdateInfo`, which reads it for the mark. With a null gift
// `UpdateInfo` returns early and the labels keep their former texts.
void Reward::SetData(PlayerRewards::Reward* gift, bool isNewGift, bool showTaken) {
  Data = gift;
  Id = gift ? gift->Id : "";
  isNew = isNewGift;
  _taken.SetActive(showTaken);
  UpdateInfo();
  SetSelected(false);
}

// Call it again after an edit to the gift. The marks follow the clock at the moment of the call: a
// row filled just before the gift's end goes on showing "ongoing" until the next one.
void Reward::UpdateInfo() {
  if (!Data) return;
  _id.SetText("Id: " + Data->Id);
  _caption.SetText("Caption: " + Data->CaptionKey);
  _requiredVersion.SetText(fmt::format("Min game version: {}", Data->RequiredGameVersion));
  _taken.SetText(fmt::format("Taken: {}", Data->Taken ? "True" : "False"));
  _start.SetText("Start (UTC): " + DayAndTime(Data->Start));
  _end.SetText("End (UTC): " + DayAndTime(Data->End));
  _ongoing.SetActive(Data->Ongoing());
  _ended.SetActive(Data->Ended());
  _new.SetActive(isNew);
}

void Reward::SetSelected(bool isSelected) { _selectedPanel.SetActive(isSelected); }

// The id takes 330 pixels after a padding of 12 on the right, so the name stops 354 from the edge,
// which leaves 12 between them.
Player::Player()
    : Image("ui/tile"),
      _selectedPanel(AddSelectionMark(*this)),
      _name(AddLine(*this, 0, kHeight, "name", kNameText, kIdWidth + 2 * kRowPadding)),
      _id(Add<Label>(At::Right(kIdWidth, kHeight).Offset(-kRowPadding, 0).Named("id"), "", kSmallText.Right())) {
  SetDefaultPlace(At::Size(kFill, kHeight));
  paint.cornerScale = 0.75f;
  auto& select = Add<Button>(At::Fill().Named("select"));
  select.dipsWhileHeld = false;
  select.OnClick.Connect(*this, &Player::Select);
}

// Pass the player that the manager holds, not a copy: the row keeps the address, and the manager
// recognizes players by it.
void Player::SetData(PlayerRewards::Player& player) {
  PlayerData = &player;
  _name.SetText(player.Name);
  _id.SetText(player.Id);
  SetSelected(false);
}

void Player::SetSelected(bool isSelected) { _selectedPanel.SetActive(isSelected); }

}  // namespace PlayerRewards::Rows
