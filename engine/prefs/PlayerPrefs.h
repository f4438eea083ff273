#pragma once

#include <memory>

#include "core/EngineSystem.h"
#include "prefs/PreferenceStore.h"

namespace engine {

// How the game reaches its store: added once with engine.AddSystem<PlayerPrefs>(store) and found
// with engine.GetSystem<PlayerPrefs>(). Code below the scene builders takes a PreferenceStore&
// rather than looking this up.
class PlayerPrefs final : public EngineSystem {
 public:
  // `store` must not be null.
  explicit PlayerPrefs(std::unique_ptr<PreferenceStore> store);

  PreferenceStore& Store() const { return *store_; }

 private:
  std::unique_ptr<PreferenceStore> store_;
};

}  // namespace engine
