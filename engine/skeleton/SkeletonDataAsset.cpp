/*
 * Builds assets of three kinds and reads their data on first request. For a file or text asset a
 * null cached_ means "read at the next call", whether it was never read, was cleared or failed to
 * read. With fixed_ set, the data is neither read nor cleared.
 */
#include "skeleton/SkeletonDataAsset.h"

#include "skeleton/SkeletonData.h"

namespace engine {

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromFile(std::string name,
                                                               std::filesystem::path path) {
  // The constructor is private, so make_shared could not reach it.
  std::shared_ptr<SkeletonDataAsset> asset(new SkeletonDataAsset());
  asset->name_ = std::move(name);
  asset->path_ = std::move(path);
  asset->fromFile_ = true;
  return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromText(std::string name, std::string json) {
  std::shared_ptr<SkeletonDataAsset> asset(new SkeletonDataAsset());
  asset->name_ = std::move(name);
  asset->text_ = std::move(json);
  return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromData(
    std::shared_ptr<const SkeletonData> data) {
  std::shared_ptr<SkeletonDataAsset> asset(new SkeletonDataAsset());
  // The name is copied before the next line moves `data` away.
  asset->name_ = data != nullptr ? data->Name() : std::string();
  asset->cached_ = std::move(data);
  asset->fixed_ = true;
  return asset;
}

std::shared_ptr<const SkeletonData> SkeletonDataAsset::GetSkeletonData(Logger& log) {
  if (cached_ == nullptr && !fixed_) {
    cached_ = fromFile_ ? SkeletonData::FromFile(path_, name_, log)
                        : SkeletonData::FromText(text_, name_, log);
  }
  return cached_;
}

void SkeletonDataAsset::Clear() {
  // Skeletons already holding the data keep it alive.
  if (!fixed_) cached_.reset();
}

}  // namespace engine
