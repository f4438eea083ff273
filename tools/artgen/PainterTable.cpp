/*
 * Lists a table's stems in the map's sorted order and runs a painter only when its stem is looked
 * up.
 */
#include "PainterTable.h"

namespace artgen {

std::vector<std::string> StemsOf(const PainterTable& table) {
  std::vector<std::string> stems;
  for (const auto& [stem, paint] : table) stems.push_back(stem);
  return stems;
}

std::optional<engine::Sprite> Paint(const PainterTable& table, const std::string& stem) {
  const auto it = table.find(stem);
  if (it == table.end()) return std::nullopt;
  return it->second();
}

}  // namespace artgen
