#pragma once

// The main scene as the game builds it, with the profile's clock set by the test (a UTC instant
// read through the local zone, as the device clock is) and clicks on buttons by name.
#include <cstdint>
#include <string>

#include "../flow/SceneFixture.h"
#include "profile/DataManager.h"
#include "profile/DateTime.h"
#include "profile/LocalClock.h"
#include "script/ButtonLocator.h"
#include "ui/Button.h"

namespace rewardstest {

class RewardsFixture : public flowtest::SceneFixture {
 protected:
  static constexpr std::int64_t kHour = 3600 * game::DateTime::kTicksPerSecond;

  void SetUp() override {
    Open();
    profile = game::DataManager::Ins;
    ASSERT_NE(profile, nullptr);
    profile->now = [this] { return game::LocalClock::AtUtc(utc); };
    for (int i = 0; i < 50 && !profile->isDataLoaded; ++i) Ticks(1);
    ASSERT_TRUE(profile->isDataLoaded);
  }

  static std::int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return game::DateTime::FromParts(y, mo, d, h, mi, 0, 0, game::DateTimeKind::Utc)->Ticks();
  }
  // The button named `name` as a script finds it: active and interactable, or none.
  engine::Button* Find(const std::string& name) { return game::ButtonLocator::Find(engine, name); }
  // Clicks it where it sits, as a finger would; false when there is no such button.
  bool Press(const std::string& name) {
    engine::Button* button = Find(name);
    if (button == nullptr) return false;
    const engine::Vec2 at = game::ButtonLocator::Centre(*button);
    input->QueuePointerDown(0, at);
    input->QueuePointerUp(0, at);
    Ticks(1);
    return true;
  }

  game::DataManager* profile = nullptr;
  std::int64_t utc = Utc(2024, 5, 10, 12);
};

}  // namespace rewardstest
