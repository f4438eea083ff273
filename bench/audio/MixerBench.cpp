// The device callback's cost: one 512-frame buffer (10.7 ms of sound at 48 kHz) with a match's
// worth of voices (two song tracks plus one-shots) and with many voices; the same with a frame's
// commands arriving before each buffer, and with the game thread sending a frame's commands per
// buffer from a thread of its own (the worst buffer is what the player would hear as a glitch); the
// same with the two song tracks streamed; the headless device's step, which only moves the
// voices on; and getting a song track ready in each of the three ways.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "audio/TrackDecoder.h"
#include "audio/TrackStream.h"
#include "core/Logger.h"

namespace {
constexpr int kRate = 48000;
constexpr int kBuffer = 512;

// The device's buffer, half a page away from where any clip's samples start (a large clip is
// page-aligned, 16 bytes in): a buffer that happened to share their offset in the page would make
// every case pay for the processor's 4 KiB store-to-load aliasing, as the heap layout chose.
class MixBuffer {
 public:
  MixBuffer() : storage_(kBuffer * 2 + 2048) {
    const auto at = reinterpret_cast<std::uintptr_t>(storage_.data());
    const std::uintptr_t shift = (2048 + 16 - at % 4096 + 4096) % 4096;
    data_ = storage_.data() + shift / sizeof(float);
  }
  float* data() { return data_; }

 private:
  std::vector<float> storage_;
  float* data_ = nullptr;
};

void BM_RenderBuffer(benchmark::State& state) {
  engine::AudioMixer mixer(kRate);
  std::vector<float> samples(static_cast<std::size_t>(kRate) * 2 * 4);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.4f * std::sin(static_cast<float>(i) * 0.01f);
  }
  const auto clip = engine::AudioClip::FromSamples("tone", samples, 2, kRate, kRate);
  const auto voices = state.range(0);
  for (std::int64_t v = 0; v < voices; ++v) {
    const auto id = mixer.AddVoice();
    mixer.SetClip(id, clip);
    mixer.SetLoop(id, true);
    mixer.Play(id);
  }
  MixBuffer out;
  for (auto _ : state) {
    mixer.Render(out.data(), kBuffer);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kBuffer);
}
BENCHMARK(BM_RenderBuffer)->Arg(4)->Arg(32);

// A match as the mixer sees it: the beat and voice tracks and the muted menu music, looping, and
// a source that plays the miss sound.
struct MatchVoices {
  explicit MatchVoices(engine::AudioMixer& mixer) : mixer(mixer) {
    std::vector<float> samples(static_cast<std::size_t>(kRate) * 2 * 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.01f);
    }
    const auto song = engine::AudioClip::FromSamples("song", samples, 2, kRate, kRate);
    miss = engine::AudioClip::FromSamples(
        "miss", std::vector<float>(static_cast<std::size_t>(kRate) * 2 / 4, 0.1f), 2, kRate, kRate);
    for (const auto id : {beat, voice, music}) {
      mixer.SetClip(id, song);
      mixer.SetLoop(id, true);
      mixer.Play(id);
    }
    mixer.SetMute(music, true);
  }
  // What one frame of a match may send: a hit unmutes the voice track, a miss plays the miss
  // sound and mutes it, the volume setting moves; then the frame's end collects ended voices.
  void Commands(int frame) {
    mixer.SetMute(voice, frame % 2 == 0);
    mixer.SetVolume(music, static_cast<float>(frame % 10) / 10.0f);
    if (frame % 8 == 0) mixer.PlayOneShot(sfx, miss, 1.0f);
    (void)mixer.GetStatus(beat);
    ended.clear();
    mixer.CollectEnded(ended);
  }

  engine::AudioMixer& mixer;
  std::shared_ptr<const engine::AudioClip> miss;
  engine::AudioMixer::VoiceId beat = mixer.AddVoice();
  engine::AudioMixer::VoiceId voice = mixer.AddVoice();
  engine::AudioMixer::VoiceId music = mixer.AddVoice();
  engine::AudioMixer::VoiceId sfx = mixer.AddVoice();
  std::vector<engine::AudioMixer::VoiceId> ended;
};

void BM_RenderWithCommands(benchmark::State& state) {
  engine::AudioMixer mixer(kRate);
  MatchVoices match(mixer);
  MixBuffer out;
  int frame = 0;
  for (auto _ : state) {
    match.Commands(frame++);
    mixer.Render(out.data(), kBuffer);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kBuffer);
}
BENCHMARK(BM_RenderWithCommands);

void BM_RenderWhileTheGameCommands(benchmark::State& state) {
  engine::AudioMixer mixer(kRate);
  MatchVoices match(mixer);
  std::atomic<bool> stop{false};
  // One game frame's commands per buffer, each sent as soon as the device starts the buffer
  // before it, so that the two threads meet in the mixer.
  std::thread game([&] {
    std::int64_t seen = mixer.FramesRendered();
    for (int frame = 0; !stop.load(std::memory_order_relaxed);) {
      const std::int64_t now = mixer.FramesRendered();
      if (now == seen) continue;
      seen = now;
      match.Commands(frame++);
    }
  });
  MixBuffer out;
  double worst = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    mixer.Render(out.data(), kBuffer);
    benchmark::DoNotOptimize(out.data());
    worst = std::max(
        worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                   .count());
  }
  stop.store(true);
  game.join();
  state.SetItemsProcessed(state.iterations() * kBuffer);
  state.counters["worst_us"] = worst;
}
BENCHMARK(BM_RenderWhileTheGameCommands)->UseRealTime();

// An endless stereo tone, as cheap to decode as possible: what is measured is the ring.
class ToneDecoder : public engine::TrackDecoder {
 public:
  int SampleRate() const override { return kRate; }
  int Channels() const override { return 2; }
  std::int64_t Frames() const override { return std::int64_t{1} << 36; }
  bool Seek(std::int64_t frame) override {
    at_ = frame;
    return true;
  }
  std::int64_t Read(float* out, std::int64_t frames) override {
    for (std::int64_t i = 0; i < frames; ++i, ++at_) {
      out[i * 2] = out[i * 2 + 1] = 0.4f * std::sin(static_cast<float>(at_ % 4800) * 0.01f);
    }
    return frames;
  }

 private:
  std::int64_t at_ = 0;
};

void BM_RenderStreamedTracks(benchmark::State& state) {
  engine::AudioMixer mixer(kRate);
  std::vector<std::shared_ptr<const engine::AudioClip>> tracks;
  std::vector<engine::AudioMixer::VoiceId> voices;
  for (int t = 0; t < 2; ++t) {
    tracks.push_back(engine::AudioClip::Stream("track", std::make_unique<ToneDecoder>(), kRate));
    voices.push_back(mixer.AddVoice());
    mixer.SetClip(voices.back(), tracks.back());
  }
  // Rendering runs far faster than real time: every few buffers both tracks go back to the
  // start, untimed, and the decoders fill what counts as ready, so no buffer renders an underrun.
  const auto rewind = [&] {
    mixer.PlayTogether(voices, 0);
    for (const auto& track : tracks) {
      while (!track->Streamed()->Ready()) std::this_thread::yield();
    }
  };
  rewind();
  MixBuffer out;
  int rendered = 0;
  for (auto _ : state) {
    mixer.Render(out.data(), kBuffer);
    benchmark::DoNotOptimize(out.data());
    if (++rendered % 24 == 0) {
      state.PauseTiming();
      rewind();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kBuffer);
  state.counters["underruns"] = tracks[0]->Streamed()->Underruns();
}
BENCHMARK(BM_RenderStreamedTracks);

void BM_AdvanceHeadless(benchmark::State& state) {
  engine::AudioMixer mixer(kRate);
  const auto clip =
      engine::AudioClip::FromSamples("tone", std::vector<float>(kRate * 2), 2, kRate, kRate);
  for (int v = 0; v < 4; ++v) {
    const auto id = mixer.AddVoice();
    mixer.SetClip(id, clip);
    mixer.SetLoop(id, true);
    mixer.Play(id);
  }
  for (auto _ : state) mixer.Advance(kBuffer);
  state.SetItemsProcessed(state.iterations() * kBuffer);
}
BENCHMARK(BM_AdvanceHeadless);

// What a match's song track costs to get ready: decoded whole (a device that mixes on the game
// thread), opened for streaming (a sound card: the header and the first blocks while the
// decoder thread goes on), or only timed from its header (the headless runner).
void BM_PrepareSongTrack(benchmark::State& state) {
  const std::filesystem::path track =
      std::filesystem::path(SINGBACK_CONTENT_DIR) / "songs/GlassCanyon/beat.ogg";
  engine::Logger log;
  log.SetEcho(false);
  for (auto _ : state) {
    std::shared_ptr<const engine::AudioClip> clip;
    switch (state.range(0)) {
      case 0:
        clip = engine::AudioClip::Load(track, kRate, log);
        break;
      case 1:
        clip = engine::AudioClip::Stream(track, kRate, log);
        while (!clip->Streamed()->Ready()) std::this_thread::yield();
        break;
      default:
        clip = engine::AudioClip::Timed(track, kRate, log);
        break;
    }
    benchmark::DoNotOptimize(clip);
  }
}
BENCHMARK(BM_PrepareSongTrack)
    ->ArgName("decoded0_streamed1_timed2")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

void BM_ResampleOneMinute(benchmark::State& state) {
  std::vector<float> samples(static_cast<std::size_t>(44100) * 60);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = std::sin(static_cast<float>(i) * 0.02f);
  }
  for (auto _ : state) {
    auto clip = engine::AudioClip::FromSamples("song", samples, 1, 44100, kRate);
    benchmark::DoNotOptimize(clip);
  }
}
BENCHMARK(BM_ResampleOneMinute)->Unit(benchmark::kMillisecond);
}  // namespace
