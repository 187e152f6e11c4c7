/*
 * Draws a cell in layers and runs the short animations on it. The constructor builds the tile,
 * plates, card and covers, while particle effects and the power-up sign wait for their first use.
 * Redraw sets the state at once from a Cell, whereas the Fade and Play methods move towards a
 * state with tweens. Tweens that can be interrupted are kept in members, so that a new one can
 * stop the one before it on the same property.
 */
#include "battle/cells/look/cell_view.h"

#include "battle/cells/look/cell_depths.h"
#include "engine/particles/particles.h"

namespace {

// The card takes over from its flight at this size.
constexpr float kPopStart = 0.7f;
constexpr float kPopPeak = 1.2f;
constexpr float kPopHalfTime = 0.11f;
constexpr Vec2 kRecoil{1.08f, 0.92f};
constexpr float kRecoilTime = 0.09f;
constexpr float kFlashHalfTime = 0.15f;
constexpr float kPoisonFadeTime = 0.25f;
constexpr float kIceFadeTime = 0.2f;
constexpr float kIceSize = 0.98f;
constexpr Color kDarkened = Color::Hex(0x261c48, 0.8f);
constexpr float kDarkenTime = 0.08f;
constexpr float kLiftedOpacity = 0.35f;

// The power-up's timeline. Its sign rises 2.5 times its own unit, a quarter of a cell.
constexpr float kSparksDelay = 0.1f;
constexpr float kSignDelay = 0.2f;
constexpr float kSignFadeOutDelay = 0.85f;
constexpr float kSignFadeTime = 0.5f;
constexpr float kSignRiseTime = 1;
// A cell's height times 2.5 / 4, so the sign climbs 0.625 of a cell.
constexpr float kSignRise = 2.5f * Cell::kSize / 4;
constexpr float kSignSize = 0.56f;
constexpr Vec2 kSignStart{0, 0.22f};

Picture TileOf(Cell::CellType colorType) {
  return colorType == Cell::CellType::GREEN ? "field/cell_green" : "field/cell_purple";
}

}  // namespace

// Both covers are children of the face's body, so they squash with the card in a recoil and follow
// its scale in a landing.
CellView::CellView(Cell::CellType colorType)
    : dwarfPlate_(AddPlate()),
      fengShuiPlate_(AddPlate()),
      face_(Add<CardFace>()),
      darkCover_(face_.body.Add<Sprite>(Picture(), Vec2(CardFace::kPictureSize))),
      iceCover_(face_.body.Add<Sprite>("cells/ice", kIceSize)) {
  Add<Sprite>(TileOf(colorType), Cell::kSize).sortingOrder = CellDepth::kTile;
  face_.sortingOrder = CellDepth::kCard;
  face_.level.sortingOrder = face_.cover.sortingOrder = CellDepth::kLevel;
  face_.SetActive(false);
  ClearCovers();
}

Sprite& CellView::AddPlate() {
  Sprite& plate = Add<Sprite>(Picture(), Vec2(Cell::kSize));
  // One step above the tile but below the auras, so the plates show over the tile although they
  // are added before it.
  plate.sortingOrder = CellDepth::kTile + 1;
  plate.SetActive(false);
  return plate;
}

// The pointer is taken by reference so that the first call fills the caller's member. Later calls
// return that same node and ignore the name.
Particles& CellView::Effect(Particles*& effect, std::string_view effectName) {
  if (!effect) {
    effect = &Add<Particles>(effectName);
    effect->sortingOrder = Depth::kCellEffects;
  }
  return *effect;
}

void CellView::Redraw(const Cell& cell) {
  // A fade still running would overwrite the ice colour set on the next line.
  iceFade_.Stop();
  iceCover_.color = !cell.IsEmpty() && cell.IsStunned ? Color::White() : Color::Clear();
  face_.Show(cell);
  // The dark cover takes the card's own picture, so the darkening keeps to the card's outline. It
  // has to come after Show, which sets the face for this cell.
  darkCover_.picture = face_.picture.picture;
}

void CellView::ClearCovers() {
  for (Tween* fade : {&coverFade_, &iceFade_, &darkFade_}) fade->Stop();
  face_.cover.color = iceCover_.color = Color::Clear();
  // Only the alpha goes to zero. The tint stays, because SetDarkened animates nothing but the
  // alpha.
  darkCover_.color = kDarkened.WithAlpha(0);
}

void CellView::PlayLanding(float fadeTime) {
  coverFade_.Stop();
  face_.cover.color = Color::White();
  coverFade_ = Tween::Alpha(face_.cover, 0, fadeTime).With(Ease::OutQuart);

  pop_.Stop();
  face_.SetLocalScale(Vec2(kPopStart));
  // From 0.7 the card grows to 1.2 in 0.11 s and settles at 1 after 0.22 s. This scales the whole
  // face and the recoil only its body, so the two can overlap without fighting over one value.
  pop_ = Sequence(*this)
             .Append(Tween::Scale(face_, kPopPeak, kPopHalfTime))
             .Append(Tween::Scale(face_, 1, kPopHalfTime).With(Ease::InOutQuad));
  Effect(landing_, "common/pop").Play();
}

void CellView::PlayFlash() {
  coverFade_.Stop();
  // Rises from whatever alpha the cover has now, so a flash that interrupts another doesn't first
  // drop to clear.
  coverFade_ = Sequence(*this)
                   .Append(Tween::Alpha(face_.cover, 1, kFlashHalfTime))
                   .Append(Tween::Alpha(face_.cover, 0, kFlashHalfTime));
}

void CellView::PlayRecoil() {
  // A hit during a recoil is ignored, otherwise quick hits would keep resetting the card to its
  // squashed shape.
  if (recoil_.IsRunning()) return;
  face_.body.SetLocalScale(kRecoil);
  recoil_ = Tween::Scale(face_.body, 1, kRecoilTime).With(Ease::InQuad);
}

void CellView::PlayPowerUp() {
  if (!globalLevelUpText_) {
    globalLevelUpText_ = &Add<Sprite>("cells/power_up", kSignSize);
    globalLevelUpText_->sortingOrder = Depth::kCellEffects + 1;
  }
  Sprite& sign = *globalLevelUpText_;
  sign.SetLocalPosition(kSignStart);
  sign.color = Color::Clear();

  Effect(powerUpRing_, "cells/power_up_ring").Play();
  Tween::After(*this, kSparksDelay, [this] { Effect(powerUpSparks_, "cells/power_up_sparks").Play(); });
  // The sign fades in from 0.2 to 0.7 s, holds until 0.85 s and is gone at 1.35 s, so its two
  // alpha tweens don't overlap. The climb runs from 0.2 to 1.2 s and ends while the sign is
  // fading.
  Tween::Alpha(sign, 1, kSignFadeTime).With(Ease::OutQuart).Delayed(kSignDelay);
  Tween::Move(sign, kSignStart - Vec2(0, kSignRise), kSignRiseTime).Delayed(kSignDelay);
  Tween::Alpha(sign, 0, kSignFadeTime).Delayed(kSignFadeOutDelay);
}

void CellView::PlayPoisonExplosion() { Effect(poisonExplosion_, "cells/poison_explosion").Play(); }

void CellView::FadePoison(bool isPoisoned) {
  poisonFade_.Stop();
  const Color tint = isPoisoned ? kPoisonedColor : Color::White();
  // A fade stopped halfway leaves a colour that matches neither end, so it is picked up from
  // there. A picture already at its target starts no tween.
  if (face_.picture.color != tint) poisonFade_ = Tween::Tint(face_.picture, tint, kPoisonFadeTime);
}

void CellView::FadeIce(bool isFrozen) {
  iceFade_.Stop();
  iceFade_ = Tween::Alpha(iceCover_, isFrozen ? 1 : 0, kIceFadeTime);
}

void CellView::SetDarkened(bool isDarkened) {
  darkFade_.Stop();
  darkCover_.picture = face_.picture.picture;
  const float alpha = isDarkened ? kDarkened.a : 0;
  // The comparison uses the cover's present alpha, so repeated calls at rest start nothing and a
  // half-finished fade can turn back.
  if (darkCover_.color.a != alpha) darkFade_ = Tween::Alpha(darkCover_, alpha, kDarkenTime);
}

void CellView::SetLifted(bool isLifted) { face_.opacity = isLifted ? kLiftedOpacity : 1; }

void CellView::ShowDwarfPlate(Picture picture) {
  dwarfPlate_.SetActive(static_cast<bool>(picture));
  dwarfPlate_.picture = picture;
}

void CellView::ShowFengShuiPlate(Picture picture) {
  fengShuiPlate_.SetActive(static_cast<bool>(picture));
  fengShuiPlate_.picture = picture;
}
