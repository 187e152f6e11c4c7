/*
 * Makes a label shimmer with a looping tint clip, played by an animator that the constructor
 * attaches to the same host.
 */
#include "shell/widgets/highlights/text_animation_highlight.h"

#include "shell/theme.h"

namespace UI::CustomElements {

namespace {

constexpr const char* animationName = "Shimmer";
constexpr float kShimmerSeconds = 1.6f;
constexpr Color kDeepGold = Color::Hex(0xffa41c);

}  // namespace

TextAnimationHighlight::TextAnimationHighlight(Label& label)
    : defaultColor(label.color), text(label), animator(Host().Attach<Animator>()) {
  // Ends on the colour it starts with, so the loop does not jump; the deep gold comes at 0.8 of
  // 1.6 seconds.
  animator.AddClip(animationName, kShimmerSeconds)
      .Tint(label, {{0, Theme::kValueColor}, {kShimmerSeconds / 2, kDeepGold}, {kShimmerSeconds, Theme::kValueColor}})
      .Loop();
}

void TextAnimationHighlight::SetHighlight(bool on) {
  _enabled = on;
  animator.SetEnabled(on);
  // The animator stops in mid-tint, so the colour is put back after it is off. It is the one the
  // label had at construction, not any set later.
  if (!on) text->color = defaultColor;
  if (on && Host().IsActiveInHierarchy()) animator.Play(animationName);
}

}  // namespace UI::CustomElements
