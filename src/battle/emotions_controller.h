#pragma once

#include "core/single.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

class ButtonTray;
class EmoteBubble;
class Image;
struct EmoteList;

// The emotes of a match with two sides: the player's button and picker, a bubble beside each hero, and the answers by
// which the AI passes for a person. An emote's id is its place in assets/data/emotes.json and in the list of sounds.
//
// It is created under the world, and moves to the bottom bar of each match's field.
class EmotionsController final : public Node, public Single<EmotionsController> {
 public:
  EmotionsController();

  void OnGameStart();
  void OnGameEnd();

  // Opens the picker, or closes it when it is open.
  void OpenEmotionsMenu();
  void CloseMenu();
  void PlayEmotion(int id);

  void ChangeMuteState() { SetMuteState(!IsMuted); }
  // Muting holds back new answers, but not one that is on its way.
  void SetMuteState(bool isMuted);

  // The other side's last emote was long enough ago for another.
  bool ResponseIsActive() const;
  // The other side sends an emote in a moment, unless it is muted or silent in this match.
  void SimulateResponse();

  bool IsMuted = false;

 private:
  void AddButton();
  void AddMenu(const EmoteList& list);
  void UpdateMuteState();
  Routine Respond();

  EmoteBubble* enemyEmotions_ = nullptr;
  EmoteBubble* playerEmotions_ = nullptr;
  ButtonTray* menu_ = nullptr;
  Image* muteStateIcon_ = nullptr;
  Image* muteBtnIcon_ = nullptr;
  Picture mutedSpr_ = "icons/sound_off";
  Picture unmutedSpr_ = "icons/sound";

  double lastCastTime_ = 0;
  bool gameWithEmotions_ = false;
  RoutineHandle responceProcess_;
};
