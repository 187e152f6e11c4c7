/*
 * Builds the banner from one tail picture used twice, mirrored on the right, and a band between
 * them that holds the title.
 */
#include "shell/widgets/ribbon.h"

#include "engine/ui/image.h"
#include "shell/theme.h"

Ribbon::Ribbon(std::string_view titleKey) {
  constexpr Vec2 kTailSize(88, 72);
  constexpr float kTailDrop = 14;
  constexpr float kTailShowing = 44;
  Add<Image>(At::Left(kTailSize.x, kTailSize.y).Offset(0, kTailDrop), "ui/ribbon_tail");
  Add<Image>(At::Right(kTailSize.x, kTailSize.y).Offset(0, kTailDrop), "ui/ribbon_tail").SetLocalScale({-1, 1});
  // A tail is 88 wide and the band starts 44 in, so they overlap by 44.
  auto& band = Add<Image>(At::Fill({kTailShowing, 0}), Theme::kCloseButton);
  title_ = &band.Add<LocalizedText>(At::Fill({20, 4, 20, 14}).Named("title"), titleKey, Theme::kTitle);
}
