#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/AssetRequest.h"
#include "assets/Sprite.h"
#include "assets/TextAsset.h"
#include "core/EngineSystem.h"

namespace engine {

class JsonDocument;
class Logger;

using Bytes = std::vector<std::byte>;

// The packaged data of the game, loaded by path below one content root ("InGameSongData/Tutorial",
// "Sprites/ArrowLeft"). Loaded assets are cached and owned here; callers share them and may keep
// them as long as they like. A path that is refused or names nothing loads as an empty pointer
// with a logged error naming the path.
//
// Where a kind's file carries a usual extension, the path may leave it out: records try the path
// as given, then with ".json"; text assets as given, ".txt", ".json"; sprites as given, ".png",
// ".json" (a sprite description, see SpriteReader).
//
// Asynchronous loads are carried out at the start of the next frame on the main thread (add the
// database with Engine::AddSystem for that); the loads are small files and the callers only need
// to see completion on a later frame.
class AssetDatabase : public EngineSystem {
 public:
  AssetDatabase(Logger& log, std::filesystem::path contentRoot);
  ~AssetDatabase() override;

  const std::filesystem::path& ContentRoot() const { return root_; }

  std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
  std::shared_ptr<const TextAsset> LoadText(std::string_view path);
  std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  std::shared_ptr<const Bytes> LoadBytes(std::string_view path);

  std::shared_ptr<AssetRequest<nlohmann::json>> LoadJsonAsync(std::string_view path);
  std::shared_ptr<AssetRequest<TextAsset>> LoadTextAsync(std::string_view path);
  std::shared_ptr<AssetRequest<Sprite>> LoadSpriteAsync(std::string_view path);
  std::shared_ptr<AssetRequest<Bytes>> LoadBytesAsync(std::string_view path);

  // The file an asset path names (exactly, no extension tried), for readers of their own such as
  // audio decoders. Nothing, with a logged error, when the path is refused or the file is absent.
  std::optional<std::filesystem::path> ResolveFile(std::string_view path);
  // Whether the path is safe and names a file, trying `extensions` after the path as given.
  // Logs nothing.
  bool Exists(std::string_view path, const std::vector<std::string>& extensions = {".json"}) const;

  // Asset paths that start with `prefix` + "/" name files below `folder` instead of the content
  // root, for content that lives elsewhere (the player's own songs). Paths are checked as usual.
  void Mount(std::string prefix, std::filesystem::path folder);
  // The folder mounted under `prefix`, or nothing.
  std::optional<std::filesystem::path> MountedFolder(std::string_view prefix) const;

  // Drops the cache (assets still held by callers stay alive).
  void Unload() { cache_.clear(); }
  std::size_t CachedCount() const { return cache_.size(); }

  void BeginFrame() override;

 private:
  enum class Kind { Json, Text, Sprite, Bytes };

  template <class T>
  std::shared_ptr<const T> Cached(Kind kind, std::string_view path,
                                  const std::function<std::shared_ptr<const T>(
                                      const std::string&, const std::filesystem::path&)>& load);
  template <class T>
  std::shared_ptr<AssetRequest<T>> Queue(
      std::string_view path, std::shared_ptr<const T> (AssetDatabase::*load)(std::string_view));
  // The first existing file among path + each extension; nothing (logged) when refused or absent.
  std::optional<std::filesystem::path> Find(std::string_view path,
                                            const std::vector<std::string>& extensions,
                                            bool logMissing) const;
  std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                      const std::string& path) const;

  std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file,
                                         const std::string& path) const;

  Logger& log_;
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::filesystem::path>> mounts_;
  std::unordered_map<std::string, std::shared_ptr<const void>> cache_;
  std::vector<std::function<void()>> pending_;
  std::unique_ptr<JsonDocument> spriteText_;  // parses each sprite description in turn
};

}  // namespace engine
