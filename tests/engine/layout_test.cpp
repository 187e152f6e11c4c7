/*
 * Checks the rectangles that the layout gives to widgets on a canvas of 720 x 1280: single places,
 * columns, rows, grids, pictures and labels. Folding stands in for text with simple numbers, so
 * the expected boxes can be worked out by hand. Tests change a length, a width or the set of
 * children and then read a size or rectangle straight away, without running a frame, so the layout
 * has to be up to date whenever it is asked.
 */
#include "engine/ui/layout.h"

#include "engine/scene/world_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_group.h"
#include "support/widget_test.h"

namespace {

using LayoutTest = WidgetTest;

// Stands for a wrapped text: one line 20 high, which folds when it gets less than its length.
class Folding : public Widget {
 public:
  explicit Folding(float length) : length_(length) {}

  void SetLength(float length) {
    length_ = length;
    // Without this the parents would keep the size they got from the old length.
    InvalidateLayout();
  }
  Vec2 PreferredSize(float availableWidth) const override {
    ++measurements;
    // A length of 500 in a width of 380 needs ceil(1.32) = 2 lines, so 380 x 40. At least one line
    // always counts.
    return {std::min(length_, availableWidth), 20 * std::max(std::ceil(length_ / availableWidth), 1.0f)};
  }

  // Mutable, because measuring is const; MeasuresOnlyWhatChanged reads it.
  mutable int measurements = 0;

 private:
  float length_;
};

TEST_F(LayoutTest, PlacesAChildInsidePaddingAndMargin) {
  Widget& parent = canvas.Add(At::Box(100, 100, 400, 300));
  parent.SetPadding(10);
  // Padding leaves a content box from (110, 110) to (490, 390). For the bottom right case, x is
  // 490 - 4 - 50 = 436 and y is 390 - 4 - 40 - 6 = 340. With only a width of 100, the text folds
  // into 5 lines and becomes 100 high.
  const std::pair<Place, Rect> cases[] = {
      {At::Fill(5), Box(115, 115, 370, 270)},
      {At::BottomRight(50, 40).Margin(4).Offset(0, -6), Box(436, 340, 50, 40)},
      {At::Top(kFill, 30), Box(110, 110, 380, 30)},
      {At::Center(), Box(110, 230, 380, 40)},
      {At::TopLeft(100), Box(110, 110, 100, 100)},
  };
  for (const auto& [place, rect] : cases) EXPECT_EQ(parent.Add<Folding>(place, 500).CanvasRect(), rect);
}

TEST_F(LayoutTest, APanelFollowsItsColumnButNotItsBackdrop) {
  Widget& panel = canvas.Add(At::Center(440));
  panel.Add<Image>(At::Fill(), "ui/page");
  Column& column = panel.Add<Column>(At::Fill(20), 10);
  Folding& text = column.Add<Folding>(At::Size(), 300);
  Widget& button = column.Add(At::Right(100, 50));
  // The height is 20 + 10 + 50 for the column plus 2 * 20 of margin, centred at (1280 - 120) / 2 =
  // 580. The backdrop fills the panel without adding to its size.
  EXPECT_EQ(panel.CanvasRect(), Box(140, 580, 440, 120));

  // In 400 of width, 900 folds into 3 lines. The panel grows to 160 and starts at 560, which puts
  // the button at 560 + 20 + 60 + 10 = 650.
  text.SetLength(900);
  EXPECT_EQ(button.CanvasRect(), Box(460, 650, 100, 50));
  button.SetActive(false);
  // An inactive child gives up its gap as well: 60 + 40 = 100.
  EXPECT_EQ(panel.Size().y, 100);
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSqueezesAutomaticChildren) {
  Row& row = canvas.Add<Row>(At::TopLeft(320), 10);
  Widget& fixed = row.Add(At::Size(100, 10));
  Folding& first = row.Add<Folding>(At::Size(), 40);
  // With nothing to fill the row, the children are centred as a block: (320 - 150) / 2 = 85.
  EXPECT_EQ(fixed.CanvasRect(), Box(85, 5, 100, 10));

  Widget& fill = row.Add(At::Fill());
  // The filling child gets what the others and two gaps leave: 320 - 100 - 40 - 20 = 160.
  EXPECT_EQ(fill.CanvasRect(), Box(160, 0, 160, 20));

  fill.Destroy();
  first.SetLength(300);
  Folding& second = row.Add<Folding>(At::Top(), 100);
  // The fixed child and the gaps leave 200 for a wish of 300 + 100, so both are halved to 150 and
  // 50. Each then folds into two lines, which makes the row 40 high.
  EXPECT_EQ(first.CanvasRect(), Box(110, 0, 150, 40));
  EXPECT_EQ(second.CanvasRect(), Box(270, 0, 50, 40));
}

TEST_F(LayoutTest, AGridCentresItsBlockAndItsShortLastRow) {
  Grid& grid = canvas.Add<Grid>(At::Top(kFill), 3, Vec2(100, 50), Vec2(10), Align::Center);
  std::vector<Widget*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(&grid.Add(At::Size()));
  EXPECT_EQ(grid.Size().y, 110);
  // Three cells and two gaps are 320 wide, so the block starts at (720 - 320) / 2 = 200; the lone
  // fourth cell is centred by itself at 310.
  EXPECT_EQ(cells[0]->CanvasRect(), Box(200, 0, 100, 50));
  EXPECT_EQ(cells[3]->CanvasRect(), Box(310, 60, 100, 50));
}

TEST_F(LayoutTest, APictureKeepsItsShapeWhenOneSideIsGiven) {
  EXPECT_EQ(canvas.Add<Image>(At::Size(360), "ui/page").Size(), Vec2(360, 640));
  EXPECT_EQ(canvas.Add<Image>(At::Size(kAuto, 320), "ui/page").Size(), Vec2(180, 320));
}

TEST_F(LayoutTest, SizesAreKnownInAConstructorAndWhileInactive) {
  struct Screen : PanelGroup {
    // This initialiser runs while Add is still constructing the screen, so the screen's place must
    // already be known here.
    Vec2 partSize = Add(At::Fill(10)).Size();
  };
  EXPECT_EQ(canvas.Add<Screen>().partSize, Vec2(700, 1260));
  EXPECT_EQ(canvas.Add<Screen>(At::Size(120, 70)).partSize, Vec2(100, 50));

  Widget& hidden = canvas.Add(At::Bottom(kFill, 80));
  hidden.SetActive(false);
  EXPECT_EQ(hidden.CanvasRect(), Box(0, 1200, 720, 80));
}

TEST_F(LayoutTest, PositionAndPivotLeaveTheLayoutAlone) {
  Widget& widget = canvas.Add(At::Box(100, 100, 50, 50));
  Node& marker = widget.Add<Node>();
  EXPECT_EQ(marker.CanvasPosition(), Vec2(125, 125));
  widget.SetLocalPosition({7, 0});
  widget.SetPivot({0, 1});
  widget.SetWidth(60);
  // The local position is added to the place from the layout, the pivot does not move the
  // rectangle, and the new width grows from the left edge.
  EXPECT_EQ(widget.CanvasRect(), Box(107, 100, 60, 50));
}

TEST_F(LayoutTest, AWorldCanvasCountsInPixels) {
  WorldCanvas& sign = root.Add<WorldLayer>().Add<WorldCanvas>(Vec2(), Vec2(2, 3));
  const Rect rect = sign.Add<Folding>(At::Center(), 80).CanvasRect();
  // The 2 x 3 canvas measures 400 x 600 pixels, so its centre is (200, 300). The comparison allows
  // a little rounding.
  EXPECT_LT(glm::distance(rect.min, Vec2(160, 290)) + glm::distance(rect.max, Vec2(240, 310)), 0.01f);
}

TEST_F(LayoutTest, ALabelWrapsOrShrinksWithinItsParent) {
  constexpr const char* kText = "Merge two equal cards into a stronger one";
  Column& column = canvas.Add<Column>(At::Top(700));
  Label& wrapped = column.Add<Label>(At::Size(), kText, TextStyle().Wrapped());
  Label& single = column.Add<Label>(At::Size(), kText, TextStyle());
  const Vec2 line = single.Size();
  EXPECT_EQ(wrapped.Size(), line);

  // At 700 both labels fit on one line. At 400 the plain one shrinks its letters but keeps its
  // line height, while the wrapped one takes a second line and pushes the other down.
  column.SetWidth(400);
  EXPECT_EQ(single.Size(), Vec2(400, line.y));
  EXPECT_LE(wrapped.Size().x, 400);
  EXPECT_GT(wrapped.Size().y, 1.7f * line.y);
  EXPECT_EQ(single.CanvasRect().min.y, wrapped.Size().y);
  EXPECT_TRUE(wrapped.Fits() && single.Fits());
}

// Names and captions from outside may be of any length: one that does not fit even shrunk is cut at its box, and
// draws nothing over its neighbours.
TEST_F(LayoutTest, ALabelCutsATextThatOverflowsEvenShrunk) {
  Label& fitting = canvas.Add<Label>(At::TopLeft(300, 40), "Merge", TextStyle());
  Label& overflowing = canvas.Add<Label>(At::TopLeft(300, 40), std::string(200, 'm'), TextStyle());
  EXPECT_FALSE(fitting.Clip());
  EXPECT_FALSE(overflowing.Fits());
  EXPECT_EQ(overflowing.Clip(), overflowing.LocalRect());
  // The cut depends on the current text and must disappear with the overflow.
  overflowing.SetText("Merge");
  EXPECT_FALSE(overflowing.Clip());
}

TEST_F(LayoutTest, MeasuresOnlyWhatChanged) {
  Column& column = canvas.Add<Column>(At::Center());
  Folding& steady = column.Add<Folding>(At::Size(), 100);
  Folding& fixed = column.Add<Folding>(At::Size(50, 20), 10);
  Folding& changing = column.Add<Folding>(At::Size(), 10);
  // Asking for a size forces the first layout, so that the counter can start from zero after it.
  steady.Size();
  steady.measurements = 0;

  fixed.SetLength(500);
  changing.SetLength(30);
  EXPECT_EQ(changing.Size().x, 30);
  // The fixed child's counter was never reset: with both sides given it is not measured even in
  // the first layout.
  EXPECT_EQ(steady.measurements + fixed.measurements, 0);
}

}  // namespace
