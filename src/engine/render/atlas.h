#pragma once

#include <optional>
#include <vector>

#include "core/math.h"
#include "engine/render/bitmap.h"

// Where an atlas keeps its pixels. Textures are numbered from 0, in the order of their creation.
class TextureStore {
 public:
  virtual void CreateTexture(int width, int height) = 0;
  virtual void WriteTexture(int texture, int x, int y, const Bitmap& bitmap) = 0;
  virtual void DestroyTextures() = 0;

 protected:
  ~TextureStore() = default;
};

// A part of a texture, in coordinates from 0 to 1.
struct TextureRegion {
  int texture = 0;
  Rect uv;
};

// Packs bitmaps into one shared texture, so that they can be drawn together: each goes as low as it can on a skyline,
// the outline of what is packed, which wastes far less room than shelves of fixed heights when sizes vary as much as a
// match's do. A backdrop, and whatever finds no room, gets a texture of its own. Nothing is freed singly: a crowded
// atlas is emptied as a whole.
class Atlas {
 public:
  // Without a store it only keeps the books.
  explicit Atlas(TextureStore* store) : store_(store) {}

  // Empties it and gives the shared texture that size.
  void Reset(int width, int height);
  TextureRegion Add(const Bitmap& bitmap);
  // For pixels that change: a texture of their own, and new content of the same size for it.
  TextureRegion AddChanging(const Bitmap& bitmap);
  void Rewrite(const TextureRegion& changing, const Bitmap& bitmap);

  // How much of its room is taken; 1 or more once it should be emptied.
  float Fullness() const;

 private:
  // A stretch of the skyline: everything below `top` from `x` to `x + width` is taken or lost.
  struct Span {
    int x;
    int top;
    int width;
  };
  struct Place {
    std::size_t span;
    int x;
    int y;
  };

  std::optional<Place> PlaceFor(int width, int height) const;
  void Raise(const Place& place, int width, int height);
  TextureRegion AddAlone(const Bitmap& framed);
  TextureRegion Write(const Bitmap& framed, int texture, Vec2 textureSize, int x, int y);

  TextureStore* store_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Span> skyline_;
  // Below the skyline, including what could not be used.
  std::size_t pixelsCovered_ = 0;
  bool hasOverflowed_ = false;
  int textureCount_ = 0;
  std::size_t pixelsAlone_ = 0;
};
