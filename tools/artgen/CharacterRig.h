#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CharacterBook.h"
#include "Shapes.h"

namespace artgen {

// The skeleton of one character: bones (hips, torso, head, arms, legs, mic), slots back to front
// and one skin per look, written in the skeleton asset format (engine/skeleton/FORMAT.md).
//
// Skeleton space is authored at 100 units per world unit; the root bone scales it by 0.01, so a
// standing character is about 2.8 world units tall with its feet at the origin. Every outlined
// part has an ink slot just before it carrying the same figure grown by the ink width, because
// skeleton attachments have fills only.
class CharacterRig {
 public:
  explicit CharacterRig(const CharacterDef& def);

  nlohmann::ordered_json Document() const;  // the whole skeleton file, animations included

  static constexpr float kInkWidth = 5.0f;

 private:
  struct Part {
    std::string slot;
    std::string bone;
    std::vector<std::pair<std::string, std::optional<Shape>>> attachments;  // first = setup
    bool inked = false;
  };

  std::vector<Part> Parts(const CharacterLook& look) const;
  nlohmann::ordered_json Bones() const;
  nlohmann::ordered_json Slots(const std::vector<Part>& parts) const;
  nlohmann::ordered_json Skin(const std::vector<Part>& parts) const;

  CharacterDef def_;
};

}  // namespace artgen
