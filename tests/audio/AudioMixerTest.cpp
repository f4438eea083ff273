// The mix itself: sources add up exactly while quiet and never leave [-1, 1] when loud.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"

namespace {
constexpr int kRate = 48000;

std::shared_ptr<const engine::AudioClip> Sine(float hz, float amplitude, float seconds) {
  std::vector<float> mono(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    mono[i] =
        amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate);
  }
  return engine::AudioClip::FromSamples("sine", mono, 1, kRate, kRate);
}

double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  return ab / std::sqrt(aa * bb);
}

struct Voices {
  engine::AudioMixer mixer{kRate};
  std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
  }
  void Play(std::shared_ptr<const engine::AudioClip> clip, float volume = 1.0f) {
    const auto id = mixer.AddVoice();
    mixer.SetClip(id, std::move(clip));
    mixer.SetVolume(id, volume);
    mixer.Play(id);
  }
};
}  // namespace

TEST(AudioMixer, QuietSourcesSumExactly) {
  Voices v;
  const auto a = Sine(220.0f, 0.3f, 1.0f);
  const auto b = Sine(330.0f, 0.4f, 1.0f);
  v.Play(a);
  v.Play(b, 0.5f);
  const auto out = v.Render(4800);
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_FLOAT_EQ(out[i], a->Samples()[i] + 0.5f * b->Samples()[i]) << i;
  }
}

TEST(AudioMixer, LoudSumsAreLimitedWithoutClippingAndRecover) {
  Voices v;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  for (int i = 0; i < 6; ++i) clips.push_back(Sine(200.0f + 50.0f * i, 0.9f, 0.5f));
  for (const auto& c : clips) v.Play(c);
  const auto loud = v.Render(kRate / 2);
  // Past the first 20 ms, the output must keep the shape of the sum: hard clipping the same sum
  // (peaking near 5) flattens every crest and loses much of that likeness.
  std::vector<float> sum, out, clipped;
  float peak = 0.0f;
  for (std::size_t i = 0; i < loud.size(); i += 2) {
    peak = std::max(peak, std::fabs(loud[i]));
    if (i < 1920) continue;
    float s = 0.0f;
    for (const auto& c : clips) s += c->Samples()[i];
    sum.push_back(s);
    out.push_back(loud[i]);
    clipped.push_back(std::clamp(s, -1.0f, 1.0f));
  }
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.8f);  // limited, not just turned down
  const double limitedLikeness = Correlation(out, sum);
  EXPECT_GT(limitedLikeness, 0.95);
  EXPECT_LT(Correlation(clipped, sum), limitedLikeness - 0.05);  // the check can tell

  // Once the loud voices are over, the gain comes back and a quiet voice sounds as it is.
  v.Render(kRate);
  v.Play(Sine(440.0f, 0.5f, 1.0f));
  const auto after = v.Render(4800);
  float quietPeak = 0.0f;
  for (float s : after) quietPeak = std::max(quietPeak, std::fabs(s));
  EXPECT_NEAR(quietPeak, 0.5f, 0.005f);
}

TEST(AudioMixer, CountsRenderedFramesAndRendersSilenceWithNothingPlaying) {
  Voices v;
  const auto out = v.Render(512);
  for (float s : out) EXPECT_EQ(s, 0.0f);
  v.Render(100);
  EXPECT_EQ(v.mixer.FramesRendered(), 612);
}

TEST(AudioMixer, QueriesSeeACommandAtOnceAndTheRenderedPositionOnceTheDeviceTookIt) {
  Voices v;
  const auto id = v.mixer.AddVoice();
  v.mixer.SetClip(id, Sine(220.0f, 0.3f, 1.0f));
  using State = engine::VoiceState;
  struct Step {
    const char* what;
    void (*command)(engine::AudioMixer&, engine::AudioMixer::VoiceId);
    State state;
    std::int64_t atOnce;  // before the device pulls again
    std::int64_t after;   // after one 512-frame buffer
  };
  const Step steps[] = {
      {"play", [](auto& m, auto i) { m.Play(i); }, State::Playing, 0, 512},
      {"pause", [](auto& m, auto i) { m.Pause(i); }, State::Paused, 512, 512},
      {"seek", [](auto& m, auto i) { m.Seek(i, 1000); }, State::Paused, 1000, 1000},
      {"resume", [](auto& m, auto i) { m.UnPause(i); }, State::Playing, 1000, 1512},
      {"stop", [](auto& m, auto i) { m.Stop(i); }, State::Stopped, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.command(v.mixer, id);
    const engine::AudioMixer::Status now = v.mixer.GetStatus(id);
    EXPECT_EQ(now.state, step.state);
    EXPECT_EQ(now.frame, step.atOnce);
    if (step.state == State::Playing) {
      EXPECT_EQ(now.startFrame, v.mixer.FramesRendered() - step.atOnce);
    }
    v.Render(512);
    EXPECT_EQ(v.mixer.GetStatus(id).state, step.state);
    EXPECT_EQ(v.mixer.GetStatus(id).frame, step.after);
  }
}

// The device stops pulling: commands go on piling up past what the queue holds.
TEST(AudioMixer, AFullQueueNeverBlocksOrLosesACommandAndSendsTheLatestWordsTogether) {
  Voices v;
  const auto a = v.mixer.AddVoice();
  const auto b = v.mixer.AddVoice();
  v.mixer.SetClip(a, engine::AudioClip::FromSamples("a", std::vector<float>(kRate * 2, 0.25f), 2,
                                                    kRate, kRate));
  v.mixer.SetClip(b, engine::AudioClip::FromSamples("b", std::vector<float>(kRate * 2, 0.125f), 2,
                                                    kRate, kRate));
  for (std::size_t i = 0; i < engine::AudioMixer::kQueuedCommands + 100; ++i) {
    v.mixer.SetVolume(a, i % 2 == 0 ? 0.0f : 1.0f);
  }
  EXPECT_TRUE(v.mixer.Backlogged());
  EXPECT_EQ(v.mixer.TakeNewBacklogs(), 1);
  v.mixer.SetVolume(a, 0.5f);
  v.mixer.Play(b);
  v.mixer.Pause(b);
  const std::vector<engine::AudioMixer::VoiceId> both{a, b};
  v.mixer.PlayTogether(both, 0);
  EXPECT_EQ(v.mixer.GetStatus(a).state, engine::VoiceState::Playing) << "the game's view at once";
  EXPECT_EQ(v.mixer.GetStatus(b).state, engine::VoiceState::Playing);

  // The device pulls again: it takes what was queued, the held-back words follow with the next
  // command or collection, and both voices start on the same frame at the latest volume.
  EXPECT_EQ(v.Render(512), std::vector<float>(1024, 0.0f));
  std::vector<engine::AudioMixer::VoiceId> ended;
  v.mixer.CollectEnded(ended);
  EXPECT_FALSE(v.mixer.Backlogged());
  EXPECT_EQ(v.Render(512), std::vector<float>(1024, 0.25f * 0.5f + 0.125f));
  EXPECT_EQ(v.mixer.GetStatus(a).startFrame, 512);
  EXPECT_EQ(v.mixer.GetStatus(b).startFrame, 512);
  EXPECT_EQ(v.mixer.TakeNewBacklogs(), 0);
}
