#include "battle/units/look/unit_feedback.h"

#include "battle/battle_layers.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/look/damage_effect.h"
#include "battle/units/look/floating_number.h"
#include "battle/units/look/look_clock.h"
#include "battle/units/look/mana_gain.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/look/unit_preload.h"
#include "battle/units/look/unit_status.h"
#include "battle/units/wave_unit.h"
#include "battle/waves/wave.h"
#include "engine/particles/particles.h"
#include "engine/render/painter.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/world_layer.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "shell/theme.h"

namespace {

// In the order of `Burst`.
constexpr std::array kBurstEffects{"common/puff",    "units/boss_death",  "units/bits",
                                   "units/freeze",   "units/poison",      "units/transform",
                                   "units/teleport", "units/elixir_heal", "units/elixir_damage"};

constexpr int kSpareNumbers = 48;
constexpr int kSpareBursts = 4;
// World units between numbers that make room for each other.
constexpr float kNumberGap = 0.02f;
// More tries than this to find a number a free place, and it goes.
constexpr int kPlacesToTry = 8;
// World units. A number that lies deeper than this over a board, once off it, would no longer read as its unit's.
constexpr float kFarthestOffABoard = 0.5f;

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
         inner.max.y <= outer.max.y;
}

Rect Screen() { return {{}, WorldLayer::FromCanvas(Canvas::kSize)}; }

// What the top bar leaves of the screen, in the world: a number or an icon shows whole within it, or not at all.
Rect OpenField() {
  const float top = Game::GameField ? Game::GameField->topBar.WorldPosition().y + Field::kTopBarHeight : 0;
  return {{0, top}, Screen().max};
}

// The shortest way that takes `bounds` off `board`, with a gap.
Vec2 OffTheBoard(const Rect& bounds, const Rect& board) {
  const std::array<Vec2, 4> ways{
      Vec2(board.min.x - bounds.max.x - kNumberGap, 0), Vec2(board.max.x - bounds.min.x + kNumberGap, 0),
      Vec2(0, board.min.y - bounds.max.y - kNumberGap), Vec2(0, board.max.y - bounds.min.y + kNumberGap)};
  return *std::ranges::min_element(ways, std::less(), [](Vec2 way) { return glm::length(way); });
}

}  // namespace

class UnitFeedback::BurstParticles final : public Particles {
 public:
  using Particles::Particles;

  void Begin(Color tint, Handle<WaveUnit> followed) {
    color = tint;
    followed_ = followed;
    Play();
  }

 private:
  void OnUpdate() override {
    if (followed_) SetWorldPosition(followed_->SpritePosition());
    if (!IsPlaying()) Destroy();
  }

  Handle<WaveUnit> followed_;
};

// An arc of light that shoots from the boss to a card, and whose tail follows it in.
class UnitFeedback::Bolt final : public Node {
 public:
  static void Preload() { RasterCache::Preload(kTip, WorldLayer::ToCanvas(Vec2(kTipWidth))); }

  void Begin(Vec2 reach, Color tint) {
    reach_ = reach;
    color = tint;
    begun_.Mark();
    DestroyAfter(kDuration);
  }

  void Draw(Painter& painter) const override {
    const float head = Eased(Ease::OutQuad, begun_.Progress(kDuration / 4));
    const float tail = Eased(Ease::InQuart, begun_.Progress(kDuration));
    std::array<Vec2, kPoints> points;
    for (std::size_t i = 0; i < kPoints; ++i)
      points[i] = PointAt(Lerp(tail, head, static_cast<float>(i) / (kPoints - 1)));
    const float width = kWidth * (1 - tail / 2);
    painter.DrawLine(points, width * 1.45f, Theme::kInk);
    painter.DrawLine(points, width, color);
    painter.DrawLine(points, width * 0.35f, Color::White());
    painter.DrawPicture(tip_, Rect::Around(points.back(), Vec2(kTipWidth)), color);
  }

 private:
  static constexpr std::size_t kPoints = 14;
  static constexpr float kDuration = 0.5f;
  static constexpr float kWidth = 0.1f;
  static constexpr const char* kTip = "fx/hit";
  static constexpr float kTipWidth = 0.56f;

  Vec2 PointAt(float share) const {
    constexpr float kBow = 0.7f;
    return reach_ * share + Vec2(reach_.y, -reach_.x) * (std::copysign(kBow, reach_.x) * share * (1 - share));
  }

  Picture tip_{kTip};
  Vec2 reach_{};
  LookClock begun_;
};

UnitFeedback::UnitFeedback() : damageEffects_(*this), manaGains_(*this), bolts_(*this) {
  static_assert(kBurstEffects.size() == kBurstCount);
  sortingOrder = Depth::kEffects;
  for (std::size_t i = 0; i < kBurstCount; ++i) {
    bursts_[i] = std::make_unique<Pool<BurstParticles>>(*this, kBurstEffects[i]);
  }
  Game::OnGameStarted.Connect(*this, &UnitFeedback::Prepare);
}

UnitFeedback::~UnitFeedback() = default;

void UnitFeedback::Prepare() {
  damageEffects_.Reserve(kSpareNumbers);
  manaGains_.Reserve(kSpareBursts);
  for (const auto& pool : bursts_) pool->Reserve(kSpareBursts);
  for (const char* effect : kBurstEffects) Particles::Preload(effect);
  Bolt::Preload();
  PreloadUnitPictures();
}

void UnitFeedback::Play(Burst burst, Vec2 at, Color tint) {
  bursts_[static_cast<std::size_t>(burst)]->Spawn(at).Begin(tint, nullptr);
}

void UnitFeedback::Play(Burst burst, WaveUnit& unit, Color tint) {
  bursts_[static_cast<std::size_t>(burst)]->Spawn(unit.SpritePosition()).Begin(tint, unit);
}

float UnitFeedback::LengthOf(Burst burst) const {
  return ParticleEffect::Named(kBurstEffects[static_cast<std::size_t>(burst)]).Length();
}

DamageEffect& UnitFeedback::AddDamageEffect(Vec2 at) { return damageEffects_.Spawn(at); }

void UnitFeedback::OnLateUpdate() {
  bars_.clear();
  icons_.clear();
  boards_.clear();
  if (Game::GameField) {
    for (const FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) {
      if (!side) continue;
      boards_.push_back(side->BoardBounds());
      for (const Handle<WaveUnit>& unit : side->GetWave().Units) {
        if (!unit) continue;
        UnitHealth& bar = unit->Healthbar();
        if (bar.IsActiveInHierarchy() && bar.visible) bars_.push_back({bar.sortingOrder.value_or(0), &bar});
        UnitStatus& icon = unit->Status();
        if (icon.IsActiveInHierarchy()) icons_.push_back({icon.sortingOrder.value_or(0), &icon});
      }
    }
  }
  LayOutBars();
  LayOutIcons();
  LayOutNumbers();
}

void UnitFeedback::LayOutBars() {
  // Front to back: each bar is held against the bars in front of it that show. A crowd shows its front bars whole,
  // not a stack of bars that clip one another, nor a bar without its figure.
  std::ranges::sort(bars_, std::greater(), &AtDepth<UnitHealth>::order);
  taken_.Reset(Screen(), Vec2(UnitHealth::kMonsterBar.x));
  for (const AtDepth<UnitHealth>& entry : bars_) {
    UnitHealth* const bar = entry.look;
    const Rect bounds = bar->WorldBounds();
    const Rect figure = bar->FigureBounds(bounds);
    const Rect shown{glm::min(bounds.min, figure.min), glm::max(bounds.max, figure.max)};
    bool isBarCovered = false;
    bool isFigureCovered = false;
    taken_.ForEachNear(shown, [&](const Rect& front) {
      isBarCovered = isBarCovered || Overlap(bounds, front);
      isFigureCovered = isFigureCovered || Overlap(figure, front);
    });
    bar->SetCovered(isBarCovered, isFigureCovered);
    if (!bar->IsCovered()) taken_.Add(shown);
  }
}

void UnitFeedback::LayOutIcons() {
  // Front to back, as the bars: an icon takes the first place beside its bar that nothing laid out before covers.
  std::ranges::sort(icons_, std::greater(), &AtDepth<UnitStatus>::order);
  const Rect open = OpenField();
  for (const AtDepth<UnitStatus>& entry : icons_) {
    UnitStatus* const icon = entry.look;
    std::optional<Rect> free;
    for (const Rect& place : UnitStatus::PlacesBeside(icon->Unit().Healthbar().WorldBounds())) {
      if (IsWithin(place, open) && !IsOverABoard(place) && !taken_.AnyOverlaps(place)) {
        free = place;
        break;
      }
    }
    icon->PlaceAt(free);
    if (free) taken_.Add(*free);
  }
}

void UnitFeedback::LayOutNumbers() {
  numbers_.clear();
  for (Node* child : Children()) {
    if (!child->IsActive()) continue;
    auto* number = dynamic_cast<FloatingNumber*>(child);
    if (!number) continue;
    if (const Rect bounds = number->Bounds(); !bounds.IsEmpty()) numbers_.push_back({number, bounds, number->Age()});
  }
  // The newest keep their places beside their units, and older ones, on their way out, make room above them.
  std::ranges::sort(numbers_, std::less(), &Shown::age);
  const Rect open = OpenField();
  const float top = open.min.y;
  for (const Shown& shown : numbers_) {
    FloatingNumber* const number = shown.number;
    Rect bounds = shown.bounds;
    // One thrown or drifting over a board leaves it by the shortest way.
    for (const Rect& board : boards_) {
      if (!Overlap(bounds, board)) continue;
      if (const Vec2 way = OffTheBoard(bounds, board); glm::length(way) <= kFarthestOffABoard) {
        number->Shift(way);
        bounds = number->Bounds();
      }
    }
    bool isFree = false;
    for (int tries = 0; tries <= kPlacesToTry && !isFree && bounds.min.y >= top; ++tries) {
      const std::optional<std::size_t> under = taken_.FirstOverlapping(bounds);
      isFree = !under;
      if (isFree) break;
      const float lift = bounds.max.y - taken_[*under].min.y + kNumberGap;
      number->Lift(lift);
      bounds = {bounds.min - Vec2(0, lift), bounds.max - Vec2(0, lift)};
    }
    // One with no room left, none below the top bar or beside the boards, goes at once rather than cover another, lie
    // over a board or be cut.
    if (isFree && IsWithin(bounds, open) && !IsOverABoard(bounds)) {
      taken_.Add(bounds);
    } else {
      number->Drop();
    }
  }
}

bool UnitFeedback::IsOverABoard(const Rect& shown) const {
  return std::ranges::any_of(boards_, [&shown](const Rect& board) { return Overlap(shown, board); });
}

void UnitFeedback::ShowMana(Vec2 at, int mana) {
  if (mana > 0) manaGains_.Spawn(at).SetAmount(mana);
}

void UnitFeedback::ShowBolt(Vec2 from, Vec2 to, Color tint) { bolts_.Spawn(from).Begin(to - from, tint); }
