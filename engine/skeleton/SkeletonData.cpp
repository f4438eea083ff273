/*
 * Turns parsed JSON, text or a file into skeleton data and finds its parts by name. FromFile
 * passes its text to FromText, and FromText and FromJson both end in SkeletonJsonReader, so the
 * same checks hold for each source. The lookups are linear scans.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "json/JsonDocument.h"
#include "skeleton/SkeletonJsonReader.h"

namespace engine {

namespace {

// Gives the first match, or null. The pointer leads into `items`, so it is good while that vector
// lives unchanged.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const T& t) { return t.name == name; });
  return it == items.end() ? nullptr : &*it;
}

// `item` must point into this same vector, since the index is a pointer difference: the third
// element gives 2, null gives -1.
template <class T>
int IndexOf(const std::vector<T>& items, const T* item) {
  return item == nullptr ? -1 : static_cast<int>(item - items.data());
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& json,
                                                           std::string name, Logger& log) {
  return SkeletonJsonReader(std::move(name), log).Read(json);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromText(std::string_view text, std::string name,
                                                           Logger& log) {
  // Parsed by simdjson: a character's skeleton is the largest record a match reads.
  JsonDocument document;
  if (!document.Parse(text)) {
    log.Error("Skeleton \"" + name + "\": not valid JSON");
    return nullptr;
  }
  // `name` is given away here and not earlier, because the error above still needs it.
  return SkeletonJsonReader(std::move(name), log).ReadView(document.Root());
}

std::shared_ptr<const SkeletonData> SkeletonData::FromFile(const std::filesystem::path& path,
                                                           std::string name, Logger& log) {
  // Binary mode hands the bytes over without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log.Error("Skeleton \"" + name + "\": cannot read " + path.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str(), std::move(name), log);
}

int SkeletonData::FindBone(std::string_view name) const {
  return IndexOf(bones_, FindNamed(bones_, name));
}

int SkeletonData::FindSlot(std::string_view name) const {
  return IndexOf(slots_, FindNamed(slots_, name));
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  return FindNamed(skins_, name);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  return FindNamed(animations_, name);
}

}  // namespace engine
