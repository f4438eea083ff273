#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The painters of a screen's fixed pictures, by the stem they are written under: the painter
// classes list their stems from it and paint a stem through it.
using PainterTable = std::map<std::string, std::function<engine::Sprite()>>;

std::vector<std::string> StemsOf(const PainterTable& table);
// None when the table has no painter for `stem`.
std::optional<engine::Sprite> Paint(const PainterTable& table, const std::string& stem);

}  // namespace artgen
