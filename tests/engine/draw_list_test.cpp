/*
 * Builds a draw list from small scenes and checks the resulting mesh: the order of quads, their
 * colours and area, and how many draw calls and rasterised pictures they cost. The helpers rebuild
 * the list at each call, so a test changes the scene and simply asks again. Counters read from the
 * list afterwards describe the work up to the latest build. Vertices come in fours, one group for
 * each quad.
 */
#include "engine/render/draw_list.h"

#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class DrawListTest : public EngineTest {
 protected:
  // The returned span does not own the vertices, so read it before the next build.
  std::span<const Mesh::Vertex> Build(float scale = 1) {
    list.Build(root, scale);
    return list.GetMesh().Vertices();
  }

  // In window pixels; what is covered twice counts twice.
  float DrawnArea() {
    const auto vertices = Build();
    float area = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
      // Half the cross product of the diagonals is the area of a quad, also when it is rotated or
      // skewed. For 200 x 100 they are (200, 100) and (-200, 100): 40000 / 2 = 20000.
      const Affine diagonals{vertices[i + 2].position - vertices[i].position,
                             vertices[i + 3].position - vertices[i + 1].position};
      area += std::abs(diagonals.Determinant()) / 2;
    }
    return area;
  }

  // The first vertex speaks for its whole quad.
  std::vector<Pixel> QuadColors() {
    const auto vertices = Build();
    std::vector<Pixel> colors;
    for (std::size_t i = 0; i < vertices.size(); i += 4) colors.push_back(vertices[i].color);
    return colors;
  }

  // A sprite that is known by the red in its tint.
  static Sprite& Marked(Node& parent, int mark, std::optional<int> order = {}) {
    Sprite& sprite = parent.Add<Sprite>("icons/coin", 1.0f);
    // The shift puts the mark into the red byte, so it must stay within 0 to 255. Marks() reads it
    // back unchanged only at full opacity, as the vertex colours are multiplied by their alpha.
    sprite.color = Color::Hex(mark << 16);
    sprite.sortingOrder = order;
    return sprite;
  }

  std::vector<int> Marks() {
    std::vector<int> marks;
    for (const Pixel& color : QuadColors()) marks.push_back(color.r);
    return marks;
  }

  DrawList list;
};

// The marks are numbered in the expected drawing order. Under the root, 99 and -99 change nothing.
// In the world, -1 brings mark 2 to the front of the queue, 3 and 4 have no order of their own,
// and 6 inherits 7 from its parent; equal orders keep their order in the tree.
TEST_F(DrawListTest, OnlyTheWorldIsSortedAndChildrenInheritTheirOrder) {
  Marked(root, 1, 99);
  Node& world = root.Add<WorldLayer>();
  Sprite& front = Marked(world, 5, 7);
  Marked(front, 6);
  Marked(front, 2, -1);
  Marked(world, 3);
  Marked(world, 7, 7);
  Marked(world, 4);
  Marked(root, 8, -99);
  EXPECT_THAT(Marks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(DrawListTest, WhatCannotBeSeenIsNeitherDrawnNorRasterised) {
  Sprite& parent = Marked(root, 1);
  Marked(parent, 2);
  // Size 100 around x = -51 ends at -1, just outside the window. The next sprite has no valid
  // position at all.
  root.Add<Sprite>("cards/fire", 100.0f, Vec2(-51, 0));
  root.Add<Sprite>("cards/fire", 100.0f, Vec2(std::nanf("")));
  // Invisible hides only the sprite itself, while zero opacity and inactivity below take the child
  // along.
  parent.visible = false;
  EXPECT_THAT(Marks(), ElementsAre(2));
  // The one raster is the coin; the picture of the two skipped sprites was never prepared.
  EXPECT_EQ(list.PicturesRasterised(), 1);
  parent.opacity = 0;
  EXPECT_THAT(Marks(), ElementsAre());
  parent.opacity = 1;
  parent.SetActive(false);
  EXPECT_THAT(Marks(), ElementsAre());
}

TEST_F(DrawListTest, FillsClipsSlicesAndTilesCoverExactlyTheirArea) {
  Widget& frame = root.Add<Canvas>().Add<Widget>(At::Center(100, 50));
  Image& image = frame.Add<Image>(At::Center(200, 100), "ui/pill");
  EXPECT_NEAR(DrawnArea(), 20000, 1);
  const Fill fills[] = {{0.3f, Fill::Shape::FromLeft},
                        {0.6f, Fill::Shape::FromBottom},
                        {0.25f, Fill::Shape::Clockwise},
                        {0.75f, Fill::Shape::Clockwise}};
  // Each fill must leave its share of 200 x 100, such as 6000 for 0.3, whatever its direction.
  for (const Fill& fill : fills) {
    image.paint.fill = fill;
    EXPECT_NEAR(DrawnArea(), 20000 * fill.amount, 1);
  }

  image.paint.fill = {};
  // Even turned by 20 degrees the image covers the whole 100 x 50 frame, so clipping leaves
  // exactly 5000.
  image.SetLocalRotation(20);
  frame.clipsChildren = true;
  EXPECT_NEAR(DrawnArea(), 5000, 1);

  frame.SetActive(false);
  Line& line = root.Add<Line>(10.0f, "icons/coin", 30.0f);
  line.points = {{100, 100}, {200, 100}, {200, 150}};
  // Moving the tiles on by a part of one cuts them at the ends and the corner, but the area stays
  // (100 + 50) * 10 = 1500.
  line.tilesPerSecond = 1;
  Wait(0.3f);
  EXPECT_NEAR(DrawnArea(), 1500, 1);
}

TEST_F(DrawListTest, OutlinesLieBehindAllLettersAndEverythingSharesOneDrawCall) {
  Canvas& canvas = root.Add<Canvas>();
  const TextStyle style{.color = Color::Hex(0xff0000), .outline = Color::Hex(0x0000ff)};
  canvas.Add<Label>(At::Center(200, 50), "a <color=#00ff00>b", style).color.a = 0.4f;
  Marked(canvas, 255).paint.additive = true;
  canvas.opacity = 0.5f;
  // Label alpha 0.4 times canvas opacity 0.5 is 0.2, or 51 of 255, and the colours are
  // premultiplied with it. The additive sprite has 255 * 0.5 = 128 in red but alpha 0, which adds
  // light under the same blending and so needs no draw call of its own.
  const Pixel outline{0, 0, 51, 51};
  EXPECT_THAT(QuadColors(),
              ElementsAre(outline, outline, Pixel{51, 0, 0, 51}, Pixel{0, 51, 0, 51}, Pixel{128, 0, 0, 0}));
  EXPECT_EQ(list.DrawCalls(), 1);
}

TEST_F(DrawListTest, AChangingSizeNeedsFewRastersAndAPreloadedPictureNone) {
  Sprite& sprite = root.Add<WorldLayer>().Add<Sprite>("icons/coin", 0.0f, Vec2(3));
  const auto rasterisedWhileGrowing = [&] {
    // The counter keeps running between builds, so only the difference belongs to this run.
    const int before = list.PicturesRasterised();
    for (int pixels = 1; pixels <= 200; ++pixels) {
      sprite.size = WorldLayer::FromCanvas(Vec2(pixels));
      Build();
    }
    return list.PicturesRasterised() - before;
  };
  EXPECT_LE(rasterisedWhileGrowing(), 10);

  sprite.picture = "cards/fire";
  sprite.paint.flash = 1;
  // The paint is part of the request, so the flash is set first. One raster for 200 pixels then
  // serves every smaller size.
  RasterCache::Preload(sprite.picture, Vec2(200), sprite.paint);
  EXPECT_EQ(rasterisedWhileGrowing(), 0);
}

TEST_F(DrawListTest, AFullAtlasStillDrawsEverythingAndThenRecovers) {
  constexpr int kMoreThanFit = 80;
  for (int i = 0; i < kMoreThanFit; ++i) {
    // Huge letters are the quickest way to fill it.
    const TextStyle style = TextStyle().Sized(260 + i).With(&TextStyle::smallestShare, 1.0f);
    root.Add<Canvas>().Add<Label>(At::Center(), "@\nW\nM", style);
  }
  // Three letters for each label at four vertices each: none may be missing when the atlas is
  // full.
  EXPECT_EQ(Build().size(), kMoreThanFit * 3 * 4);
  EXPECT_GT(list.DrawCalls(), 1);

  // With the big letters gone, two ordinary pictures must fit into one draw call again.
  root.DestroyChildren();
  Marked(root, 1);
  root.Add<Sprite>("cards/fire", 330.0f);
  Build();
  EXPECT_EQ(list.DrawCalls(), 1);
}

}  // namespace
