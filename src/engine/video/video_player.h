#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/ui/widget.h"

class VideoDecoder;

// Plays the pictures of a video from a web address, once, and keeps the last one. It draws nothing before the first
// has arrived, so whatever lies behind it serves as a poster. A video that cannot be had costs a line in the log.
class VideoPlayer : public Widget {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // The video is fitted into the size that the widget has now. An empty address plays nothing.
  void Play(const std::string& address);
  void Stop();

  bool IsPlaying() const { return decoder_ != nullptr; }
  // Empty while there is no picture.
  const Bitmap& Frame() const { return frame_; }

  void Draw(Painter& painter) const override;

 private:
  void OnUpdate() override;

  std::unique_ptr<VideoDecoder> decoder_;
  Bitmap frame_;
  float untilNextFrame_ = 0;  // Seconds.
};
