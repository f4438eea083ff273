/*
 * Runs a one-way chain: a wait, the dependency check, the registration of defaults, the fetch, the
 * activation, and last a copy of the service's values into the public fields. Each step starts the
 * next from its callback. A failed dependency check ends the chain with the fields untouched,
 * while a failed fetch still copies what the service holds active.
 */
#include "services/RemoteConfigManager.h"

#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "core/Singleton.h"
#include "services/RemoteConfigService.h"

namespace game {

void RemoteConfigManager::SetDefault(const std::string& key, engine::RemoteConfigValue value) {
  defaults[key] = std::move(value);
}

// The clamp comes before the cast because converting an out-of-range double to int is undefined.
// NaN is tested first, since fmin would drop it and yield the upper bound. 2.9 gives 2, -2.9 gives
// -2 and 1e12 gives 2147483647.
int RemoteConfigManager::TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(std::fmax(lo, std::fmin(hi, value))));
}

void RemoteConfigManager::Start() {
  if (Ins != nullptr && Ins != this) {
    engine::GameObject* root = &GetGameObject();
    while (root->Parent() != nullptr) root = root->Parent();
    GetEngine().Destroy(*root);
    return;
  }
  Ins = this;
  engine::KeepAcrossSceneLoads(*this);
  StartSequence(StartUp());
}

void RemoteConfigManager::OnDestroy() {
  // A duplicate that is being destroyed must not clear the pointer to the surviving instance.
  if (Ins == this) Ins = nullptr;
}

engine::Sequence RemoteConfigManager::StartUp() {
  co_await engine::WaitRealtime{startDelaySeconds};
  if (service == nullptr) {
    Log().Error("RemoteConfigManager: no remote configuration service; starting values stay");
    co_return;
  }
  service->CheckAndFixDependencies([this](engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
      Log().Error("Could not resolve all remote config dependencies: " +
                  std::string(engine::ToString(status)));
      return;
    }
    Log().Info("Remote config dependencies resolved");
    InitDefault();
  });
}

// Overwrites entries set earlier under these four keys; other entries from SetDefault are
// registered along with them.
void RemoteConfigManager::InitDefault() {
  defaults[FullCappingTimeKey] = static_cast<double>(fullCappingTime);
  defaults[BGSoundKey] = static_cast<double>(bgSoundIndex);
  defaults[AlphabetKey] = isAlphabet;
  defaults[StartSongFullShowKey] = isStartSongFullShow;
  service->SetDefaults(defaults, [this] { FetchData(); });
}

void RemoteConfigManager::FetchData() {
  // The answer comes on a later frame: it is dropped if this component is gone by then.
  std::weak_ptr<const void> alive = LifeToken();
  service->Fetch([this, alive](bool succeeded) {
    if (!alive.expired()) FetchComplete(succeeded);
  });
}

void RemoteConfigManager::FetchComplete(bool succeeded) {
  if (!succeeded) {
    Log().Info("Remote config fetch did not succeed; using the active values");
    SetData();
    return;
  }
  Log().Info("Remote config fetch completed");
  // The callback's flag is ignored: the fields are copied whatever it says.
  service->Activate([this](bool) { SetData(); });
}

void RemoteConfigManager::SetData() {
  IsFetchComplete = true;
  fullCappingTime = static_cast<float>(service->GetNumber(FullCappingTimeKey));
  bgSoundIndex = TruncateToInt(service->GetNumber(BGSoundKey));
  isAlphabet = service->GetBool(AlphabetKey);
  isStartSongFullShow = service->GetBool(StartSongFullShowKey);
}

}  // namespace game
