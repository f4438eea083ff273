// The sound card's callback against the game thread: Render allocates, frees and locks nothing
// whatever the game does to the voices, and commands sent from the game thread while another
// thread renders land whole and in order, with queries that agree with them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "HeldDecoder.h"
#include "RenderGuard.h"
#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/TrackStream.h"

namespace {

using engine::AudioMixer;
using State = engine::VoiceState;

constexpr int kRate = 48000;
constexpr int kBuffer = 512;

std::shared_ptr<const engine::AudioClip> Constant(float seconds, float value) {
  const std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * 2, value);
  return engine::AudioClip::FromSamples("tone", samples, 2, kRate, kRate);
}

std::shared_ptr<const engine::AudioClip> Streamed(const std::shared_ptr<DecoderGate>& gate) {
  return engine::AudioClip::Stream("song", std::make_unique<HeldDecoder>(gate, 400000, kRate),
                                   kRate);
}

bool WaitReady(const engine::TrackStream& stream) {
  for (int i = 0; i < 5000 && !stream.Ready(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return stream.Ready();
}

void ExpectNothingSeen(const RenderGuard::Counts& seen, const char* what) {
  EXPECT_EQ(seen.allocations, 0) << what;
  EXPECT_EQ(seen.frees, 0) << what;
  EXPECT_EQ(seen.locks, 0) << what;
}

TEST(MixerRealtime, TheGuardSeesAllocationsFreesAndLocks) {
  std::mutex mutex;
  RenderGuard guard;
  int* volatile owned = new int(1);  // volatile: the pair may not be optimised away
  delete owned;
  { const std::lock_guard lock(mutex); }
  const RenderGuard::Counts seen = guard.Seen();
  EXPECT_EQ(seen.allocations, 1);
  EXPECT_EQ(seen.frees, 1);
  if (RenderGuard::kCountsLocks) {
    EXPECT_EQ(seen.locks, 1);
  }
}

// Every path of the callback, one buffer at a time: voices starting, ending, looping, moving
// together, one-shots finishing, clips let go of by the game, a stream sought while it plays.
TEST(MixerRealtime, RenderAllocatesFreesAndLocksNothingOnAnyPath) {
  AudioMixer mixer(kRate);
  std::vector<float> out(kBuffer * 2);
  const auto render = [&](const char* what) {
    RenderGuard guard;
    mixer.Render(out.data(), kBuffer);
    mixer.Advance(kBuffer);
    ExpectNothingSeen(guard.Seen(), what);
  };
  const auto gate = std::make_shared<DecoderGate>();
  const ReleaseAtEnd release{gate};
  const auto song = Streamed(gate);
  const AudioMixer::VoiceId music = mixer.AddVoice();
  const AudioMixer::VoiceId sfx = mixer.AddVoice();
  const AudioMixer::VoiceId track = mixer.AddVoice();
  mixer.SetClip(music, Constant(0.5f, 0.1f));
  mixer.SetLoop(music, true);
  mixer.SetClip(sfx, Constant(0.03f, 0.2f));  // ends within the second buffer
  ASSERT_TRUE(mixer.SetClip(track, song));
  ASSERT_TRUE(WaitReady(*song->Streamed()));
  render("set up");

  const std::vector<AudioMixer::VoiceId> all{music, sfx, track};
  mixer.PlayTogether(all, 0);
  mixer.PlayOneShot(music, Constant(0.01f, 0.3f), 1.0f);
  render("voices starting together");
  render("a one-shot and a voice running out");
  std::vector<AudioMixer::VoiceId> ended;
  mixer.CollectEnded(ended);
  EXPECT_EQ(ended, std::vector<AudioMixer::VoiceId>{sfx});

  mixer.SetClip(music, Constant(0.01f, 0.1f));  // the looping clip's last reference goes
  mixer.Play(music);
  mixer.Seek(track, 100000);  // a stream sought while it plays
  mixer.SetVolume(track, 0.5f);
  render("a new clip looping round and a seek");
  mixer.Pause(track);
  mixer.Stop(music);
  mixer.RemoveVoice(sfx);
  render("pause, stop, remove");
  mixer.CollectEnded(ended);
}

// Renders on a thread of its own like the sound card, checking every sample, under a guard.
class DeviceThread {
 public:
  explicit DeviceThread(AudioMixer& mixer) : mixer_(mixer), thread_([this] { Run(); }) {}
  ~DeviceThread() { Join(); }

  void Join() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
  }
  // Waits until `buffers` more buffers were rendered (false after five seconds).
  bool WaitBuffers(int buffers) const {
    const std::int64_t target = mixer_.FramesRendered() + std::int64_t{buffers} * kBuffer;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer_.FramesRendered() < target) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::yield();
    }
    return true;
  }

  RenderGuard::Counts seen;  // after Join
  int badSamples = 0;
  int buffers = 0;

 private:
  void Run() {
    std::vector<float> out(kBuffer * 2);
    RenderGuard guard;
    while (!stop_.load()) {
      mixer_.Render(out.data(), kBuffer);
      for (const float s : out) {
        if (!std::isfinite(s) || std::fabs(s) > 1.0f) ++badSamples;
      }
      ++buffers;
    }
    seen = guard.Seen();
  }

  AudioMixer& mixer_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The game thread hammers a handful of voices with every command, seeded, while the device
// thread renders as fast as it can; what the game reads back must agree with what it asked.
TEST(MixerRealtime, CommandsWhileAnotherThreadRendersLandWholeAndNeverStallIt) {
  AudioMixer mixer(kRate);
  const auto gate = std::make_shared<DecoderGate>();
  const ReleaseAtEnd release{gate};
  const auto song = Streamed(gate);
  std::vector<AudioMixer::VoiceId> voices;
  for (int i = 0; i < 6; ++i) voices.push_back(mixer.AddVoice());
  const AudioMixer::VoiceId track = voices[0];
  ASSERT_TRUE(mixer.SetClip(track, song));
  const std::vector<std::shared_ptr<const engine::AudioClip>> kept{
      Constant(2.0f, 0.1f), Constant(0.5f, 0.05f), Constant(0.02f, 0.2f)};
  std::mt19937 random(20240611);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto wait = [&](DeviceThread& device) { ASSERT_TRUE(device.WaitBuffers(2)); };

  DeviceThread device(mixer);
  std::vector<AudioMixer::VoiceId> ended;
  for (int step = 0; step < 10000; ++step) {
    const AudioMixer::VoiceId v = voices[static_cast<std::size_t>(pick(6))];
    const bool onTrack = v == track;
    SCOPED_TRACE("step " + std::to_string(step));
    switch (pick(12)) {
      case 0:  // a clip the game keeps, or a new one whose last reference is the mixer's
        if (onTrack) break;
        if (pick(2) == 0) {
          mixer.SetClip(v, kept[static_cast<std::size_t>(pick(3))]);
        } else {
          mixer.SetClip(v, Constant(0.05f * static_cast<float>(1 + pick(4)), 0.1f));
          EXPECT_EQ(mixer.GetStatus(v).state, State::Stopped);
        }
        break;
      case 1:
        mixer.Play(v);
        break;
      case 2:
        if (mixer.Pause(v)) {
          EXPECT_EQ(mixer.GetStatus(v).state, State::Paused);
          // The render side holds it where it applied the pause (unless it had run out just
          // before), and posts just that.
          wait(device);
          const AudioMixer::Status held = mixer.GetStatus(v);
          wait(device);
          EXPECT_NE(held.state, State::Playing);
          EXPECT_EQ(mixer.GetStatus(v).frame, held.frame);
        }
        break;
      case 3:
        mixer.UnPause(v);
        break;
      case 4: {
        mixer.Stop(v);
        const AudioMixer::Status now = mixer.GetStatus(v);
        EXPECT_EQ(now.state, State::Stopped);
        EXPECT_EQ(now.frame, 0);
        break;
      }
      case 5: {
        const bool paused = mixer.Pause(v) || mixer.GetStatus(v).state == State::Paused;
        const std::int64_t to = pick(40000);
        mixer.Seek(v, to);
        if (paused && mixer.GetStatus(v).state == State::Paused) {
          const std::int64_t at = mixer.GetStatus(v).frame;
          EXPECT_LE(at, to);  // clamped to a shorter clip
          wait(device);
          EXPECT_EQ(mixer.GetStatus(v).frame, at) << "a paused voice moved";
        }
        break;
      }
      case 6: {
        // Two long voices started together start on one mix frame.
        const AudioMixer::VoiceId a = voices[1];
        const AudioMixer::VoiceId b = voices[2];
        mixer.SetClip(a, kept[0]);
        mixer.SetClip(b, kept[0]);
        mixer.SetLoop(a, false);
        mixer.SetLoop(b, false);
        const std::vector<AudioMixer::VoiceId> pair{a, b};
        mixer.PlayTogether(pair, pick(1000));
        EXPECT_EQ(mixer.GetStatus(a).state, State::Playing);
        wait(device);
        EXPECT_EQ(mixer.GetStatus(a).startFrame, mixer.GetStatus(b).startFrame);
        break;
      }
      case 7:
        mixer.PlayOneShot(v, Constant(0.01f, 0.3f), 0.5f);
        break;
      case 8:
        mixer.SetVolume(v, static_cast<float>(pick(5)) / 4.0f);
        mixer.SetMute(v, pick(4) == 0);
        mixer.SetLoop(v, pick(3) == 0);
        break;
      case 9:
        if (onTrack) mixer.Cue(song, pick(300000));
        break;
      case 10:
        if (!onTrack) {
          mixer.RemoveVoice(v);
          const AudioMixer::VoiceId again = mixer.AddVoice();
          ASSERT_EQ(again, v) << "the freed slot is the first one free";
        }
        break;
      default:
        ended.clear();
        mixer.CollectEnded(ended);
        break;
    }
  }
  device.Join();
  EXPECT_GT(device.buffers, 100);
  EXPECT_EQ(device.badSamples, 0);
  ExpectNothingSeen(device.seen, "the device thread");

  // This thread is the device now. Whatever the voices went through, they obey exactly.
  for (const AudioMixer::VoiceId v : voices) mixer.Stop(v);
  mixer.SetClip(voices[1], Constant(1.0f, 0.25f));
  mixer.SetClip(voices[2], Constant(1.0f, 0.125f));
  mixer.SetVolume(voices[1], 0.5f);
  mixer.SetVolume(voices[2], 1.0f);
  mixer.SetMute(voices[1], false);
  mixer.SetMute(voices[2], false);
  mixer.SetVolume(track, 1.0f);
  mixer.SetMute(track, false);
  mixer.SetLoop(track, false);
  std::vector<float> out(kBuffer * 2);
  for (int i = 0; i < kRate / kBuffer; ++i) mixer.Render(out.data(), kBuffer);  // limiter at rest
  const std::vector<AudioMixer::VoiceId> pair{voices[1], voices[2]};
  mixer.PlayTogether(pair, 0);
  mixer.Render(out.data(), kBuffer);
  EXPECT_EQ(out, std::vector<float>(out.size(), out[0])) << "both from the buffer's first frame";
  EXPECT_NEAR(out[0], 0.25f, 1e-4f);
  mixer.Stop(voices[1]);
  mixer.Stop(voices[2]);
  mixer.Seek(track, 200000);
  ASSERT_TRUE(WaitReady(*song->Streamed()));
  mixer.Play(track);
  mixer.Render(out.data(), kBuffer);
  for (int f = 0; f < kBuffer; ++f) {
    ASSERT_NEAR(out[f * 2], HeldDecoder::Value(200000 + f), 1e-4f) << "frame " << f;
  }
}

}  // namespace
