#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"

// A headless engine with an audio system on the null device (48 kHz) that decodes and mixes, so
// tests can listen to what it rendered, and a captured log.
class AudioFixture : public ::testing::Test {
 protected:
  static constexpr int kRate = 48000;

  AudioFixture() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    audio = &engine.AddSystem<engine::AudioSystem>(
        engine,
        std::make_unique<engine::NullAudioDevice>(kRate, engine::NullAudioDevice::Sound::Mixed));
    device = audio->HeadlessDevice();
  }

  // A clip holding the same sample value on both channels: mixes are easy to read back.
  std::shared_ptr<const engine::AudioClip> Constant(std::string name, float seconds,
                                                    float value) const {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * 2, value);
    return engine::AudioClip::FromSamples(std::move(name), samples, 2, kRate, kRate);
  }

  engine::AudioSource& Source(const std::string& name) {
    return engine.CreateObject(name).AddComponent<engine::AudioSource>();
  }

  // Steps 10 ms frames (exactly 480 samples each) for `seconds` of game time.
  void Run(float seconds) { engine.StepSeconds(seconds, 0.01f); }

  std::vector<std::string> JournalKinds() const {
    std::vector<std::string> kinds;
    for (const auto& e : device->Journal()) kinds.push_back(engine::ToString(e.kind));
    return kinds;
  }

  engine::Engine engine;
  engine::AudioSystem* audio = nullptr;
  engine::NullAudioDevice* device = nullptr;
};
