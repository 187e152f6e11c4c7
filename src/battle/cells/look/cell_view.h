#pragma once

#include "battle/cells/look/card_face.h"
#include "engine/tween/tween.h"

class Particles;

// What a cell looks like: its tile with the formation plates, the card on it, and the covers and flashes that go over
// that card. It decides nothing. Parts that many matches never need are built when they first show.
class CellView final : public Node {
 public:
  static constexpr Color kPoisonedColor = Color::Hex(0xc0ff80);

  explicit CellView(Cell::CellType colorType);

  CardFace& Face() const { return face_; }
  void Redraw(const Cell& cell);
  // Ends the flashes, the darkening and the ice at once.
  void ClearCovers();

  // The card springs out of a white flash that fades in that time.
  void PlayLanding(float fadeTime);
  void PlayFlash();
  void PlayRecoil();
  void PlayPowerUp();
  void PlayPoisonExplosion();
  void FadePoison(bool isPoisoned);
  void FadeIce(bool isFrozen);
  void SetDarkened(bool isDarkened);
  // The card is in the player's hand, and only its ghost stays behind.
  void SetLifted(bool isLifted);

  // No picture hides the plate.
  void ShowDwarfPlate(Picture picture);
  void ShowFengShuiPlate(Picture picture);

 private:
  Sprite& AddPlate();
  Particles& Effect(Particles*& effect, std::string_view effectName);

  Sprite& dwarfPlate_;
  Sprite& fengShuiPlate_;
  CardFace& face_;
  Sprite& darkCover_;
  Sprite& iceCover_;
  Particles* landing_ = nullptr;
  Particles* poisonExplosion_ = nullptr;
  Particles* powerUpRing_ = nullptr;
  Particles* powerUpSparks_ = nullptr;
  Sprite* globalLevelUpText_ = nullptr;
  Tween coverFade_;
  Tween iceFade_;
  Tween poisonFade_;
  Tween darkFade_;
  Tween pop_;
  Tween recoil_;
};
