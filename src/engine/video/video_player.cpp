/*
 * Takes pictures from a decoder at the video's own rate and keeps the latest for drawing. Updates
 * count down to the next read. At the end only the decoder goes, while Stop drops the picture too.
 */
#include "engine/video/video_player.h"

#include "core/log.h"
#include "core/time.h"
#include "engine/render/painter.h"
#include "engine/video/video_decoder.h"

namespace {

constexpr float kFrameTime = 1.0f / VideoDecoder::kFramesPerSecond;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::string& address) {
  Stop();
  if (address.empty()) return;
  const glm::ivec2 size = glm::max(Size(), Vec2(1));
  try {
    decoder_ = std::make_unique<VideoDecoder>(address, size.x, size.y);
  } catch (const std::exception& error) {
    // Stop has already cleared the decoder, so after a failure the player simply isn't playing.
    Log::Warning("[Video] {} cannot be played: {}", address, error.what());
  }
}

void VideoPlayer::Stop() {
  decoder_.reset();
  frame_ = {};
  untilNextFrame_ = 0;
}

void VideoPlayer::OnUpdate() {
  if (!decoder_) return;
  // After a stall the video goes on from where it was, instead of racing to catch up.
  untilNextFrame_ = std::max(untilNextFrame_ - Time::Delta(), -kFrameTime);
  if (untilNextFrame_ > 0) return;
  switch (decoder_->Read(frame_)) {
    case VideoDecoder::State::Waiting: break;
    // Adding keeps the rhythm: a picture read 0.01 seconds late is followed by a wait of about
    // 0.023, not 0.033.
    case VideoDecoder::State::HasFrame: untilNextFrame_ += kFrameTime; break;
    case VideoDecoder::State::Ended:
      if (frame_.pixels.empty()) Log::Warning("[Video] No picture could be fetched");
      decoder_.reset();
  }
}

void VideoPlayer::Draw(Painter& painter) const {
  if (!frame_.pixels.empty()) painter.DrawVideoFrame(frame_, LocalRect(), color);
}
