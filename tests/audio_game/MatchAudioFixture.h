/*
 * Builds a fresh engine for each test, with logging captured before the systems are added. Tests
 * change preferences through the store, make clips in memory or as files, and command the sources;
 * then they step the engine and read the outcome from the sources, the device journal or the
 * captured log. No sound card is needed, and time moves only when a test steps the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../audio/WavFile.h"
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
    // This pointer and the store below belong to systems inside the engine, so they are valid only
    // as long as it lives.
    device = audio->HeadlessDevice();
    store = &engine
                 .AddSystem<engine::PlayerPrefs>(
                     std::make_unique<engine::MemoryPreferenceStore>(engine.Log()))
                 .Store();
    content = std::filesystem::temp_directory_path() /
              ("singback-audio-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An earlier run that was cut short may have left files here, and they would otherwise be
    // found as song tracks.
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    engine.AddSystem<engine::AssetDatabase>(engine.Log(), content);
  }
  ~MatchAudioFixture() override { std::filesystem::remove_all(content); }

  std::shared_ptr<const engine::AudioClip> Clip(std::string name, float seconds) const {
    // The clip is mono at a constant 0.1, and half a second gives 24000 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate), 0.1f);
    return audio->MakeClip(std::move(name), samples, 1, kRate);
  }

  // A silent 16-bit mono WAV file of `seconds` under the content folder.
  void WriteWav(const std::string& path, float seconds) const {
    const auto file = content / path;
    std::filesystem::create_directories(file.parent_path());
    WriteSilentWav(file, seconds, kRate);
  }

  engine::AudioSource& Source(const std::string& name) {
    return engine.CreateObject(name).AddComponent<engine::AudioSource>();
  }

  // Time advances in steps of 10 ms, not in one jump, so components are updated along the way.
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
