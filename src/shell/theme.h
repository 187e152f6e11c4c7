#pragma once

#include "core/color.h"
#include "engine/text/text_style.h"

// The colours, type and measures that every screen shares.
namespace Theme {

inline constexpr Color kInk = Color::Hex(0x26143f);
inline constexpr Color kDim = Color::Hex(0x0e0628);
inline constexpr Color kWell = Color::Hex(0x1f1650);
inline constexpr Color kLabelColor = Color::Hex(0xcfc6ff);
inline constexpr Color kValueColor = Color::Hex(0xffe95c);
inline constexpr Color kGain = Color::Hex(0xa8f04a);
inline constexpr Color kTooDear = Color::Hex(0xff9aa8);

inline constexpr TextStyle kOutlined{.outline = kInk};
inline constexpr TextStyle kAction = kOutlined.Sized(42);
inline constexpr TextStyle kTitle = kOutlined.Sized(46);
inline constexpr TextStyle kHeading = kOutlined.Sized(30);
inline constexpr TextStyle kValue = kHeading.Colored(kValueColor);
inline constexpr TextStyle kSmall = kOutlined.Sized(20);
inline constexpr TextStyle kBody{.size = 22, .weight = TextStyle::Weight::Bold, .wraps = true};
inline constexpr TextStyle kMessage = kBody.Sized(28);
inline constexpr TextStyle kLabel{.size = 22, .weight = TextStyle::Weight::Bold, .color = kLabelColor};
// The smallest outlined text that a player reads: captions, counts and badges.
inline constexpr TextStyle kCaption = kOutlined.Sized(kBody.size);
// A size in pixels for a text that grows with its widget: however small the widget, never below the body text's.
inline constexpr float ReadableSize(float size) { return size < kBody.size ? kBody.size : size; }

// Button faces, by what the button is for. A screen has one main button.
inline constexpr const char* kMainButton = "ui/button_gold";
inline constexpr const char* kBuyButton = "ui/button_green";
inline constexpr const char* kSelectButton = "ui/button_blue";
inline constexpr const char* kSpecialButton = "ui/button_purple";
inline constexpr const char* kCloseButton = "ui/button_red";
inline constexpr const char* kIdleButton = "ui/button_slate";
// Around the control that has the keyboard focus in a form.
inline constexpr const char* kFocusRing = "ui/focus_ring";

inline constexpr float kMargin = 16;
inline constexpr float kGap = 12;
inline constexpr float kPanelPadding = 32;
inline constexpr float kButtonHeight = 96;
inline constexpr float kTouchSize = 88;
inline constexpr float kTopBarHeight = 84;
inline constexpr float kTabBarHeight = 116;

}  // namespace Theme
