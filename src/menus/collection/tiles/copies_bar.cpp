/*
 * Shows either a count of copies or a plain caption on the same bar. ShowCopies and ShowCaption
 * each set the arrow's visibility, the fill and the text with its place and color, so a bar can
 * switch between them in any order.
 */
#include "menus/collection/tiles/copies_bar.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "gamedata/collectible_data.h"
#include "shell/theme.h"

namespace {

constexpr const char* arrowGreen = "icons/up";
constexpr const char* arrowPurple = "icons/up_purple";
constexpr const char* fillerGreen = "ui/bar_fill_green";
constexpr const char* fillerPurple = "ui/bar_fill_purple";

// Shares of the bar's height.
constexpr float kArrowSize = 1.3f;
constexpr Vec2 kArrowOffset{-0.3f, -0.12f};
constexpr float kTypeSize = 0.7f;
constexpr float kRoomForArrow = 0.8f;
constexpr float kRoomForEnd = 0.3f;
constexpr float kCaptionInset = 4;

}  // namespace

CopiesBar::CopiesBar(float height)
    : upgradeArrow(Add<Image>(
          At::Left(height * kArrowSize, height * kArrowSize).Offset(height * kArrowOffset.x, height * kArrowOffset.y))),
      upgradeProgress(Add<Label>(At::Fill(), "", Theme::kOutlined.Sized(std::round(height * kTypeSize)))) {
  SetMinSize({});
  upgradeProgress.name = "copies";
}

void CopiesBar::ShowCopies(const CollectibleData& record) {
  const bool isMax = record.IsMaxLevel();
  // Taken from the bar's place, which therefore has to be as high as the `height` given to the
  // constructor, or the text's insets would not match the arrow.
  const float height = GetPlace().size.y;
  upgradeArrow.SetActive(!isMax);
  upgradeArrow.SetPicture(record.CanUpgrade() ? arrowGreen : arrowPurple);
  _targetImage.SetPicture(record.CanUpgrade() ? fillerGreen : fillerPurple);
  // PointsToUpgrade is called only below the top level, here and for the text.
  SetFillAmount(isMax ? 1 : Share(static_cast<float>(record.Points), static_cast<float>(record.PointsToUpgrade())));
  upgradeProgress.SetText(isMax ? "MAX" : fmt::format("{0}/{1}", record.Points, record.PointsToUpgrade()));
  // On a bar 40 high the count stays 32 clear of the left end, where the arrow is. At the top
  // level there is no arrow, and 12 is enough, as on the right.
  upgradeProgress.SetPlace(At::Fill({height * (isMax ? kRoomForEnd : kRoomForArrow), 0, height * kRoomForEnd, 0}));
  upgradeProgress.color = Color::White();
}

void CopiesBar::ShowCaption(std::string_view text) {
  upgradeArrow.SetActive(false);
  SetFillAmount(0);
  upgradeProgress.SetText(text);
  // A caption has no arrow and no count to keep clear of the ends: it takes the whole bar.
  upgradeProgress.SetPlace(At::Fill({kCaptionInset, 0}));
  upgradeProgress.color = Theme::kLabelColor;
}
