#include "engine/render/atlas.h"

#include <algorithm>

namespace {

constexpr int kSharedTexture = 0;
// A bitmap that would take more than this share of the shared texture is a backdrop.
constexpr float kBackdropShare = 1.0f / 20;
// A taller bitmap would leave a tower that the skyline could hardly fill beside.
constexpr float kTallestShare = 1.0f / 3;

// Repeats the outermost pixels, so that filtering at an edge never picks up a neighbour and tiles join without seams.
Bitmap Framed(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    const Pixel* const row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
    std::copy_n(row, bitmap.width, &framed.At(1, y));
    framed.At(0, y) = row[0];
    framed.At(framed.width - 1, y) = row[bitmap.width - 1];
  }
  return framed;
}

}  // namespace

void Atlas::Reset(int width, int height) {
  *this = Atlas(store_);
  width_ = width;
  height_ = height;
  skyline_.push_back({0, 0, width});
  textureCount_ = 1;
  if (!store_) return;
  store_->DestroyTextures();
  store_->CreateTexture(width, height);
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  const Bitmap framed = Framed(bitmap);
  const bool isBackdrop = framed.pixels.size() > kBackdropShare * width_ * height_;
  if (isBackdrop || framed.height > kTallestShare * height_) return AddAlone(framed);
  const std::optional<Place> place = PlaceFor(framed.width, framed.height);
  if (!place) {
    hasOverflowed_ = true;
    return AddAlone(framed);
  }
  Raise(*place, framed.width, framed.height);
  return Write(framed, kSharedTexture, Vec2(width_, height_), place->x, place->y);
}

TextureRegion Atlas::AddChanging(const Bitmap& bitmap) { return AddAlone(Framed(bitmap)); }

void Atlas::Rewrite(const TextureRegion& changing, const Bitmap& bitmap) {
  if (store_) store_->WriteTexture(changing.texture, 0, 0, Framed(bitmap));
}

float Atlas::Fullness() const {
  if (hasOverflowed_) return 1;
  const auto area = static_cast<float>(width_) * static_cast<float>(height_);
  return static_cast<float>(std::max(pixelsCovered_, pixelsAlone_)) / area;
}

// The lowest place, and of equals the one that leaves the narrowest gap beneath it. The best so far is a place and a
// flag, not an optional: through these nested loops clang-tidy's analysis of an optional could run for many minutes.
std::optional<Atlas::Place> Atlas::PlaceFor(int width, int height) const {
  Place best{};
  bool found = false;
  int bestWaste = 0;
  for (std::size_t first = 0; first < skyline_.size(); ++first) {
    const int x = skyline_[first].x;
    if (x + width > width_) break;
    int y = 0;
    for (std::size_t span = first; span < skyline_.size() && skyline_[span].x < x + width; ++span) {
      y = std::max(y, skyline_[span].top);
    }
    if (y + height > height_) continue;
    int waste = 0;
    for (std::size_t span = first; span < skyline_.size() && skyline_[span].x < x + width; ++span) {
      const int right = std::min(skyline_[span].x + skyline_[span].width, x + width);
      waste += (right - std::max(skyline_[span].x, x)) * (y - skyline_[span].top);
    }
    if (!found || y < best.y || (y == best.y && waste < bestWaste)) {
      best = Place{first, x, y};
      bestWaste = waste;
      found = true;
    }
  }
  if (!found) return std::nullopt;
  return best;
}

void Atlas::Raise(const Place& place, int width, int height) {
  const int right = place.x + width;
  const int top = place.y + height;
  // What lay beneath, gap included, is covered now.
  std::size_t end = place.span;
  for (; end < skyline_.size() && skyline_[end].x < right; ++end) {
    const Span& span = skyline_[end];
    pixelsCovered_ += static_cast<std::size_t>(std::min(span.x + span.width, right) - span.x) *
                      static_cast<std::size_t>(top - span.top);
  }
  // The last span covered may go on past the new one.
  const Span& last = skyline_[end - 1];
  const int lastRight = last.x + last.width;
  const int lastTop = last.top;
  skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(place.span),
                 skyline_.begin() + static_cast<std::ptrdiff_t>(end));
  const auto at = skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(place.span), {place.x, top, width});
  if (lastRight > right) skyline_.insert(std::next(at), {right, lastTop, lastRight - right});
  // Neighbours of one height become one span, so that the skyline stays short.
  for (std::size_t i = 1; i < skyline_.size();) {
    if (skyline_[i - 1].top == skyline_[i].top) {
      skyline_[i - 1].width += skyline_[i].width;
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

TextureRegion Atlas::AddAlone(const Bitmap& framed) {
  pixelsAlone_ += framed.pixels.size();
  if (store_) store_->CreateTexture(framed.width, framed.height);
  return Write(framed, textureCount_++, Vec2(framed.width, framed.height), 0, 0);
}

TextureRegion Atlas::Write(const Bitmap& framed, int texture, Vec2 textureSize, int x, int y) {
  if (store_) store_->WriteTexture(texture, x, y, framed);
  return {texture, {Vec2(x + 1, y + 1) / textureSize, Vec2(x + framed.width - 1, y + framed.height - 1) / textureSize}};
}
