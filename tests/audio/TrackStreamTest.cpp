// Song tracks and music streamed while they play: every frame in its place from the start, across
// seeks, to the end and round a loop, also through the rate conversion; a decoder that stalls
// gives silence, never stale samples, and is counted and logged.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "AudioFixture.h"
#include "HeldDecoder.h"
#include "audio/AudioMixer.h"
#include "audio/Resampler.h"
#include "audio/TrackStream.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;
constexpr int kBlockFrames = engine::TrackStream::kBlockFrames;

bool WaitReady(const engine::TrackStream& stream) {
  for (int i = 0; i < 5000 && !stream.Ready(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return stream.Ready();
}

// What the whole file sounds like at the device rate, decoded at once.
std::vector<float> Reference(std::int64_t frames, int rate) {
  std::vector<float> stereo;
  for (std::int64_t f = 0; f < frames; ++f) {
    stereo.insert(stereo.end(), {HeldDecoder::Value(f), -HeldDecoder::Value(f)});
  }
  return engine::ResampleStereo(stereo, rate, kRate);
}

// The mixer pulled by the test thread, standing in for the device's.
struct Pull {
  engine::AudioMixer mixer{kRate};
  std::vector<float> Render(int buffers) {
    std::vector<float> out(static_cast<std::size_t>(buffers) * kBuffer * 2);
    for (int b = 0; b < buffers; ++b) mixer.Render(out.data() + b * kBuffer * 2, kBuffer);
    return out;
  }
};

// Frames of `out` against the reference from `from`; past its end, silence.
void ExpectFrames(const std::vector<float>& out, const std::vector<float>& reference,
                  std::int64_t from) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>(from) * 2 + i;
    const float want = at < reference.size() ? reference[at] : 0.0f;
    ASSERT_FLOAT_EQ(out[i], want) << "frame " << from + static_cast<std::int64_t>(i / 2);
  }
}

TEST(TrackStreamTest, PlaysEveryFrameInPlaceFromTheStartAcrossSeeksAndToTheEnd) {
  for (const int fileRate : {kRate, 44100}) {
    SCOPED_TRACE("file at " + std::to_string(fileRate) + " Hz");
    constexpr std::int64_t kFileFrames = 200000;
    const std::vector<float> reference = Reference(kFileFrames, fileRate);
    Pull pull;
    const auto gate = std::make_shared<DecoderGate>();
    const auto clip = engine::AudioClip::Stream(
        "song", std::make_unique<HeldDecoder>(gate, kFileFrames, fileRate), kRate);
    ASSERT_EQ(clip->Frames(), static_cast<std::int64_t>(reference.size() / 2));
    const engine::TrackStream& stream = *clip->Streamed();
    const auto voice = pull.mixer.AddVoice();
    ASSERT_TRUE(pull.mixer.SetClip(voice, clip));
    ASSERT_TRUE(WaitReady(stream));
    pull.mixer.Play(voice);
    ExpectFrames(pull.Render(30), reference, 0);
    // The ring full again, so that a seek must make room in it.
    const double ringEnd = 30 * kBuffer + engine::TrackStream::kBlocks * kBlockFrames - 1;
    ASSERT_TRUE(gate->WaitUntilRead(static_cast<std::int64_t>(ringEnd * fileRate / kRate) - 4));

    const std::int64_t later = 150001;  // beyond what the ring holds
    const std::int64_t back = 777;
    for (const std::int64_t seek : {later, back}) {
      pull.mixer.Seek(voice, seek);
      ASSERT_TRUE(WaitReady(stream));
      ExpectFrames(pull.Render(8), reference, seek);
    }
    const std::int64_t nearEnd = clip->Frames() - 1000;
    pull.mixer.Seek(voice, nearEnd);
    ASSERT_TRUE(WaitReady(stream));
    ExpectFrames(pull.Render(4), reference, nearEnd);
    std::vector<engine::AudioMixer::VoiceId> ended;
    pull.mixer.CollectEnded(ended);
    EXPECT_EQ(ended, std::vector<engine::AudioMixer::VoiceId>{voice});
    EXPECT_EQ(stream.Underruns(), 0);
  }
}

TEST(TrackStreamTest, ALoopingVoiceWrapsSampleExactWithNoGapAndEndsOnceTheLoopIsOff) {
  for (const int fileRate : {kRate, 44100}) {
    SCOPED_TRACE("file at " + std::to_string(fileRate) + " Hz");
    constexpr std::int64_t kFileFrames = 5000;  // a partial last block; passes fit in the ring
    const std::vector<float> once = Reference(kFileFrames, fileRate);
    const auto length = static_cast<std::int64_t>(once.size() / 2);
    // What a decoded looping clip plays: the last frame, then the first.
    std::vector<float> looped;
    for (int pass = 0; pass < 4; ++pass) looped.insert(looped.end(), once.begin(), once.end());
    Pull pull;
    const auto gate = std::make_shared<DecoderGate>();
    const auto clip = engine::AudioClip::Stream(
        "menu", std::make_unique<HeldDecoder>(gate, kFileFrames, fileRate), kRate);
    const auto voice = pull.mixer.AddVoice();
    pull.mixer.SetLoop(voice, true);
    ASSERT_TRUE(pull.mixer.SetClip(voice, clip));
    // Three wraps decoded: the ring holds more than the buffers below play.
    ASSERT_TRUE(gate->WaitUntilSought(3));
    pull.mixer.Play(voice);
    constexpr int kBuffers = 24;  // two and a bit passes
    ExpectFrames(pull.Render(kBuffers), looped, 0);
    EXPECT_EQ(clip->Streamed()->Underruns(), 0);
    EXPECT_FALSE(clip->Streamed()->ReadFailed());

    // Loop off mid-pass: the voice ends at the clip's end, and plays again from its start.
    pull.mixer.SetLoop(voice, false);
    const std::int64_t played = kBuffers * kBuffer;
    const int toEnd = static_cast<int>((length - played % length + kBuffer - 1) / kBuffer);
    ExpectFrames(pull.Render(toEnd), once, played % length);
    std::vector<engine::AudioMixer::VoiceId> ended;
    pull.mixer.CollectEnded(ended);
    EXPECT_EQ(ended, std::vector<engine::AudioMixer::VoiceId>{voice});
    pull.mixer.Play(voice);
    ASSERT_TRUE(WaitReady(*clip->Streamed()));
    ExpectFrames(pull.Render(4), once, 0);
  }
}

TEST(TrackStreamTest, ASeekTheDecoderHasNotReachedPlaysSilenceThenTheFramesInPlace) {
  Pull pull;
  const auto gate = std::make_shared<DecoderGate>();
  const auto clip =
      engine::AudioClip::Stream("song", std::make_unique<HeldDecoder>(gate, 400000, kRate), kRate);
  const ReleaseAtEnd release{gate};
  const auto voice = pull.mixer.AddVoice();
  pull.mixer.SetClip(voice, clip);
  ASSERT_TRUE(WaitReady(*clip->Streamed()));
  pull.mixer.Play(voice);
  pull.Render(4);
  gate->HoldAt(0);  // the ring is full from frame 2048; the decoder may read nothing more
  pull.mixer.Seek(voice, 20000);  // inside the ring, but decoded before the seek
  const std::vector<float> held = pull.Render(8);
  EXPECT_EQ(held, std::vector<float>(held.size(), 0.0f));
  EXPECT_EQ(clip->Streamed()->Underruns(), 1);
  EXPECT_EQ(clip->Streamed()->UnderrunFrames(), 8 * kBuffer);
  gate->Release();
  ASSERT_TRUE(WaitReady(*clip->Streamed()));
  const std::vector<float> back = pull.Render(8);
  const std::vector<float> after(back.begin() + engine::TrackStream::kFadeInFrames * 2, back.end());
  ExpectFrames(after, Reference(40000, kRate),
               20000 + 8 * kBuffer + engine::TrackStream::kFadeInFrames);
}

class StalledTrackTest : public AudioFixture {};

TEST_F(StalledTrackTest, AStalledDecoderGivesSilenceIsCountedAndLoggedAndFadesBackIn) {
  constexpr std::int64_t kDecoded = 16 * engine::TrackStream::kBlockFrames;
  const auto gate = std::make_shared<DecoderGate>();
  gate->HoldAt(kDecoded + 100);  // inside the block after the ones that count as ready
  const auto clip =
      engine::AudioClip::Stream("beat", std::make_unique<HeldDecoder>(gate, 400000, kRate), kRate);
  const ReleaseAtEnd release{gate};
  engine::AudioSource& source = Source("Beat");
  source.SetClip(clip);
  ASSERT_TRUE(WaitReady(*clip->Streamed()));
  device->StartCapture();
  source.Play();
  Run(0.4f);  // 19200 frames: the decoder is 2816 short
  const std::vector<float> stalled = device->Captured();
  const std::vector<float> reference = Reference(kDecoded, kRate);
  ASSERT_EQ(stalled.size(), 19200u * 2);
  ExpectFrames(stalled, reference, 0);  // the decoded frames, then exact silence
  EXPECT_EQ(clip->Streamed()->Underruns(), 1);
  EXPECT_EQ(clip->Streamed()->UnderrunFrames(), 19200 - kDecoded);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning,
                                                 "\"beat\" was not decoded in time"),
            1);

  gate->Release();
  ASSERT_TRUE(gate->WaitUntilRead(19200 + 4800 + engine::TrackStream::kBlockFrames));
  device->ClearCaptured();
  Run(0.1f);
  const std::vector<float>& back = device->Captured();
  const std::vector<float> full = Reference(19200 + 4800, kRate);
  // The sound comes back from silence over a short ramp, not at full level at once.
  EXPECT_LT(back[0], 0.02f * full[19200 * 2]);
  EXPECT_GT(back[0], 0.0f);
  for (int i = 1; i < engine::TrackStream::kFadeInFrames; ++i) {
    ASSERT_GT(back[i * 2], back[(i - 1) * 2] - 1e-6f) << "frame " << i << " of the fade";
  }
  const std::vector<float> after(back.begin() + engine::TrackStream::kFadeInFrames * 2, back.end());
  ExpectFrames(after, full, 19200 + engine::TrackStream::kFadeInFrames);
  EXPECT_EQ(clip->Streamed()->Underruns(), 1);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "not decoded in time"),
            1);
}

TEST_F(StalledTrackTest, AStreamPlaysOnOneSourceAtATime) {
  const auto clip = engine::AudioClip::Stream(
      "beat", std::make_unique<HeldDecoder>(std::make_shared<DecoderGate>(), 48000, kRate), kRate);
  engine::AudioSource& first = Source("Beat");
  engine::AudioSource& second = Source("Copy");
  first.SetClip(clip);
  second.SetClip(clip);
  EXPECT_EQ(second.Clip(), nullptr);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning,
                                                 "another source plays that stream"),
            1);
  first.SetClip(nullptr);
  second.SetClip(clip);
  EXPECT_EQ(second.Clip(), clip);
}

}  // namespace
