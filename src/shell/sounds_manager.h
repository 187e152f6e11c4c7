#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/single.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "gamedata/game_mode_type.h"

// The one player of music and sound effects. It keeps the player's two switches, fades from track to track, and has an
// operation for each effect that belongs to a moment of the game; the clips are listed in assets/data/sounds.json.
// Until the main scene has created it, nothing is played and no switch changes.
class SoundsManager : public Component, public Single<SoundsManager> {
 public:
  SoundsManager();
  ~SoundsManager() override;

  // Each flips its switch, stores it and applies it. Music that is switched off plays on unheard.
  static void ChangeMusicState();
  static void ChangeSFXState();
  // Applies the switches again after a video or a purchase has interrupted the game.
  static void FixAfterAdWatched();

  // A match's music runs from `OnGameStart` to `PlayInterfaceMusic`.
  static void OnGameStart(GameModeType mode);
  static void PlayNextInGameMusic();
  static void PlayInterfaceMusic();
  static void ChangeMusic(Sound newMusic);

  // For a clip that the caller holds.
  static void PlaySFXOneShoot(Sound clip);
  // Hits that follow each other closely are heard as one.
  static void PlayMonsterHitSound();
  static void PlayEmotionSound(int id);
  // Collecting a quest's reward is silent.
  static void PlayQuestRewardSound() {}

  // The course of a match.
  static void PlayGameIntroSound();
  static void PlayBossGenerationSound();
  static void PlayBossAppearanceSound();
  static void PlayCardCastedSound();
  static void PlayCardMergedSound();
  static void PlayPowerUpSound();
  static void PlayCrystalHitSound();
  static void PlayPVPWinSound();
  static void PlayPVPLossSound();
  static void PlayPVEGameEndSound();
  static void PlayCardsSwapSound();
  static void PlayCardFreezeSound();
  static void PlayCardPoisonAppliedSound();
  static void PlayCardPoisonExplosionSound();
  static void PlayTeleportSound();
  static void PlayFearSound();
  static void PlayWarDeamonSound();
  static void PlayBookCardCastSound();
  static void PlayCardCallSound();
  static void PlayResurrectionSound();
  static void PlayVikingAxeSound();
  static void PlayBuffsAppearSound();
  static void PlayBuffPickSound();

  // The powers of single kinds of card.
  static void PlayBattleBannerSound();
  static void PlayMagicRuneSpawnSound();
  static void PlayMeteorSound();
  static void PlayStormTransformationSound();
  static void PlayDragonRageSound();
  static void PlayMagicianSound();
  static void PlayMummySound();
  static void PlayInvulnerableSound();
  static void PlayFengShuiVerticalSound();
  static void PlayFengShuiHorizontalSound();
  static void PlayBombeoExplosionSound();
  static void PlaySproutSound();
  static void PlayCrowSound();
  static void PlayElixirHealSound();
  static void PlayElixirDamageSound();
  static void PlaySwordsDamageSound();
  static void PlayChronosSound();
  static void PlayWitchSound();
  static void PlayCapitalSound();
  static void PlayWarMadnessBuff();
  static void PlayBlackWidowBuff();
  static void PlaySabotageSound();
  static void PlayEyeSound();

  // Menus, rewards and crafting.
  static void PlayButtonClick();
  static void PlayDeckCardChange();
  static void PlayCardMenuAppearSound();
  static void PlayHeroMenuAppearSound();
  static void PlayPromoWindowAppearance();
  static void PlayChestAppearSound();
  static void PlayChestOpenSound();
  static void PlayDefaultCardAppearSound();
  static void PlayDefaultCardOpenSound();
  static void PlayLegendaryCardAppearSound();
  static void PlayLegendaryCardOpenSound();
  static void PlayCardUpgradeSound();
  static void PlayCraftRunePlacedSound();
  static void PlayCraftStartedSound();
  static void PlayCraftCardGrabbedSound();
  static void PlayRuneDestroyingPlacedSound();
  static void PlayRuneCraftingPlacedSound();
  static void PlayRuneDestroySound();
  static void PlayRuneCraftSound();
  static void PlaySeasonPassLevelUpSound();

  static inline bool IsMusicEnabled = true;
  static inline bool IsSFXEnabled = true;

 private:
  struct ClipLibrary;

  static const ClipLibrary& Clips();

  void OnStart() override;

  static void Save();
  void UpdateSoundState() const;
  const std::vector<Sound>& MatchTracks() const;
  void PlayMatchTrack(int id);
  static Routine FadeTo(Sound newMusic);

  std::unique_ptr<const ClipLibrary> clips_;
  std::optional<GameModeType> matchMode_;  // None between matches.
  int inGameMusicId = 0;
  double lastProjectileHitSoundTime = 0;
  RoutineHandle musicChange_;
};
