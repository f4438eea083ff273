#pragma once

#include "audio/AudioManager.h"
#include "audio_game/MatchAudioFixture.h"
#include "profile/DataManager.h"

// The headless audio fixture with the audio manager (a music and an interface source) and a
// profile on the fixture's store.
class SettingsFixture : public MatchAudioFixture {
 protected:
  SettingsFixture() {
    engine::GameObject& root = engine.CreateObject("AudioManager");
    manager = &root.AddComponent<game::AudioManager>();
    manager->audioSource = {&root.CreateChild("music").AddComponent<engine::AudioSource>(),
                            &root.CreateChild("ui").AddComponent<engine::AudioSource>()};
    manager->clipBG = {Clip("gameover", 5.0f), Clip("menu1", 5.0f)};
    for (const char* name : {"confirm", "click", "win", "lose", "gameoverend"}) {
      manager->clip.push_back(Clip(name, 0.2f));
    }
    profile = &engine.CreateObject("DataManager").AddComponent<game::DataManager>();
    profile->prefs = store;
    engine.StepFrames(1);
  }

  engine::AudioSource& Music() const { return *manager->audioSource[0]; }

  game::AudioManager* manager = nullptr;
  game::DataManager* profile = nullptr;
};
