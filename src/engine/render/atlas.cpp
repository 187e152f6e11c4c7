#include "engine/render/atlas.h"

#include <algorithm>

namespace {

constexpr int kSharedTexture = 0;
// A bitmap that would take more than this share of the shared texture is a backdrop.
constexpr float kBackdropShare = 1.0f / 20;
// A taller bitmap would open a shelf that hardly anything else can use.
constexpr float kTallestShare = 1.0f / 6;
// Shelf heights are multiples of this, and a bitmap may leave a third of its shelf's height unused.
constexpr int kShelfStep = 8;
constexpr float kTallestShelf = 1.5f;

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
  textureCount_ = 1;
  if (!store_) return;
  store_->DestroyTextures();
  store_->CreateTexture(width, height);
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  const Bitmap framed = Framed(bitmap);
  const bool isBackdrop = framed.pixels.size() > kBackdropShare * width_ * height_;
  if (isBackdrop || framed.height > kTallestShare * height_) return AddAlone(framed);
  Shelf* const shelf = ShelfFor(framed.width, framed.height);
  if (!shelf) {
    hasOverflowed_ = true;
    return AddAlone(framed);
  }
  const int x = shelf->usedWidth;
  shelf->usedWidth += framed.width;
  return Write(framed, kSharedTexture, Vec2(width_, height_), x, shelf->top);
}

TextureRegion Atlas::AddChanging(const Bitmap& bitmap) { return AddAlone(Framed(bitmap)); }

void Atlas::Rewrite(const TextureRegion& changing, const Bitmap& bitmap) {
  if (store_) store_->WriteTexture(changing.texture, 0, 0, Framed(bitmap));
}

float Atlas::Fullness() const {
  if (hasOverflowed_) return 1;
  return std::max(static_cast<float>(usedHeight_) / height_, static_cast<float>(pixelsAlone_) / (width_ * height_));
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  const int newHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf* lowest = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.usedWidth + width <= width_;
    if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
  }
  const bool isSnug = lowest && lowest->height <= newHeight * kTallestShelf;
  if (isSnug || width > width_ || usedHeight_ + newHeight > height_) return lowest;
  shelves_.push_back({usedHeight_, newHeight});
  usedHeight_ += newHeight;
  return &shelves_.back();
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
