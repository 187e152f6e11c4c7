/*
 * Measures, draws and finds caret positions through one cached text layout. LaidOutIn sets it
 * again only when the box differs from the last, and ForgetLayout must follow any change of text
 * or style, or stale measurements remain.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include "engine/render/painter.h"

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) { color = style.color; }

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  ForgetLayout();
}

void Label::SetNumber(long long number) {
  const fmt::format_int digits(number);
  SetText({digits.data(), digits.size()});
}

void Label::SetStyle(const TextStyle& style) {
  color = style.color;
  // The colour alone would not alter the layout, but any difference in style drops it.
  if (std::exchange(style_, style) != style) ForgetLayout();
}

bool Label::Fits() const { return LaidOutIn(ContentRect().Size()).Fits(); }

float Label::XOfByte(std::size_t byte) const {
  return ContentRect().min.x + LaidOutIn(ContentRect().Size()).XOfByte(byte);
}

std::size_t Label::ByteAtX(float x) const { return LaidOutIn(ContentRect().Size()).ByteAtX(x - ContentRect().min.x); }

Vec2 Label::PreferredSize(float availableWidth) const {
  if (!naturalSize_) naturalSize_ = LaidOutIn(Vec2(kUnlimited)).Size();
  const float room = std::max(availableWidth - Padding().Sum().x, 0.0f);
  // Only a wrapping text wider than the room is measured again; others keep their natural size.
  const Vec2 size = style_.wraps && naturalSize_->x > room ? LaidOutIn({room, kUnlimited}).Size() : *naturalSize_;
  // The extra half pixel keeps a rounding error in the layout from shrinking or rewrapping the text.
  return glm::ceil(size + 0.5f) + Padding().Sum();
}

std::optional<Rect> Label::Clip() const {
  if (auto clip = Widget::Clip()) return clip;
  if (text_.empty() || Fits()) return std::nullopt;
  return LocalRect();
}

void Label::Draw(Painter& painter) const {
  if (text_.empty()) return;
  const Rect box = ContentRect();
  painter.DrawText(LaidOutIn(box.Size()), box.min, color);
}

// The result refers to the one shared layout, so a call with another box overwrites it. Use it
// before measuring again.
const TextLayout& Label::LaidOutIn(Vec2 box) const {
  // It is set in white, and takes the node's colour as it is drawn.
  if (std::exchange(layoutBox_, box) != box) layout_.Set(text_, style_.Colored(Color::White()), box);
  return layout_;
}

void Label::ForgetLayout() {
  layoutBox_.reset();
  naturalSize_.reset();
  InvalidateLayout();
}
