#pragma once

// The main scene as the game builds it, opened on the PvP lobby. The game clock is stopped
// (time scale 0): everything the lobby waits for runs on real time, which the loop steps.
#include <string>

#include "../flow/SceneFixture.h"
#include "core/GameObject.h"
#include "profile/DataManager.h"
#include "pvp/HorizontalSpinControll.h"
#include "pvp/UIPvPModeControll.h"
#include "script/ButtonLocator.h"
#include "ui/Button.h"

namespace pvptest {

class PvPFixture : public flowtest::SceneFixture {
 protected:
  void SetUp() override { OpenLobby(); }

  void OpenLobby(const std::string& chart = {}, bool autoPlay = false) {
    Open(chart, autoPlay);
    profile = game::DataManager::Ins;
    ASSERT_NE(profile, nullptr);
    for (int i = 0; i < 50 && !profile->isDataLoaded; ++i) Ticks(1);
    ASSERT_TRUE(profile->isDataLoaded);
    scene.router->ActivePvPUI();
    lobby = scene.router->PvPModeUI->GetComponent<game::UIPvPModeControll>();
    ASSERT_NE(lobby, nullptr);
    Ticks(1);
  }

  // Steps `seconds` of real time in 0.02 s frames with the game clock held.
  void Real(float seconds) {
    engine.SetTimeScale(0.0f);
    for (int i = 0; i < static_cast<int>(seconds * 50.0f + 0.5f); ++i) engine.Step(0.02f);
  }
  engine::Button* Find(const std::string& name) { return game::ButtonLocator::Find(engine, name); }
  bool Press(const std::string& name) {
    engine::Button* button = Find(name);
    if (button == nullptr) return false;
    const engine::Vec2 at = game::ButtonLocator::Centre(*button);
    input->QueuePointerDown(0, at);
    input->QueuePointerUp(0, at);
    engine.Step(0.02f);
    return true;
  }
  bool Idle() const {
    return Shown(lobby->startGroup) && !Shown(lobby->matchingGroup) &&
           !Shown(lobby->endMatchingGroup);
  }
  int Events(const std::string& name) { return engine.Log().CountCaptured(name); }

  game::DataManager* profile = nullptr;
  game::UIPvPModeControll* lobby = nullptr;
};

}  // namespace pvptest
