#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetDatabase.h"
#include "audio/AudioClip.h"
#include "audio/AudioEvent.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/MemoryPreferenceStore.h"
#include "prefs/PlayerPrefs.h"

// A headless engine with the null audio device, an in-memory preference store, seeded random
// numbers, a captured log and a content folder of its own for song tracks.
class MatchAudioFixture : public ::testing::Test {
 protected:
  static constexpr int kRate = 48000;

  MatchAudioFixture() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(7);
    audio = &engine.AddSystem<engine::AudioSystem>(
        engine, std::make_unique<engine::NullAudioDevice>(kRate));
    device = audio->HeadlessDevice();
    store = &engine
                 .AddSystem<engine::PlayerPrefs>(
                     std::make_unique<engine::MemoryPreferenceStore>(engine.Log()))
                 .Store();
    content = std::filesystem::temp_directory_path() /
              ("singback-audio-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    engine.AddSystem<engine::AssetDatabase>(engine.Log(), content);
  }
  ~MatchAudioFixture() override { std::filesystem::remove_all(content); }

  std::shared_ptr<const engine::AudioClip> Clip(std::string name, float seconds) const {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate), 0.1f);
    return audio->MakeClip(std::move(name), samples, 1, kRate);
  }

  // A silent 16-bit mono WAV file of `seconds` under the content folder.
  void WriteWav(const std::string& path, float seconds) const {
    const auto file = content / path;
    std::filesystem::create_directories(file.parent_path());
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    const std::vector<char> silence(frames * 2, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
  }

  engine::AudioSource& Source(const std::string& name) {
    return engine.CreateObject(name).AddComponent<engine::AudioSource>();
  }

  void Run(float seconds) { engine.StepSeconds(seconds, 0.01f); }

  // Journal entries of one source, as "kind clip" texts.
  std::vector<std::string> EventsOf(const std::string& source) const {
    std::vector<std::string> out;
    for (const auto& e : device->Journal()) {
      if (e.source == source) out.push_back(std::string(engine::ToString(e.kind)) + " " + e.clip);
    }
    return out;
  }

  int Errors(std::string_view part) {
    return engine.Log().CountCapturedContaining(engine::LogLevel::Error, part);
  }

  engine::Engine engine;
  engine::AudioSystem* audio = nullptr;
  engine::NullAudioDevice* device = nullptr;
  engine::PreferenceStore* store = nullptr;
  std::filesystem::path content;
};
