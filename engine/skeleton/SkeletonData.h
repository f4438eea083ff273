#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "skeleton/Animation.h"
#include "skeleton/BoneData.h"
#include "skeleton/Skin.h"
#include "skeleton/SlotData.h"

namespace engine {

class Logger;

// A character's skeleton as authored: bones, slots in draw order, skins and animations. Shared,
// read-only, by every SkeletonAnimation that shows it. The JSON layout is in FORMAT.md.
//
// Readers return nothing when the data is wrong; the error is logged with the asset name and
// the key path of the offending value ("skins.blue.head.face.width: expected a number").
class SkeletonData {
 public:
  static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json, std::string name,
                                                      Logger& log);
  static std::shared_ptr<const SkeletonData> FromText(std::string_view text, std::string name,
                                                      Logger& log);
  static std::shared_ptr<const SkeletonData> FromFile(const std::filesystem::path& path,
                                                      std::string name, Logger& log);

  const std::string& Name() const { return name_; }
  const std::vector<BoneData>& Bones() const { return bones_; }
  const std::vector<SlotData>& Slots() const { return slots_; }
  const std::vector<Skin>& Skins() const { return skins_; }
  const std::vector<Animation>& Animations() const { return animations_; }
  // Always present (possibly empty): attachments every other skin falls back to.
  const Skin& DefaultSkin() const { return skins_[defaultSkin_]; }

  // Index by name, or -1.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

 private:
  friend class SkeletonJsonReader;

  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Skin> skins_;
  std::size_t defaultSkin_ = 0;
  std::vector<Animation> animations_;
};

}  // namespace engine
