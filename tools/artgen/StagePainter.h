#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/Sprite.h"

namespace artgen {

// Backgrounds of the match and the story screen (1920 × 1080) and the mix list's song banner
// (600 × 180) and board (420 × 520). Stages named in content/art/stages.json take their sky and
// scenery from there; any other name gets its own from its letters.
class StagePainter {
 public:
  // Throws std::runtime_error naming the file on a fault.
  static StagePainter Load(const std::filesystem::path& file);

  std::vector<std::string> Names() const;  // the stages the art sources describe
  engine::Sprite Background(const std::string& name) const;
  engine::Sprite Banner(const std::string& songId) const;
  engine::Sprite Board(const std::string& songId) const;

 private:
  struct Stage {
    engine::Color skyTop, skyBottom, ground, accent;
    std::string scenery;  // city, hills, room, sea, canyon, stage
  };
  Stage StageFor(const std::string& name) const;

  std::map<std::string, Stage> stages_;
};

}  // namespace artgen
