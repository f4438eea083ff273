/*
 * Runs the analytics dependency check from Start and records its outcome in `ready_`. The flag
 * stays false until the callback first reports Available; any other status is logged as an error.
 */
#include "services/GameServices.h"

#include <string>

#include "core/Logger.h"
#include "services/AnalyticsService.h"

namespace game {

void GameServices::InitData() {
  if (analytics == nullptr) {
    ready_ = false;
    Log().Error("GameServices: no analytics service is wired");
    return;
  }
  analytics->CheckAndFixDependencies([this](engine::DependencyStatus status) {
    ready_ = status == engine::DependencyStatus::Available;
    if (!ready_) {
      Log().Error("Could not resolve all analytics dependencies: " +
                  std::string(engine::ToString(status)));
    }
  });
}

}  // namespace game
