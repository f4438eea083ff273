// The device callback's cost: one 512-frame buffer (10.7 ms of sound at 48 kHz) with a match's
// worth of voices (two song tracks plus one-shots) and with many voices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"

namespace {
constexpr int kRate = 48000;
constexpr int kBuffer = 512;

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
  std::vector<float> out(kBuffer * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), kBuffer);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kBuffer);
}
BENCHMARK(BM_RenderBuffer)->Arg(4)->Arg(32);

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
