#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Math.h"

namespace artgen {

// What one skin of a character looks like: colours and the choice of hair and headwear. The body
// proportions belong to the character and stay the same across its skins, so animations fit all.
struct CharacterLook {
  engine::Color skin{0.96f, 0.78f, 0.62f, 1};
  engine::Color hair{0.2f, 0.15f, 0.3f, 1};
  engine::Color shirt{0.9f, 0.3f, 0.4f, 1};
  engine::Color trim{1, 1, 1, 1};  // stripe across the shirt, cap brim, bow
  engine::Color pants{0.2f, 0.25f, 0.5f, 1};
  engine::Color shoes{0.95f, 0.95f, 0.95f, 1};
  engine::Color mic{0.25f, 0.25f, 0.3f, 1};
  engine::Color eyes{0.1f, 0.07f, 0.2f, 1};
  std::string hairStyle = "spiky";  // spiky, curly, bob, long, mohawk, buns, bald
  std::string hat = "none";         // none, cap, beanie, crown, headphones, helmet, bow, tophat
  bool glasses = false;

  // A copy with every key of `overrides` applied; throws nlohmann::json errors on wrong types
  // and std::invalid_argument on a malformed colour.
  CharacterLook With(const nlohmann::json& overrides) const;
  // A lively look chosen from the name alone (same name, same look).
  static CharacterLook FromName(std::string_view name);
};

}  // namespace artgen
