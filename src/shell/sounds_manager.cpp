/*
 * Plays one music track at a time and short clips over it, all taken from a library loaded once in
 * the constructor. Every change of music goes through ChangeMusic, which restarts a single fading
 * routine; matchMode_ decides which list the match tracks come from and is empty outside a match.
 * The named Play methods read a clip through Clips and pass it to PlaySFXOneShoot. The two
 * switches never stop a sound: they set the level of the music and effects buses and are kept in
 * the preferences.
 */
#include "shell/sounds_manager.h"

#include "core/json.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "core/time.h"
#include "engine/audio/audio.h"

namespace {

// The player's choices are stored under these names, so renaming one would bring its switch back
// to the default, on.
constexpr const char* kMusicKey = "MusicEnabled";
constexpr const char* kSfxKey = "SFXEnabled";
// Minus 200 dB scales the amplitude by 10 to the power of -10, which is silence in practice, while
// the track itself is not stopped.
constexpr float kSwitchedOffDecibels = -200;
constexpr float kNudgeDecibels = 0.001f;
constexpr float kFadeSeconds = 0.2f;  // Out, and the same again in.
// In seconds, the shortest gap between two monster hit sounds.
constexpr double projectileHitSfxTimeout = 0.1;

const ResetEachRun reset(SoundsManager::IsMusicEnabled, SoundsManager::IsSFXEnabled);

}  // namespace

namespace sound_lists {

// Each clip is named twice, as a field and in RECORD, and the two lists must be kept in step when
// a clip is added, renamed or removed. The same holds for the structs below.
struct BattleClips {
  Sound gameIntro, bossGeneration, bossAppearance, cardCasted, cardsMerge, powerUp, crystalHit, pvpWin, pvpLoss,
      pveGameEnd, cardsSwapping, cardFreeze, cardPoisoned, cardPoisonExploded, teleport, fear, warDeamon, bookCardCast,
      cardCall, _resurrection, _vikingAxeAppear, _buffsAppear, _buffPicked, monsterHit;

  RECORD(BattleClips, gameIntro, bossGeneration, bossAppearance, cardCasted, cardsMerge, powerUp, crystalHit, pvpWin,
         pvpLoss, pveGameEnd, cardsSwapping, cardFreeze, cardPoisoned, cardPoisonExploded, teleport, fear, warDeamon,
         bookCardCast, cardCall, _resurrection, _vikingAxeAppear, _buffsAppear, _buffPicked, monsterHit)
};

struct CardClips {
  Sound battleBanner, magicRuneSpawn, meteorFall, stormTransformation, dragonRage, magician, mummy, invulnerable,
      fengShuiVertical, fengShuiHorizontal, bombeoExplosion, sprout, crown, _elixirHeal, _elixirDamage, _swordsDamage,
      _chronos, _witch, capital, warMadnessBuff, blackWidow, sabotage, eye;

  RECORD(CardClips, battleBanner, magicRuneSpawn, meteorFall, stormTransformation, dragonRage, magician, mummy,
         invulnerable, fengShuiVertical, fengShuiHorizontal, bombeoExplosion, sprout, crown, _elixirHeal, _elixirDamage,
         _swordsDamage, _chronos, _witch, capital, warMadnessBuff, blackWidow, sabotage, eye)
};

struct MenuClips {
  Sound buttonClick, deckCardChange, _cardMenuAppearance, _heroMenuAppearance, promoWindowAppearance, chestAppear,
      chestOpen, defaultCardAppear, defaultCardOpen, legendaryCardAppear, legendaryCardOpen, cardUpgrade,
      _craftRunePlaced, _craftStarted, _craftCardGrabbed, _craftRuneForDestroyPlaced, _craftRuneForCraftPlaced,
      _craftRuneDestroyed, _craftRuneCrafted, _seasonPassLevelUp, questReward;

  RECORD(MenuClips, buttonClick, deckCardChange, _cardMenuAppearance, _heroMenuAppearance, promoWindowAppearance,
         chestAppear, chestOpen, defaultCardAppear, defaultCardOpen, legendaryCardAppear, legendaryCardOpen,
         cardUpgrade, _craftRunePlaced, _craftStarted, _craftCardGrabbed, _craftRuneForDestroyPlaced,
         _craftRuneForCraftPlaced, _craftRuneDestroyed, _craftRuneCrafted, _seasonPassLevelUp, questReward)
};

}  // namespace sound_lists

// Loaded as a whole from the "sounds" asset and only read afterwards. The defaults matter too:
// Clips hands out an untouched instance when there is no manager.
struct SoundsManager::ClipLibrary {
  // The levels of the two buses while their switches are on, in decibels.
  float musicDefaultVolume = 0;
  // Zero decibels is unity gain, so a bus left at the default is neither raised nor lowered.
  float sfxDefaultVolume = 0;

  Sound interfaceBgMusic;
  // For every match mode that has no list of its own; see MatchTracks.
  std::vector<Sound> gameBgMusic;
  std::vector<Sound> _gameRogueLikeBgMusic;
  std::vector<Sound> _gameEqualityBgMusic;

  std::vector<Sound> emotionsSound;  // By emote id.
  sound_lists::BattleClips battle;
  sound_lists::CardClips cards;
  sound_lists::MenuClips menus;

  RECORD(ClipLibrary, musicDefaultVolume, sfxDefaultVolume, interfaceBgMusic, gameBgMusic, _gameRogueLikeBgMusic,
         _gameEqualityBgMusic, emotionsSound, battle, cards, menus)
};

// The clips are loaded before the body runs, because UpdateSoundState takes the bus levels from
// them.
SoundsManager::SoundsManager() : clips_(std::make_unique<ClipLibrary>(LoadAsset<ClipLibrary>("sounds"))) {
  // With nothing stored yet the value is 1, so music and effects start switched on. Any stored
  // number other than 1 counts as off.
  IsMusicEnabled = Preferences::GetInt(kMusicKey, 1) == 1;
  IsSFXEnabled = Preferences::GetInt(kSfxKey, 1) == 1;
  // At once, because a component that starts earlier may already play something.
  UpdateSoundState();
}

// Defined here, where ClipLibrary is a complete type, as deleting it through a unique_ptr
// requires.
SoundsManager::~SoundsManager() = default;

void SoundsManager::OnStart() {
  // A match may have been announced before this runs. PlayInterfaceMusic would then clear its mode
  // and replace its track.
  if (!matchMode_) PlayInterfaceMusic();
}

// Lets the Play methods read a field without testing for a manager. Their argument is evaluated
// before PlaySFXOneShoot can check Instance, so there must be a library to read from even then: an
// empty one, whose clips are never played.
const SoundsManager::ClipLibrary& SoundsManager::Clips() {
  static const ClipLibrary kNone;
  return Instance ? *Instance->clips_ : kNone;
}

// Without a manager neither the switch nor the stored choice changes. The switch is flipped first,
// because both Save and UpdateSoundState read it.
void SoundsManager::ChangeMusicState() {
  if (!Instance) return;
  IsMusicEnabled = !IsMusicEnabled;
  Save();
  Instance->UpdateSoundState();
}

void SoundsManager::ChangeSFXState() {
  if (!Instance) return;
  IsSFXEnabled = !IsSFXEnabled;
  Save();
  Instance->UpdateSoundState();
}

// Writes both switches whichever one changed; the other is simply stored again with its present
// value.
void SoundsManager::Save() {
  Preferences::SetInt(kMusicKey, IsMusicEnabled ? 1 : 0);
  Preferences::SetInt(kSfxKey, IsSFXEnabled ? 1 : 0);
}

// Sets both buses from the switches alone, whatever their levels were, so it can be called at any
// time and as often as needed.
void SoundsManager::UpdateSoundState() const {
  Audio::Instance->SetBusDecibels(Audio::Bus::Music,
                                  IsMusicEnabled ? clips_->musicDefaultVolume : kSwitchedOffDecibels);
  Audio::Instance->SetBusDecibels(Audio::Bus::Effects, IsSFXEnabled ? clips_->sfxDefaultVolume : kSwitchedOffDecibels);
}

void SoundsManager::FixAfterAdWatched() {
  if (!Instance) return;
  // The nudge makes the write that follows a real change, which no output may skip.
  for (const Audio::Bus bus : {Audio::Bus::Music, Audio::Bus::Effects}) {
    // A music bus at 0 dB goes to 0.001 and is then written back to 0. The step also survives on a
    // bus that is switched off, since floats near 200 lie only about 0.000015 apart, and it is far
    // too small to hear.
    Audio::Instance->SetBusDecibels(bus, Audio::Instance->BusDecibels(bus) + kNudgeDecibels);
  }
  Instance->UpdateSoundState();
}

void SoundsManager::OnGameStart(GameModeType mode) {
  if (!Instance) return;
  // The mode has to be set before the track is chosen, because MatchTracks reads it.
  Instance->matchMode_ = mode;
  Instance->PlayMatchTrack(0);
}

// Does nothing in the menus, where matchMode_ is empty. PlayMatchTrack wraps the number, so after
// the last track comes the first.
void SoundsManager::PlayNextInGameMusic() {
  if (Instance && Instance->matchMode_) Instance->PlayMatchTrack(Instance->inGameMusicId + 1);
}

void SoundsManager::PlayInterfaceMusic() {
  if (!Instance) return;
  // Ends the match as far as music is concerned: from here on PlayNextInGameMusic is ignored until
  // the next OnGameStart.
  Instance->matchMode_.reset();
  ChangeMusic(Clips().interfaceBgMusic);
}

void SoundsManager::ChangeMusic(Sound newMusic) {
  // All changes share one handle, so a new one replaces a fade that is still running, and a track
  // that had not begun by then is dropped. The volume stays where the old fade left it: taken over
  // at 0.4, the new routine needs only 0.08 s to reach silence.
  if (Instance) Instance->Restart(Instance->musicChange_, FadeTo(newMusic));
}

// An empty matchMode_ equals neither value and so falls through to the general list.
const std::vector<Sound>& SoundsManager::MatchTracks() const {
  if (matchMode_ == GameModeType::ROGUE_LIKE) return clips_->_gameRogueLikeBgMusic;
  if (matchMode_ == GameModeType::EQUALITY) return clips_->_gameEqualityBgMusic;
  return clips_->gameBgMusic;
}

void SoundsManager::PlayMatchTrack(int id) {
  const std::vector<Sound>& tracks = MatchTracks();
  // The empty list is handled first, as the remainder by zero is undefined. With three tracks, id
  // 3 becomes 0; with a single track, each call starts that one again.
  inGameMusicId = tracks.empty() ? 0 : id % static_cast<int>(tracks.size());
  // An empty Sound still goes through the fade, so the track that was playing does not run on in a
  // mode without music.
  ChangeMusic(tracks.empty() ? Sound() : tracks[inGameMusicId]);
}

// Fades out, swaps the track and fades in. The clip is taken by value because the routine goes on
// over many frames, long after the caller's argument may be gone.
Routine SoundsManager::FadeTo(Sound newMusic) {
  Audio& audio = *Audio::Instance;
  while (audio.MusicVolume() > 0) {
    co_await NextFrame();
    // Waiting for the frame first makes Delta the length of the frame just begun. At 60 frames a
    // second each step is about 0.083, so a full fade takes some twelve frames; the step follows
    // the frame time, so the duration is the same at other rates.
    audio.SetMusicVolume(audio.MusicVolume() - Time::Delta() / kFadeSeconds);
  }
  // Out of silence a track waits for the full volume, so that its first notes are not lost.
  if (audio.Music()) audio.PlayMusic(newMusic);
  // Runs in silence as well, which brings the volume back to full before the start below.
  while (audio.MusicVolume() < 1) {
    co_await NextFrame();
    audio.SetMusicVolume(audio.MusicVolume() + Time::Delta() / kFadeSeconds);
  }
  // Reached with no track set when there was none to fade out; a track started above is already
  // playing and must not begin again.
  if (!audio.Music()) audio.PlayMusic(newMusic);
}

// The clips of all the Play methods pass through here, which makes this the one place where they
// are held back for want of a manager. The effects switch is not tested, since it works through
// the level of its bus.
void SoundsManager::PlaySFXOneShoot(Sound clip) {
  if (Instance) Audio::Instance->PlayOneShot(clip);
}

// Many hits can land almost together, so those too close to the last one heard are dropped. Of
// hits at 0, 0.06 and 0.12 s the first and third sound. A dropped hit leaves the stored time
// alone; otherwise a steady stream of hits would silence itself.
void SoundsManager::PlayMonsterHitSound() {
  if (!Instance || Time::Now() - Instance->lastProjectileHitSoundTime < projectileHitSfxTimeout) return;
  Instance->lastProjectileHitSoundTime = Time::Now();
  PlaySFXOneShoot(Clips().battle.monsterHit);
}

void SoundsManager::PlayEmotionSound(int id) {
  const std::vector<Sound>& emotes = Clips().emotionsSound;
  // An id outside the list is ignored without a sound: with five emotes, 0 to 4 play. std::ssize
  // gives a signed size, so the comparison with an int is not distorted by conversion. Without a
  // manager the list is empty and nothing passes.
  if (id >= 0 && id < std::ssize(emotes)) PlaySFXOneShoot(emotes[id]);
}

// From here down each method only names its clip. None of them limits how often it plays, unlike
// PlayMonsterHitSound, so a caller that may fire several times in one frame has to do that itself.
void SoundsManager::PlayGameIntroSound() { PlaySFXOneShoot(Clips().battle.gameIntro); }
void SoundsManager::PlayBossGenerationSound() { PlaySFXOneShoot(Clips().battle.bossGeneration); }
void SoundsManager::PlayBossAppearanceSound() { PlaySFXOneShoot(Clips().battle.bossAppearance); }
void SoundsManager::PlayCardCastedSound() { PlaySFXOneShoot(Clips().battle.cardCasted); }
void SoundsManager::PlayCardMergedSound() { PlaySFXOneShoot(Clips().battle.cardsMerge); }
void SoundsManager::PlayPowerUpSound() { PlaySFXOneShoot(Clips().battle.powerUp); }
void SoundsManager::PlayCrystalHitSound() { PlaySFXOneShoot(Clips().battle.crystalHit); }
void SoundsManager::PlayPVPWinSound() { PlaySFXOneShoot(Clips().battle.pvpWin); }
void SoundsManager::PlayPVPLossSound() { PlaySFXOneShoot(Clips().battle.pvpLoss); }
void SoundsManager::PlayPVEGameEndSound() { PlaySFXOneShoot(Clips().battle.pveGameEnd); }
void SoundsManager::PlayCardsSwapSound() { PlaySFXOneShoot(Clips().battle.cardsSwapping); }
void SoundsManager::PlayCardFreezeSound() { PlaySFXOneShoot(Clips().battle.cardFreeze); }
void SoundsManager::PlayCardPoisonAppliedSound() { PlaySFXOneShoot(Clips().battle.cardPoisoned); }
void SoundsManager::PlayCardPoisonExplosionSound() { PlaySFXOneShoot(Clips().battle.cardPoisonExploded); }
void SoundsManager::PlayTeleportSound() { PlaySFXOneShoot(Clips().battle.teleport); }
void SoundsManager::PlayFearSound() { PlaySFXOneShoot(Clips().battle.fear); }
void SoundsManager::PlayWarDeamonSound() { PlaySFXOneShoot(Clips().battle.warDeamon); }
void SoundsManager::PlayBookCardCastSound() { PlaySFXOneShoot(Clips().battle.bookCardCast); }
void SoundsManager::PlayCardCallSound() { PlaySFXOneShoot(Clips().battle.cardCall); }
void SoundsManager::PlayResurrectionSound() { PlaySFXOneShoot(Clips().battle._resurrection); }
void SoundsManager::PlayVikingAxeSound() { PlaySFXOneShoot(Clips().battle._vikingAxeAppear); }
void SoundsManager::PlayBuffsAppearSound() { PlaySFXOneShoot(Clips().battle._buffsAppear); }
void SoundsManager::PlayBuffPickSound() { PlaySFXOneShoot(Clips().battle._buffPicked); }

// The clips of particular cards, kept apart from the general battle clips above only by the struct
// they are read from.
void SoundsManager::PlayBattleBannerSound() { PlaySFXOneShoot(Clips().cards.battleBanner); }
void SoundsManager::PlayMagicRuneSpawnSound() { PlaySFXOneShoot(Clips().cards.magicRuneSpawn); }
void SoundsManager::PlayMeteorSound() { PlaySFXOneShoot(Clips().cards.meteorFall); }
void SoundsManager::PlayStormTransformationSound() { PlaySFXOneShoot(Clips().cards.stormTransformation); }
void SoundsManager::PlayDragonRageSound() { PlaySFXOneShoot(Clips().cards.dragonRage); }
void SoundsManager::PlayMagicianSound() { PlaySFXOneShoot(Clips().cards.magician); }
void SoundsManager::PlayMummySound() { PlaySFXOneShoot(Clips().cards.mummy); }
void SoundsManager::PlayInvulnerableSound() { PlaySFXOneShoot(Clips().cards.invulnerable); }
void SoundsManager::PlayFengShuiVerticalSound() { PlaySFXOneShoot(Clips().cards.fengShuiVertical); }
void SoundsManager::PlayFengShuiHorizontalSound() { PlaySFXOneShoot(Clips().cards.fengShuiHorizontal); }
void SoundsManager::PlayBombeoExplosionSound() { PlaySFXOneShoot(Clips().cards.bombeoExplosion); }
void SoundsManager::PlaySproutSound() { PlaySFXOneShoot(Clips().cards.sprout); }
void SoundsManager::PlayCrowSound() { PlaySFXOneShoot(Clips().cards.crown); }
void SoundsManager::PlayElixirHealSound() { PlaySFXOneShoot(Clips().cards._elixirHeal); }
void SoundsManager::PlayElixirDamageSound() { PlaySFXOneShoot(Clips().cards._elixirDamage); }
void SoundsManager::PlaySwordsDamageSound() { PlaySFXOneShoot(Clips().cards._swordsDamage); }
void SoundsManager::PlayChronosSound() { PlaySFXOneShoot(Clips().cards._chronos); }
void SoundsManager::PlayWitchSound() { PlaySFXOneShoot(Clips().cards._witch); }
void SoundsManager::PlayCapitalSound() { PlaySFXOneShoot(Clips().cards.capital); }
void SoundsManager::PlayWarMadnessBuff() { PlaySFXOneShoot(Clips().cards.warMadnessBuff); }
void SoundsManager::PlayBlackWidowBuff() { PlaySFXOneShoot(Clips().cards.blackWidow); }
void SoundsManager::PlaySabotageSound() { PlaySFXOneShoot(Clips().cards.sabotage); }
void SoundsManager::PlayEyeSound() { PlaySFXOneShoot(Clips().cards.eye); }

// Menu clips follow; they play the same way during a match, as matchMode_ affects the music alone.
void SoundsManager::PlayButtonClick() { PlaySFXOneShoot(Clips().menus.buttonClick); }
void SoundsManager::PlayDeckCardChange() { PlaySFXOneShoot(Clips().menus.deckCardChange); }
void SoundsManager::PlayCardMenuAppearSound() { PlaySFXOneShoot(Clips().menus._cardMenuAppearance); }
void SoundsManager::PlayHeroMenuAppearSound() { PlaySFXOneShoot(Clips().menus._heroMenuAppearance); }
void SoundsManager::PlayPromoWindowAppearance() { PlaySFXOneShoot(Clips().menus.promoWindowAppearance); }
void SoundsManager::PlayChestAppearSound() { PlaySFXOneShoot(Clips().menus.chestAppear); }
void SoundsManager::PlayChestOpenSound() { PlaySFXOneShoot(Clips().menus.chestOpen); }
// Default and legendary cards have separate clips for appearing and opening. The choice between
// them is the caller's, as nothing here looks at the card.
void SoundsManager::PlayDefaultCardAppearSound() { PlaySFXOneShoot(Clips().menus.defaultCardAppear); }
void SoundsManager::PlayDefaultCardOpenSound() { PlaySFXOneShoot(Clips().menus.defaultCardOpen); }
void SoundsManager::PlayLegendaryCardAppearSound() { PlaySFXOneShoot(Clips().menus.legendaryCardAppear); }
void SoundsManager::PlayLegendaryCardOpenSound() { PlaySFXOneShoot(Clips().menus.legendaryCardOpen); }
void SoundsManager::PlayCardUpgradeSound() { PlaySFXOneShoot(Clips().menus.cardUpgrade); }
void SoundsManager::PlayCraftRunePlacedSound() { PlaySFXOneShoot(Clips().menus._craftRunePlaced); }
void SoundsManager::PlayCraftStartedSound() { PlaySFXOneShoot(Clips().menus._craftStarted); }
void SoundsManager::PlayCraftCardGrabbedSound() { PlaySFXOneShoot(Clips().menus._craftCardGrabbed); }
// Placing a rune and the outcome have different clips, for destroying as for crafting: this one
// and the next belong to the placing, the two after them to the result.
void SoundsManager::PlayRuneDestroyingPlacedSound() { PlaySFXOneShoot(Clips().menus._craftRuneForDestroyPlaced); }
void SoundsManager::PlayRuneCraftingPlacedSound() { PlaySFXOneShoot(Clips().menus._craftRuneForCraftPlaced); }
void SoundsManager::PlayRuneDestroySound() { PlaySFXOneShoot(Clips().menus._craftRuneDestroyed); }
void SoundsManager::PlayRuneCraftSound() { PlaySFXOneShoot(Clips().menus._craftRuneCrafted); }
void SoundsManager::PlaySeasonPassLevelUpSound() { PlaySFXOneShoot(Clips().menus._seasonPassLevelUp); }
