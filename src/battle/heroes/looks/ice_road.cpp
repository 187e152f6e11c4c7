/*
 * Prepares two clips over the same ice, one that grows it and one that melts it, and switches
 * between them. Freeze also activates the node, so it has to come before Melt. The melting clip
 * starts from full opacity and full size, as the freezing clip leaves them at its end.
 */
#include "battle/heroes/looks/ice_road.h"

#include "battle/battle_layers.h"
#include "battle/heroes/looks/road_outline.h"
#include "engine/animation/animator.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"

namespace {

constexpr const char* kFreeze = "Queen";
constexpr const char* kMelt = "Ice Quen_end";

// Seconds.
constexpr float kSpreadTime = 0.35f;
constexpr float kGrowTime = 0.25f;
constexpr float kMeltTime = 0.45f;

// In world units. The crystals stand to the left and the right of the road's middle in turn.
constexpr float kSheetTile = 1.48f;
constexpr float kCrystalSpacing = 0.72f;
constexpr std::array kCrystalWidths{0.62f, 0.44f, 0.52f};
constexpr std::array kCrystalOffsets{Vec2(-0.2f, -0.16f), Vec2(0.2f, 0.36f)};

}  // namespace

IceRoad::IceRoad(const RoadOutline& road, Action onMelted) : animator_(Attach<Animator>()) {
  // Under the portal and the tower.
  sortingOrder = Depth::kGround - 1;
  auto& sheet = Add<Line>(RoadOutline::kWidth, "spell_fx/ice_sheet", kSheetTile);
  sheet.points = road.Curve();

  auto& freeze = animator_.AddClip(kFreeze, kSpreadTime + kGrowTime).Opacity(sheet, {{0, 0}, {kGrowTime, 1}});
  auto& melt = animator_.AddClip(kMelt, kMeltTime).Opacity(sheet, {{0, 1}, {kMeltTime, 0}});
  // The callback sits at the very end of the clip, so a melt that is cut short doesn't reach it.
  melt.Event(kMeltTime, std::move(onMelted));

  const std::vector<Vec2> spots = road.Spots(kCrystalSpacing);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // Three widths and two offsets are cycled separately, so the pattern repeats only after six
    // crystals.
    auto& crystal = Add<Sprite>("spell_fx/ice_crystals", kCrystalWidths[i % kCrystalWidths.size()],
                                spots[i] + kCrystalOffsets[i % kCrystalOffsets.size()]);
    // The pivot lies near one end of the picture, so a crystal grows from there and collapses to
    // it, not to its middle.
    crystal.pivot = {0.5f, 0.9f};
    crystal.sortingOrder = Depth::kCellEffects;
    // The spots run from the portal, so the later ones start sooner. With four, the starts are
    // 0.35, 0.2625, 0.175 and 0.0875. The first spot is the last to finish, at 0.35 + 0.25, just
    // as the clip ends.
    const float start = kSpreadTime * (1 - static_cast<float>(i) / static_cast<float>(spots.size()));
    freeze.Scale(crystal, {{start, 0}, {start + kGrowTime, 1, Ease::OutBack}});
    melt.Stretch(crystal, {{0, {1, 1}}, {kMeltTime, {0.7f, 0}, Ease::InBack}});
  }
  SetActive(false);
}

void IceRoad::Freeze() {
  SetActive(true);
  animator_.Play(kFreeze);
}

void IceRoad::Melt() { animator_.Play(kMelt); }
