#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace artgen {

// Reads one art source file (content/art/*.json) and hands it to `read`, which keeps `where`
// at the key it is reading; any fault comes out as one std::runtime_error naming file and key.
template <class Read>
void ReadArtSource(const std::filesystem::path& file, Read&& read) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::string where = "(top)";
  try {
    const auto doc = nlohmann::json::parse(in);
    read(doc, where);
  } catch (const std::exception& e) {
    throw std::runtime_error(file.string() + ": " + where + ": " + e.what());
  }
}

}  // namespace artgen
