// Decoding files of every format we ship, resampling to the device rate, and files that fail.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "AudioFixture.h"
#include "audio/Resampler.h"

namespace fs = std::filesystem;

namespace {
// Makes a mono sine that starts at phase zero, so a test can compute the value expected at any
// later time. The sample count is cut to a whole number: 0.5 s at 44100 gives 22050.
std::vector<float> Sine(int rate, float seconds, float hz, float amplitude) {
  std::vector<float> mono(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    mono[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) /
                                   static_cast<float>(rate));
  }
  return mono;
}

// The process id in the name keeps test programs running at the same time apart. Tests within one
// process reuse the name in turn, which works because each one removes the folder when it ends.
class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("singback-audio-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Writes float samples as a one-channel file, leaving the conversion to the given format to
// libsndfile. Returns false when the file cannot be opened for writing. The close completes the
// file, so it has to come before any reading.
bool WriteMono(const fs::path& path, int format, int rate, const std::vector<float>& mono) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  sf_writef_float(file, mono.data(), static_cast<sf_count_t>(mono.size()));
  sf_close(file);
  return true;
}

// Largest magnitude in the half-open range from `from` to `to`, cut off at the end of the samples;
// an empty range gives 0.
float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float peak = 0.0f;
  for (std::size_t i = from; i < to && i < samples.size(); ++i) {
    peak = std::max(peak, std::fabs(samples[i]));
  }
  return peak;
}
}  // namespace

// Adds a temporary folder to the shared fixture that supplies the engine, the audio system and its
// device.
class AudioClipTest : public AudioFixture {
 protected:
  TempDir dir;
};

TEST_F(AudioClipTest, DecodesWavFlacAndOggToStereoAtTheDeviceRate) {
  struct Case {
    const char* file;
    int format;
    float tolerance;  // lossy formats come back close, not equal
  };
  const Case cases[] = {
      {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.01f},
      {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0.01f},
      {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.1f},
  };
  // Written at 44100, so every format goes through rate conversion as well as decoding.
  const auto mono = Sine(44100, 0.5f, 440.0f, 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path path = dir.Path() / c.file;
    ASSERT_TRUE(WriteMono(path, c.format, 44100, mono));
    const auto clip = audio->LoadClip(path);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->SampleRate(), kRate);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.002f);
    const auto& s = clip->Samples();
    // 440 Hz at 48 kHz: the sample 1/4 period after frame 4800 is on the crest of the wave.
    const std::size_t frame = 4800 + 48000 / 440 / 4;
    // The integer divisions give 48000 / 440 = 109 and 109 / 4 = 27, so the frame is 4827. The
    // first 4800 frames last 0.1 s, exactly 44 periods, which leaves 27 frames of a period about
    // 109 long: close to the crest, so the expected value is nearly 0.5.
    const float expected = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f *
                                           static_cast<float>(frame) / kRate);
    // Samples are interleaved left then right, so a frame's left value is at twice its number.
    EXPECT_NEAR(s[frame * 2], expected, c.tolerance);
    EXPECT_FLOAT_EQ(s[frame * 2], s[frame * 2 + 1]);  // mono goes to both sides
    // The single sample above says little about the rest; the peak over the whole clip shows a
    // wrong level or an overshoot anywhere else.
    EXPECT_NEAR(Peak(s, 0, s.size()), 0.5f, c.tolerance);
  }
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, ""), 0);
}

// Covers a file that opens but holds no sound and one that does not exist. Both give an empty clip
// rather than null, so a caller can set and play it without a test of its own.
TEST_F(AudioClipTest, AFileThatFailsIsLoggedByNameAndPlaysAsSilence) {
  const fs::path garbage = dir.Path() / "garbage.ogg";
  std::ofstream(garbage) << "this is not a sound file at all";
  const fs::path missing = dir.Path() / "missing.wav";
  device->StartCapture();
  for (const fs::path& path : {garbage, missing}) {
    const auto clip = audio->LoadClip(path);
    EXPECT_TRUE(clip->IsEmpty());
    auto& src = Source(path.stem().string());
    src.SetClip(clip);
    src.Play();
    src.PlayOneShot(clip);
    Run(0.1f);
    EXPECT_FALSE(src.IsPlaying());
  }
  // One error per file although each clip is played in two ways: the load reports the failure and
  // playing adds nothing.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "\"garbage\""), 1);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "\"missing\""), 1);
  EXPECT_EQ(Peak(device->Captured(), 0, device->Captured().size()), 0.0f);
}

TEST(Resampler, KeepsASineAndItsLengthAcrossRates) {
  struct Case {
    int from;
    int to;
  };
  for (const Case c : {Case{44100, 48000}, Case{22050, 48000}, Case{96000, 48000}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    const auto mono = Sine(c.from, 1.0f, 220.0f, 0.8f);
    std::vector<float> stereo;
    // The right side is the left one negated, so swapped or mixed channels would show as an error.
    for (float v : mono) stereo.insert(stereo.end(), {v, -v});
    const auto out = engine::ResampleStereo(stereo, c.from, c.to);
    // One second of input must give exactly one second of output: 48000 frames, or 96000 values
    // for the two sides.
    ASSERT_EQ(out.size(), static_cast<std::size_t>(c.to) * 2);
    float worst = 0.0f;
    // The first and last 100 frames are left out, because the signal starts and stops abruptly
    // there and a resampler cannot follow the ideal sine.
    for (std::size_t i = 100; i + 100 < out.size() / 2; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(c.to);
      const float want = 0.8f * std::sin(2.0f * std::numbers::pi_v<float> * 220.0f * t);
      // The right side should equal -want, so adding want leaves its error.
      worst = std::max({worst, std::fabs(out[i * 2] - want), std::fabs(out[i * 2 + 1] + want)});
    }
    EXPECT_LT(worst, 1e-3f);
  }
}

// The headless runner's device only times its sound: a file is read for its length, which is
// the decoded clip's to the frame (also through the rate conversion), nothing is decoded, and a
// source ends exactly when the decoded clip would have.
TEST_F(AudioClipTest, HeadlessClipsAreTimedFromTheHeaderToTheFrameAndEndOnTime) {
  engine::Engine headless;
  headless.Log().SetEcho(false);
  auto& timed = headless.AddSystem<engine::AudioSystem>(
      headless, std::make_unique<engine::NullAudioDevice>());
  // The length is no round number on purpose of the check: 0.73 s is 32193 frames at 44100, which
  // correspond to 35040 at 48000.
  const auto mono = Sine(44100, 0.73f, 440.0f, 0.5f);
  const fs::path path = dir.Path() / "tone.ogg";
  ASSERT_TRUE(WriteMono(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, mono));
  const auto decoded = audio->LoadClip(path);
  // Whole-file loading and track opening must agree here: no samples, no stream, and the same
  // frame count as the clip the fixture's device decoded.
  for (const auto& clip : {timed.LoadClip(path), timed.OpenTrack(path)}) {
    EXPECT_TRUE(clip->Samples().empty()) << "the headless device decoded a file";
    EXPECT_EQ(clip->Streamed(), nullptr);
    EXPECT_EQ(clip->Frames(), decoded->Frames());
  }
  auto& source = headless.CreateObject("Beat").AddComponent<engine::AudioSource>();
  source.SetClip(timed.LoadClip(path));
  source.Play();
  const double started = headless.GetTime().timeExact;
  while (source.IsPlaying()) headless.Step(0.001f);
  const auto& journal = timed.HeadlessDevice()->Journal();
  ASSERT_EQ(journal.back().kind, engine::AudioEventKind::End);
  // The end is noticed only at a step, so it can come up to one 0.001 s step late; the extra
  // 0.0001 leaves room for rounding.
  EXPECT_NEAR(headless.GetTime().timeExact - started, decoded->Length(), 0.0011);
  EXPECT_TRUE(timed.HeadlessDevice()->Captured().empty());
}
