#pragma once

#include "shell/theme.h"

// The measures and type of the operators' tools, which are denser than the game's own screens: they are used at a
// desk with a mouse and a keyboard.
namespace Desk {

inline constexpr float kTitleHeight = 84;
inline constexpr float kStatusHeight = 36;
inline constexpr float kGap = 8;
inline constexpr float kSectionPadding = 14;
inline constexpr float kControlHeight = 52;
inline constexpr float kLabelWidth = 230;
inline constexpr float kButtonHeight = 60;

inline constexpr TextStyle kPageTitle = Theme::kTitle.Sized(40).Left();
inline constexpr TextStyle kSectionTitle = Theme::kHeading.Sized(26).Left();
inline constexpr TextStyle kStatus = Theme::kLabel.Sized(22).Left();
inline constexpr TextStyle kFieldLabel = Theme::kLabel.Sized(22).Left();
inline constexpr TextStyle kText = Theme::kLabel.Sized(22).Colored(Color::White()).Left();
inline constexpr TextStyle kButton = Theme::kOutlined.Sized(24);

// The rows of a tool's lists, and the marks that they carry.
inline constexpr Color kSelectedTint = Color::Hex(0x6fd4ff);
inline constexpr Color kNewTint = Color::Hex(0x9440ee);
inline constexpr Color kRunningTint = Color::Hex(0x36b836);
// Keys, ids and players' names are shown as they are written, never as markup.
inline constexpr TextStyle kRowSmallText = kFieldLabel.WithoutMarkup();
inline constexpr TextStyle kRowNameText = kText.Sized(24).WithoutMarkup();
inline constexpr TextStyle kMarkerText = Theme::kCaption;

}  // namespace Desk
