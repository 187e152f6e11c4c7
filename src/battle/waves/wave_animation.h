#pragma once

#include "engine/ui/widget.h"

class Image;
class Label;

// The two banners that cross the battlefield: one announces a wave by its number, the other the coming boss. The
// battle's interface adds it with `At::Fill()`.
class WaveAnimation final : public Widget {
 public:
  // The seconds for which the match waits after each.
  static constexpr float WaveAnnounceDuration = 2;
  static constexpr float BossAnnounceDuration = 2;

  WaveAnimation();

  // Rasterises the banners' pictures ahead of a match.
  static void Preload();

  // Takes the public number.
  void AnnounceWave(int wave);
  void AnnounceBoss();
  // Takes down whichever is showing.
  void Hide();

 private:
  void AddWaveBanner();
  void AddBossBanner();
  Routine ShowWave(int wave);
  Routine ShowBoss();
  void BossAnnounceEnded();

  Widget* waveBanner_ = nullptr;
  Label* text_ = nullptr;
  Widget* bossBanner_ = nullptr;
  Widget* bossDim_ = nullptr;
  Widget* bossLight_ = nullptr;
  Widget* bossBand_ = nullptr;
  Image* bossLogo_ = nullptr;
  Label* bossName_ = nullptr;
};
