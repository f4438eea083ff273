#pragma once

#include "core/Singleton.h"

namespace engine {
class AnalyticsService;
}

namespace game {

// Prepares the analytics service when it starts. Events are logged whether or not it became
// ready; the flag is only a record of the check.
class GameServices : public engine::Singleton<GameServices> {
 public:
  engine::AnalyticsService* analytics = nullptr;  // set by the scene wiring

  bool IsReady() const { return ready_; }
  void InitData();

 protected:
  void Start() override { InitData(); }

 private:
  bool ready_ = false;
};

}  // namespace game
