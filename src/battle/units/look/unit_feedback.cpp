#include "battle/units/look/unit_feedback.h"

#include "battle/battle_layers.h"
#include "battle/game.h"
#include "battle/units/look/damage_effect.h"
#include "battle/units/look/look_clock.h"
#include "battle/units/look/mana_gain.h"
#include "battle/units/look/unit_preload.h"
#include "battle/units/wave_unit.h"
#include "engine/particles/particles.h"
#include "engine/render/painter.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/world_layer.h"
#include "engine/tween/ease.h"
#include "shell/theme.h"

namespace {

// In the order of `Burst`.
constexpr std::array kBurstEffects{"common/puff",    "units/boss_death",  "units/bits",
                                   "units/freeze",   "units/poison",      "units/transform",
                                   "units/teleport", "units/elixir_heal", "units/elixir_damage"};

constexpr int kSpareNumbers = 48;
constexpr int kSpareBursts = 4;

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

void UnitFeedback::ShowMana(Vec2 at, int mana) {
  if (mana > 0) manaGains_.Spawn(at).SetAmount(mana);
}

void UnitFeedback::ShowBolt(Vec2 from, Vec2 to, Color tint) { bolts_.Spawn(from).Begin(to - from, tint); }
