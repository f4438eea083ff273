#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/EngineSystem.h"
#include "services/DelayedCalls.h"
#include "services/DependencyStatus.h"
#include "services/RemoteConfigValue.h"

namespace engine {

class Logger;
struct Time;

// Settings of the remote configuration stand-in.
struct RemoteConfigSettings {
  // The "server": a JSON object of key → number, boolean or string. A missing file is a fetch
  // that found nothing new; a malformed one is logged as a warning and fetched as nothing.
  std::filesystem::path file;
  // How long a fetch takes, in real seconds of the loop.
  float fetchSeconds = 0.5f;
};

// The remote configuration stand-in. Reads give the activated value of a key, else its
// registered default, else 0 / false. Fetched values only count after Activate. Completions are
// delivered on the main thread: the fetch at the start of the first frame whose real time has
// reached its end, the others inside the call.
class RemoteConfigService : public EngineSystem {
 public:
  RemoteConfigService(Logger& log, const Time& time, RemoteConfigSettings settings);

  void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) const;
  void SetDependencyStatus(DependencyStatus status) { status_ = status; }

  void SetDefaults(const std::map<std::string, RemoteConfigValue>& defaults,
                   const std::function<void()>& done);
  // `succeeded` is false when the file is missing or malformed: the active values stay.
  void Fetch(std::function<void(bool succeeded)> done);
  // Makes the last successful fetch the active values. `changed`: something was waiting.
  void Activate(const std::function<void(bool changed)>& done);

  double GetNumber(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  bool HasValue(std::string_view key) const;
  // What the "server" file holds for `key` now, fetched or not: settings of the stand-ins that
  // must be known before any fetch (the house ads' fill rate). None when the file has no such
  // key or cannot be read.
  std::optional<RemoteConfigValue> ServerValue(std::string_view key) const;

  RemoteConfigSettings& Settings() { return settings_; }
  void BeginFrame() override;

 private:
  const RemoteConfigValue* Find(std::string_view key) const;
  bool ReadFile(std::map<std::string, RemoteConfigValue>& out) const;

  Logger& log_;
  const Time& time_;
  RemoteConfigSettings settings_;
  DependencyStatus status_ = DependencyStatus::Available;
  std::map<std::string, RemoteConfigValue, std::less<>> defaults_;
  std::map<std::string, RemoteConfigValue, std::less<>> active_;
  std::map<std::string, RemoteConfigValue, std::less<>> fetched_;
  bool fetchedWaiting_ = false;
  DelayedCalls pending_;
};

}  // namespace engine
