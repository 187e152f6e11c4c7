/*
 * Runs the built sound_renderer as a separate process and judges it by its files. Render writes
 * the recipe and a one-instrument band into a temporary folder, runs the tool there and returns
 * its error output; Samples then reads the song.wav that this run left, so it needs a successful
 * Render first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "core/files.h"
#include "harness/temporary_folder.h"

namespace {

using testing::HasSubstr;

constexpr int kSampleRate = 44100;

class SoundRenderer : public testing::Test {
 protected:
  // Renders song.json and gives the renderer's complaint, which is empty when it succeeded.
  std::string Render(std::string_view kind, std::string_view recipe) const {
    WriteFileAtomically(folder_.Path() / "song.json", recipe);
    WriteFileAtomically(folder_.Path() / "band.json", R"({"tone": {"wave": "sine", "release": 0.2}})");
    const std::string command = fmt::format("cd '{}' && '{}/bin/sound_renderer' {} band.json song.json . 2>errors",
                                            folder_.Path().string(), Folders::Build().string(), kind);
    const bool failed = std::system(command.c_str()) != 0;
    std::string complaint = ReadFile(folder_.Path() / "errors");
    // Failing and complaining must go together: an error without a message, or a message on
    // success, fails the test.
    EXPECT_EQ(failed, !complaint.empty());
    return complaint;
  }

  std::vector<std::int16_t> Samples() const {
    constexpr std::size_t kHeaderBytes = 44;
    const std::string bytes = ReadFile(folder_.Path() / "song.wav").substr(kHeaderBytes);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
  }

  static std::string Score(std::string_view tune) {
    return fmt::format(R"({{"tempo": 120, "reverb": 1, "band": {{"lead": {{"play": "tone"}}}}, "form": ["a"],
        "patterns": {{"tune": "{}"}}, "sections": {{"a": {{"chords": "C | G", "lead": "tune"}}}}}})",
                       tune);
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(SoundRenderer, ANoteHasItsPitchAndItsLevel) {
  ASSERT_EQ(Render("effects", R"({"song": {"level": -20, "layers": {"play": "tone", "pitch": "A5", "length": 1}}})"),
            "");
  const auto samples = Samples();
  int cycles = 0;
  // Counts rises through zero, one per cycle, over the first second; A5 is 880 Hz.
  for (int i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0 ? 1 : 0;
  EXPECT_NEAR(cycles, 880, 1);
  // A level of -20 dB is 0.1 of full scale as an effective value, and a sine peaks at root 2 times
  // that, about 4634.
  EXPECT_NEAR(std::ranges::max(samples), 32767 * 0.1 * std::sqrt(2), 100);
}

TEST_F(SoundRenderer, AScoreLastsExactlyItsBarsAndItsLastNoteRingsIntoItsStart) {
  ASSERT_EQ(Render("music", Score(". . . . | . . . 1")), "");
  const auto samples = Samples();
  // Two bars of four beats at 120 a minute last 4 seconds, with two channels.
  EXPECT_EQ(samples.size(), 4 * kSampleRate * 2);
  // The tune opens with rests, so sound in the first 10 ms can only be the last note's tail,
  // wrapped round to the start.
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + kSampleRate / 50), 1000);
}

TEST_F(SoundRenderer, ABadRecipeIsRefusedByFileAndField) {
  // At level 0 a sine would peak at 1.41 of full scale, hence the clipping.
  const std::pair<const char*, const char*> effects[] = {
      {R"({"pop": )", "song.json: "},
      {R"({"pop": {}})", R"(song.json: pop: "layers" is missing)"},
      {R"({"pop": {"layers": [{"play": "tuba"}]}})", "song.json: pop.layers.0.play: unknown instrument"},
      {R"({"pop": {"layers": [{"play": "tone", "lenght": 1}]}})", "pop.layers.0.lenght: unknown field"},
      {R"({"pop": {"layers": [{"play": "tone", "pitch": "H4"}]}})", "pop.layers.0.pitch: "},
      {R"({"pop": {"layers": [{"play": "tone", "length": -1}]}})", "pop.layers.0.length: must be between"},
      {R"({"pop": {"layers": [{"play": "tone", "notes": ". ."}]}})", "pop.layers.0: is silent"},
      {R"({"pop": {"layers": [{"play": "tone"}], "level": 0}})", "song.json: pop: clips"},
      {R"({"../pop": {"layers": [{"play": "tone"}]}})", "snake_case"},
  };
  for (const auto& [recipe, complaint] : effects) EXPECT_THAT(Render("effects", recipe), HasSubstr(complaint));
  // Bars are counted from 1: the first has two steps, the second one.
  EXPECT_THAT(Render("music", Score("C4 D4 | E4")), HasSubstr("patterns.tune: bar 2 has 1 steps"));
  EXPECT_THAT(Render("music", Score("C4 | D4 | E4")), HasSubstr("patterns.tune: 3 bars do not fit"));
}

}  // namespace
