#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include "core/random.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 512;

// Counts how often each pixel of the shared texture is written, and which textures were written at all.
class CoverageStore final : public TextureStore {
 public:
  void CreateTexture(int, int) override { ++textures; }
  void WriteTexture(int texture, int x, int y, const Bitmap& bitmap) override {
    if (texture != 0) return;
    for (int row = y; row < y + bitmap.height; ++row) {
      for (int column = x; column < x + bitmap.width; ++column) {
        if (row >= kHeight || column >= kWidth) {
          ++outside;
        } else {
          ++writes[static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(column)];
        }
      }
    }
  }
  void DestroyTextures() override {
    textures = 0;
    writes.assign(writes.size(), 0);
  }

  int Overlaps() const {
    return static_cast<int>(std::ranges::count_if(writes, [](int count) { return count > 1; }));
  }

  int textures = 0;
  int outside = 0;
  std::vector<int> writes = std::vector<int>(static_cast<std::size_t>(kWidth) * kHeight);
};

class AtlasTest : public testing::Test {
 protected:
  AtlasTest() { atlas.Reset(kWidth, kHeight); }

  CoverageStore store;
  Atlas atlas{&store};
};

// What a match preloads: letters, icons and glows of every height, a few of each, in no order. Below a twentieth of
// the room each, none is a backdrop.
TEST_F(AtlasTest, AMatchsMixOfSizesSharesOneTextureWithoutOverlapping) {
  Random random(7);
  std::size_t area = 0;
  int added = 0;
  while (area < kWidth * kHeight * 7 / 10) {
    const int side = random.Range(0, 10) < 7 ? random.Range(8, 60) : random.Range(60, 120);
    const Bitmap bitmap(side + random.Range(-side / 4, side / 4 + 1), side);
    const TextureRegion region = atlas.Add(bitmap);
    ASSERT_EQ(region.texture, 0) << "the bitmap " << added << " found no room";
    area += static_cast<std::size_t>(bitmap.width + 2) * (bitmap.height + 2);
    ++added;
  }
  EXPECT_EQ(store.textures, 1);
  EXPECT_EQ(store.Overlaps(), 0);
  EXPECT_EQ(store.outside, 0);
  EXPECT_LT(atlas.Fullness(), 1);
  EXPECT_GT(atlas.Fullness(), 0.65f);
}

TEST_F(AtlasTest, WhatFindsNoRoomGetsATextureOfItsOwnAndTheAtlasAsksToBeEmptied) {
  // Framed, 64 of them fill it exactly.
  const Bitmap tile(kWidth / 8 - 2, kHeight / 8 - 2);
  const auto fill = [&] {
    for (int i = 0; i < 64; ++i) ASSERT_EQ(atlas.Add(tile).texture, 0) << "the tile " << i << " found no room";
  };
  fill();
  EXPECT_EQ(store.Overlaps(), 0);

  EXPECT_EQ(atlas.Add(Bitmap(4, 4)).texture, 1);
  EXPECT_GE(atlas.Fullness(), 1);
  // Emptied, it takes the same again.
  atlas.Reset(kWidth, kHeight);
  fill();
}

}  // namespace
