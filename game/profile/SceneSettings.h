#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Logger;
}

namespace game {

// The editor switches of a scene component, read from its settings file in the content.
class SceneSettings {
 public:
  // Sets `out` from `settings[key]` when that is true or false; a key that is absent keeps the
  // value, one of another type is an error naming `file` and the key.
  static void ReadFlag(const nlohmann::json& settings, const char* file, const char* key, bool& out,
                       engine::Logger& log);
};

}  // namespace game
