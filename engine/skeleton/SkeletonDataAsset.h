#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Logger;
class SkeletonData;

// A packaged skeleton asset: a name and where its JSON comes from, with the SkeletonData read
// from it cached on first use. Clear drops the cache so the next use reads the source afresh
// (after content changed, or to rebuild a character from scratch).
class SkeletonDataAsset {
 public:
  static std::shared_ptr<SkeletonDataAsset> FromFile(std::string name, std::filesystem::path path);
  static std::shared_ptr<SkeletonDataAsset> FromText(std::string name, std::string json);
  // Wraps data already read (tests, tools); Clear keeps it, there being no source to re-read.
  static std::shared_ptr<SkeletonDataAsset> FromData(std::shared_ptr<const SkeletonData> data);

  const std::string& Name() const { return name_; }
  // The cached data, reading it first if needed; null (and an error logged) when the source is
  // missing or wrong. A failed read is tried again on the next call.
  std::shared_ptr<const SkeletonData> GetSkeletonData(Logger& log);
  void Clear();

 private:
  SkeletonDataAsset() = default;

  std::string name_;
  std::filesystem::path path_;
  std::string text_;
  bool fromFile_ = false;
  bool fixed_ = false;
  std::shared_ptr<const SkeletonData> cached_;
};

}  // namespace engine
