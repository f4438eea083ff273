/*
 * Copies one optional boolean out of parsed settings; the caller sets `out` to its default
 * beforehand, since an absent or mistyped key leaves it alone.
 */
#include "profile/SceneSettings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/Logger.h"

namespace game {

void SceneSettings::ReadFlag(const nlohmann::json& settings, const char* file, const char* key,
                             bool& out, engine::Logger& log) {
  const auto it = settings.find(key);
  if (it == settings.end()) return;
  if (it->is_boolean()) {
    out = it->get<bool>();
  } else {
    log.Error(std::string(file) + ": " + key + ": expected true or false");
  }
}

}  // namespace game
