#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "engine/render/bitmap.h"

// An FFmpeg process that fetches a video and hands over its pictures, fitted into one size and at one rate. It runs
// only a picture or two ahead of its reader, and ends with this object.
class VideoDecoder {
 public:
  static constexpr int kFramesPerSecond = 30;

  enum class State { Waiting, HasFrame, Ended };

  // Throws for anything but an http or https address, and when FFmpeg cannot be started.
  VideoDecoder(const std::string& address, int width, int height);
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  // Never blocks. `frame` changes only when the whole next picture is there.
  State Read(Bitmap& frame);

 private:
  pid_t process_ = 0;
  int pipe_ = -1;
  Bitmap next_;
  std::size_t bytesOfNext_ = 0;
};
