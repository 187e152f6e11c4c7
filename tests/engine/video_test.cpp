/*
 * Serves a clip from a local server, decodes it to 32 by 16 bitmaps and checks their number and
 * pixels.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/video/video_decoder.h"
#include "support/loopback_server.h"

namespace {

// Polls the decoder until it reports the end, with short sleeps while no frame is ready. The
// server is declared first, so it is still there when the decoder is destroyed.
std::vector<Bitmap> FramesFrom(const LoopbackServer::Response& response) {
  const LoopbackServer server({response});
  VideoDecoder decoder(server.Address(), 32, 16);
  std::vector<Bitmap> frames;
  for (Bitmap frame;;) {
    switch (decoder.Read(frame)) {
      case VideoDecoder::State::Waiting: std::this_thread::sleep_for(std::chrono::milliseconds(2)); break;
      case VideoDecoder::State::HasFrame: frames.push_back(frame); break;
      case VideoDecoder::State::Ended: return frames;
    }
  }
}

TEST(Video, PlaysFromTheWebAtItsOwnPaceAndKeepsItsShape) {
  // A square that is black for a second and then white for one, as an uncompressed YUV4MPEG2 stream.
  const std::string clip =
      "YUV4MPEG2 W4 H4 F1:1 Ip A1:1 Cmono\nFRAME\n" + std::string(16, '\0') + "FRAME\n" + std::string(16, '\xff');
  const std::vector<Bitmap> frames = FramesFrom({"200 OK", clip});
  const Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
  // One source frame a second is repeated up to the decoder's own rate, so two make two seconds of
  // output.
  ASSERT_EQ(frames.size(), 2 * VideoDecoder::kFramesPerSecond);
  EXPECT_EQ(frames.front().At(16, 8), black);
  EXPECT_EQ(frames.back().At(16, 8), white);
  // The square fills only the middle 16 columns, 8 to 23; column 2 lies in the black bar beside
  // it.
  EXPECT_EQ(frames.back().At(2, 8), black);
}

TEST(Video, AMissingOneJustEndsAndOnlyWebAddressesAreTaken) {
  EXPECT_THAT(FramesFrom({"404 Not Found", ""}), testing::IsEmpty());
  for (const char* address : {"/etc/passwd", "file:///etc/passwd", "-version", "concat:http://a|b", "http://a b"}) {
    EXPECT_THROW(VideoDecoder(address, 32, 16), std::invalid_argument) << address;
  }
}

}  // namespace
