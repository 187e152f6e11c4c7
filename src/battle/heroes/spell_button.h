#pragma once

#include "shell/widgets/custom_button.h"

class Image;
class Label;
class Particles;
class SpellDial;
class Widget;

// The player's spell on the bottom bar: the dial, and beside it the seconds to wait or the word that it is ready.
class SpellButton final : public CustomButton {
 public:
  SpellButton();

  void ShowSecondsLeft(float seconds);
  // `swell` is the phase of the ready pulse, about 0.
  void ShowPulse(bool isShining, float swell);

  SpellDial& Dial() const { return *dial_; }

 private:
  static constexpr int kNothingShown = -1;

  void AddStatus(Widget& canvas);

  Widget* readyLook_ = nullptr;
  Image* shining_ = nullptr;
  SpellDial* dial_ = nullptr;
  Label* readyText_ = nullptr;
  Label* secondsText_ = nullptr;
  Widget* countdown_ = nullptr;
  Particles* glitter_ = nullptr;
  Particles* pop_ = nullptr;
  int shownSeconds_ = kNothingShown;
};
