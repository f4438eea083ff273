/*
 * Serves configuration values from a JSON file through three maps: Fetch fills fetched_, Activate
 * copies it to active_, and Find looks in active_ before defaults_. BeginFrame must run for a
 * fetch to complete, while the other callbacks run inside their own call.
 */
#include "services/RemoteConfigService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "core/Time.h"

namespace engine {

RemoteConfigService::RemoteConfigService(Logger& log, const Time& time,
                                         RemoteConfigSettings settings)
    : log_(log), time_(time), settings_(std::move(settings)) {}

void RemoteConfigService::CheckAndFixDependencies(
    const std::function<void(DependencyStatus)>& done) const {
  if (done) done(status_);
}

void RemoteConfigService::SetDefaults(const std::map<std::string, RemoteConfigValue>& defaults,
                                      const std::function<void()>& done) {
  // Merges into earlier defaults: a repeated key is overwritten, keys not named here stay.
  for (const auto& [key, value] : defaults) defaults_[key] = value;
  if (done) done();
}

void RemoteConfigService::Fetch(std::function<void(bool succeeded)> done) {
  // The file is read when the fetch completes, as a server would answer then.
  pending_.Schedule(time_.realtimeExact + settings_.fetchSeconds, [this, done = std::move(done)] {
    std::map<std::string, RemoteConfigValue> values;
    const bool ok = ReadFile(values);
    if (ok) {
      // The earlier fetch is replaced as a whole, so a key dropped from the file disappears at the
      // next Activate. A failed read leaves fetched_ and its waiting flag alone.
      fetched_.clear();
      fetched_.insert(values.begin(), values.end());
      fetchedWaiting_ = true;
    }
    if (done) done(ok);
  });
}

void RemoteConfigService::Activate(const std::function<void(bool changed)>& done) {
  // Taken before the flag is cleared. It is true even if the fetched values equal the active ones,
  // and false on a second Activate without a new fetch.
  const bool changed = fetchedWaiting_;
  if (fetchedWaiting_) {
    active_ = fetched_;
    fetchedWaiting_ = false;
  }
  if (done) done(changed);
}

const RemoteConfigValue* RemoteConfigService::Find(std::string_view key) const {
  // An active value hides the default even when its type differs: an active "abc" over a default
  // of 5 makes GetNumber return 0. The returned pointer aims into the map, so don't keep it across
  // Activate.
  if (auto it = active_.find(key); it != active_.end()) return &it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
  return nullptr;
}

double RemoteConfigService::GetNumber(std::string_view key) const {
  const RemoteConfigValue* v = Find(key);
  return v != nullptr ? RemoteConfigNumber(*v) : 0.0;
}

bool RemoteConfigService::GetBool(std::string_view key) const {
  const RemoteConfigValue* v = Find(key);
  return v != nullptr && RemoteConfigBool(*v);
}

bool RemoteConfigService::HasValue(std::string_view key) const {
  return Find(key) != nullptr;
}

std::optional<RemoteConfigValue> RemoteConfigService::ServerValue(std::string_view key) const {
  std::map<std::string, RemoteConfigValue> values;
  if (!ReadFile(values)) return std::nullopt;
  const auto it = values.find(std::string(key));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

void RemoteConfigService::BeginFrame() {
  pending_.RunDue(time_.realtimeExact);
}

bool RemoteConfigService::ReadFile(std::map<std::string, RemoteConfigValue>& out) const {
  const std::string path = settings_.file.string();
  std::ifstream in(settings_.file, std::ios::binary);
  if (settings_.file.empty() || !in) {
    log_.Info("Remote configuration: no file at \"" + path + "\", keeping the active values");
    return false;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the next check turns
  // into a failed read.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log_.Warning("Remote configuration file " + path +
                 " is not a JSON object of values; keeping the active values");
    return false;
  }
  // Unusable entries are skipped singly and the read still succeeds: {"a": 1, "b": [2]} yields
  // only a, as 1.0.
  for (const auto& [key, value] : doc.items()) {
    if (value.is_boolean()) {
      out[key] = value.get<bool>();
    } else if (value.is_number()) {
      out[key] = value.get<double>();
    } else if (value.is_string()) {
      out[key] = value.get<std::string>();
    } else {
      log_.Warning("Remote configuration file " + path + ": key \"" + key +
                   "\" is not a number, boolean or string; skipped");
    }
  }
  return true;
}

}  // namespace engine
