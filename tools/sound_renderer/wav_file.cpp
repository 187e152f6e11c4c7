/*
 * Builds the whole WAV file in memory, a header followed by the samples interleaved frame by
 * frame, and writes it in one go.
 */
#include "wav_file.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr std::size_t kSampleBytes = 2;
constexpr std::size_t kFormatChunkBytes = 16;
// "WAVE", the format chunk with its own 8-byte heading, and the heading of the data chunk: 4 + 24
// + 8.
constexpr std::size_t kHeaderBytesAfterSize = 36;
constexpr std::size_t kPcmFormat = 1;

// Low byte first, as WAV requires; bits above the lowest 16 are dropped.
void Append16(std::string& bytes, std::size_t value) {
  bytes += static_cast<char>(value & 0xff);
  bytes += static_cast<char>(value >> 8 & 0xff);
}

void Append32(std::string& bytes, std::size_t value) {
  Append16(bytes, value);
  Append16(bytes, value >> 16);
}

std::string Header(std::size_t channels, std::size_t frames) {
  const std::size_t frameBytes = channels * kSampleBytes;
  std::string bytes = "RIFF";
  Append32(bytes, kHeaderBytesAfterSize + frames * frameBytes);
  bytes += "WAVEfmt ";
  Append32(bytes, kFormatChunkBytes);
  Append16(bytes, kPcmFormat);
  Append16(bytes, channels);
  Append32(bytes, kSampleRate);
  Append32(bytes, kSampleRate * frameBytes);
  Append16(bytes, frameBytes);
  Append16(bytes, kSampleBytes * 8);
  bytes += "data";
  Append32(bytes, frames * frameBytes);
  return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Channels& channels) {
  constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
  // Needs at least one channel, and the others must be no shorter than the first.
  const std::size_t frames = channels.front().size();
  std::string bytes = Header(channels.size(), frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const Samples& channel : channels) {
      // Samples must lie within -1..1, since the cast wraps larger values instead of clipping
      // them.
      Append16(bytes, static_cast<std::uint16_t>(std::lround(channel[frame] * kFullScale)));
    }
  }
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the check, so that errors in writing out the buffer are noticed as well as a
  // failed open.
  stream << bytes << std::flush;
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace sound
