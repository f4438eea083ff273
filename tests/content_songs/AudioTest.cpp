// The generated tracks and sounds decode, last as long as their songs, and the voice sings the
// chart: sound at every note, silence where no note is.

#include <gtest/gtest.h>

#include "ContentFiles.h"

namespace content_test {
namespace {

// The tracks run one ring-out second past the last chart section.
constexpr double kRingOutSec = 1.0;
constexpr double kNoteWindowSec = 0.05;
constexpr double kHeardRms = 0.02;
constexpr double kSilentRms = 0.002;

class SongAudioTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    record_ = MatchRecord(GetParam());
    ASSERT_TRUE(record_.is_object());
    mix_ = record_.contains("beat");
    hard_ = LoadJson(record_.at("dataHard").get<std::string>());
    ASSERT_TRUE(hard_.is_object());
  }
  std::string Track(bool voice) const {
    return record_.at(voice ? (mix_ ? "lyric" : "lyrics") : (mix_ ? "beat" : "beast"))
        .get<std::string>();
  }
  nlohmann::json record_;
  nlohmann::json hard_;
  bool mix_ = false;
};

TEST_P(SongAudioTest, BothTracksDecodeWithTheSongsLength) {
  const double expected =
      hard_.at("sections").get<double>() * record_.at("sectionTime").get<double>() + kRingOutSec;
  for (bool voice : {false, true}) {
    const Pcm pcm = DecodeAudio(Track(voice));
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_NEAR(pcm.Seconds(), expected, 0.05) << Track(voice);
    EXPECT_GT(pcm.Rms(0.0, pcm.Seconds()), kHeardRms) << Track(voice) << " is silent";
  }
}

// The hard chart holds every note of the easier two, so checking it covers every difficulty.
TEST_P(SongAudioTest, VoiceSoundsAtEveryNoteAndIsSilentWhereNoNoteIs) {
  const Pcm voice = DecodeAudio(Track(true));
  ASSERT_GT(voice.rate, 0);
  const std::vector<SidedNote> notes = ReadNotes(hard_);
  ASSERT_FALSE(notes.empty());
  for (const SidedNote& n : notes) {
    const double t = n.timeMs / 1000.0;
    EXPECT_GT(voice.Rms(t, t + kNoteWindowSec), kHeardRms) << "no voice at " << t << " s";
  }
  // Quiet moments: no note starts in the half second before or the tenth after, none is held.
  int quiet = 0;
  const double end = voice.Seconds() - 1.0;
  for (double t = 0.5; t < end; t += 0.25) {
    bool sounding = false;
    for (const SidedNote& n : notes) {
      const double start = n.timeMs / 1000.0;
      const double stop = start + std::max(n.lengthMs / 1000.0, 0.0);
      sounding = sounding || (start < t + kNoteWindowSec + 0.1 && stop + 0.5 > t);
    }
    if (sounding) continue;
    ++quiet;
    EXPECT_LT(voice.Rms(t, t + kNoteWindowSec), kSilentRms) << "voice without a note at " << t;
  }
  EXPECT_GT(quiet, 0) << "the song never rests, so silence could not be checked";
}

INSTANTIATE_TEST_SUITE_P(Songs, SongAudioTest, testing::ValuesIn(AllSongIds()));

TEST(InterfaceSounds, EveryNamedSoundDecodesAndIsAudible) {
  const std::vector<std::pair<std::string, double>> sounds = {
      {"confirm", 0.1},     {"click", 0.03}, {"win", 1.0},   {"lose", 1.0},
      {"gameoverend", 1.0}, {"miss1", 0.2},  {"miss2", 0.2}, {"miss3", 0.2},
      {"gameover", 8.0},    {"menu1", 8.0},  {"menu2", 8.0}, {"promo", 3.0}};
  for (const auto& [name, minSeconds] : sounds) {
    const Pcm pcm = DecodeAudio("sounds/" + name + ".ogg");
    EXPECT_GE(pcm.Seconds(), minSeconds) << name;
    EXPECT_GT(pcm.Rms(0.0, pcm.Seconds()), kHeardRms) << name;
  }
}

}  // namespace
}  // namespace content_test
