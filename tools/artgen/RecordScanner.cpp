/*
 * Gathers what the song records need from the art. Each record is parsed whole and walked for art
 * paths, then checked for the two fields that mark a mixed-character song. All results pile up in
 * one ArtReferences, so skins wanted by several songs for the same skeleton are merged.
 */
#include "RecordScanner.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace artgen {
namespace {

// Recurses through arrays and object values at any depth; object keys are not examined. A string
// counts only if it begins with one of the prefixes, and the set drops repeats.
void Collect(const nlohmann::json& node, std::set<std::string>& paths) {
  if (node.is_string()) {
    const auto& text = node.get_ref<const std::string&>();
    if (text.rfind("sprites/", 0) == 0 || text.rfind("characters/", 0) == 0) paths.insert(text);
  } else if (node.is_structured()) {
    for (const auto& child : node) Collect(child, paths);
  }
}

}  // namespace

ArtReferences RecordScanner::Scan(const std::filesystem::path& contentDir) {
  ArtReferences refs;
  for (const char* folder : {"InUISongData", "InGameSongData", "InGameSongDataMixChar"}) {
    const auto dir = contentDir / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified, and skins are listed in the order first met, so sorting
    // keeps the result the same between runs.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream in(file);
      nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
      if (doc.is_discarded()) throw std::runtime_error(file.string() + ": not a JSON record");
      Collect(doc, refs.paths);
      refs.records.push_back(file.string());
      const auto anim = doc.find("opponentAnim");
      const auto order = doc.find("charOrder");
      if (anim != doc.end() && anim->is_string() && order != doc.end() && order->is_array()) {
        auto& skins = refs.skeletonSkins[anim->get<std::string>()];
        auto& cast = refs.mixCast[file.stem().string()];
        for (const auto& skin : *order) {
          if (!skin.is_string()) continue;
          // The cast keeps repeats because it is a singing order, while the skin list does not: an
          // order of a, b, a gives the cast a, b, a and the skins a, b.
          cast.push_back(skin.get<std::string>());
          if (std::find(skins.begin(), skins.end(), skin) == skins.end()) {
            skins.push_back(skin.get<std::string>());
          }
        }
      }
    }
  }
  return refs;
}

}  // namespace artgen
