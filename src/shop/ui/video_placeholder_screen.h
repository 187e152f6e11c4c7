#pragma once

#include "engine/ui/image.h"
#include "shell/widgets/localized_text.h"

struct VideoPlaceholder;
namespace UI::CustomElements {
class SlicedFiller;
}

// What the local video service plays in place of an advertisement: a short clip of the game's heroes with a bar that
// runs to the end. Watched to the end it closes by itself and the reward follows; closed early, nothing is granted.
class VideoPlaceholderScreen final : public Widget {
 public:
  VideoPlaceholderScreen();
  // A video that was playing counts as closed early, so that the service can show the next one.
  ~VideoPlaceholderScreen() override;

 private:
  void Open(const VideoPlaceholder& video);
  void Close(bool isWatched);
  void OnUpdate() override;
  void ShowProgress();

  Image* hero_;
  UI::CustomElements::SlicedFiller* bar_;
  Label* countdown_;
  float seconds_ = 0;
  float elapsed_ = 0;
  bool isPlaying_ = false;
};
