#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonView;
class Logger;
class SkeletonData;

// Reads our skeleton JSON (FORMAT.md) into SkeletonData. The first fault stops the read: it is
// logged as an error naming the asset and the key path, and Read returns nothing.
class SkeletonJsonReader {
 public:
  SkeletonJsonReader(std::string assetName, Logger& log) : name_(std::move(assetName)), log_(log) {}

  // A tree and a view of the same JSON read alike.
  std::shared_ptr<const SkeletonData> Read(const nlohmann::json& root);
  std::shared_ptr<const SkeletonData> ReadView(const JsonView& root);

 private:
  void ReadBones(const JsonView& root, SkeletonData& data) const;
  void ReadSlots(const JsonView& root, SkeletonData& data) const;
  void ReadSkins(const JsonView& root, SkeletonData& data) const;
  void ReadAnimations(const JsonView& root, SkeletonData& data) const;

  std::string name_;
  Logger& log_;
};

}  // namespace engine
