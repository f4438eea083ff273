// The SDL2 device end to end, through SDL's file-writing audio driver: what the mixer hands to
// SDL lands in the file at the offset the source started at.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "sdl_audio/SdlAudioDevice.h"

namespace fs = std::filesystem;

namespace {
constexpr int kRate = 48000;
constexpr int kBuffer = 512;

// Waits on the device thread's progress, not on the clock: the test holds however slow the
// machine is, and fails cleanly if the device never moves.
bool WaitForFrames(const engine::AudioMixer& mixer, std::int64_t frames) {
  for (int i = 0; i < 20000 && mixer.FramesRendered() < frames; ++i) {
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return mixer.FramesRendered() >= frames;
}
}  // namespace

TEST(SdlAudioDevice, WritesSilenceUntilASourceStartsAndItsSoundFromThatFrame) {
  const fs::path file =
      fs::temp_directory_path() / ("singback-sdl-audio-" + std::to_string(::getpid()) + ".raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  ::setenv("SDL_DISKAUDIODELAY", "1", 1);  // milliseconds per buffer: ten times real time

  std::int64_t before = 0;
  std::int64_t after = 0;
  {
    engine::Engine engine;
    engine.Log().SetEcho(false);
    auto& audio = engine.AddSystem<engine::AudioSystem>(
        engine, std::make_unique<engine::SdlAudioDevice>(kRate, kBuffer));
    ASSERT_EQ(audio.HeadlessDevice(), nullptr) << "SDL's disk audio driver did not start";
    auto& source = engine.CreateObject("beat").AddComponent<engine::AudioSource>();
    std::vector<float> constant(kRate * 2, 0.5f);
    source.SetClip(audio.MakeClip("song", constant, 2, kRate));

    ASSERT_TRUE(WaitForFrames(audio.Mixer(), 10 * kBuffer));
    before = audio.Mixer().FramesRendered();
    source.Play();
    after = audio.Mixer().FramesRendered();
    ASSERT_TRUE(WaitForFrames(audio.Mixer(), after + 20 * kBuffer));
    // Source time follows what the device pulled.
    EXPECT_GT(source.Time(), 19.0f * kBuffer / kRate);
    EXPECT_TRUE(source.IsPlaying());
  }
  ::unsetenv("SDL_DISKAUDIOFILE");
  ::unsetenv("SDL_DISKAUDIODELAY");

  std::vector<float> samples(fs::file_size(file) / sizeof(float));
  std::ifstream(file, std::ios::binary)
      .read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(float)));
  fs::remove(file);

  std::int64_t firstSound = -1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] != 0.0f) {
      firstSound = static_cast<std::int64_t>(i / 2);
      break;
    }
  }
  ASSERT_GE(firstSound, 0) << "nothing but silence was written";
  const std::int64_t tolerance = 4 * kBuffer;
  EXPECT_GE(firstSound, before - tolerance);
  EXPECT_LE(firstSound, after + tolerance);
  EXPECT_GT(firstSound, 8 * kBuffer);  // the buffers before the start were written silent
  const auto sounding = static_cast<std::size_t>(firstSound + 2 * kBuffer) * 2;
  ASSERT_LT(sounding, samples.size());
  EXPECT_FLOAT_EQ(samples[sounding], 0.5f);
}
