/*
 * Turns asset paths into files and files into shared, immutable objects kept by kind and path. A
 * load goes through Cached, which answers from the cache or has Find locate the file, then runs
 * the kind's own loader on it and keeps a successful result. Asynchronous loads are the same loads
 * put in a queue that BeginFrame empties, so they share the cache and the error handling. Failures
 * are logged where they occur and reach the caller as an empty pointer.
 */
#include "assets/AssetDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "assets/AssetPath.h"
#include "assets/SpriteReader.h"
#include "core/Logger.h"
#include "json/JsonDocument.h"

namespace engine {

// The logger is held by reference and must outlive the database.
AssetDatabase::AssetDatabase(Logger& log, std::filesystem::path contentRoot)
    : log_(log), root_(std::move(contentRoot)), spriteText_(std::make_unique<JsonDocument>()) {}

// Defined here because the header only declares JsonDocument, and destroying the unique_ptr needs
// the complete type.
AssetDatabase::~AssetDatabase() = default;

// Every lookup passes through here, so the path check covers cache misses, ResolveFile and Exists
// alike. With logMissing false, both a refusal and an absent file stay silent.
std::optional<std::filesystem::path> AssetDatabase::Find(std::string_view path,
                                                         const std::vector<std::string>& extensions,
                                                         bool logMissing) const {
  if (auto refusal = CheckAssetPath(path)) {
    if (logMissing) log_.Error("Refused asset path \"" + std::string(path) + "\": " + *refusal);
    return std::nullopt;
  }
  std::filesystem::path base = root_;
  std::string_view rest = path;
  // The first matching mount in the order of mounting wins. A match needs the slash and at least
  // one character after it: with prefix "songs", "songs/a" becomes "a" in the mounted folder,
  // while "songs2/a" and "songs/" stay with the content root.
  for (const auto& [prefix, folder] : mounts_) {
    if (path.size() > prefix.size() + 1 && path.starts_with(prefix) && path[prefix.size()] == '/') {
      base = folder;
      rest = path.substr(prefix.size() + 1);
      break;
    }
  }
  // The empty extension comes first, so a file named exactly as asked wins over one with an added
  // extension.
  std::vector<std::string> tries{""};
  tries.insert(tries.end(), extensions.begin(), extensions.end());
  for (const auto& extension : tries) {
    auto file = base / (std::string(rest) + extension);
    // Taking an error code keeps the check from throwing; a file that cannot be examined counts as
    // absent.
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  if (logMissing) {
    log_.Error("Asset not found: \"" + std::string(path) + "\" (content folder " + base.string() +
               ")");
  }
  return std::nullopt;
}

// Mounting leaves the cache alone, so a path already loaded keeps giving the earlier asset until
// Unload.
void AssetDatabase::Mount(std::string prefix, std::filesystem::path folder) {
  mounts_.emplace_back(std::move(prefix), std::move(folder));
}

std::optional<std::filesystem::path> AssetDatabase::MountedFolder(std::string_view prefix) const {
  for (const auto& [name, folder] : mounts_) {
    if (name == prefix) return folder;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> AssetDatabase::ResolveFile(std::string_view path) {
  return Find(path, {}, true);
}

bool AssetDatabase::Exists(std::string_view path,
                           const std::vector<std::string>& extensions) const {
  return Find(path, extensions, false).has_value();
}

// Gives the whole file or nothing: a partial read is discarded, while an empty file is a valid
// empty string. The second parameter is the asset's name and serves only the error message.
std::optional<std::string> AssetDatabase::ReadFile(const std::filesystem::path& file,
                                                   const std::string& path) const {
  // Fast JSON parsers read past the end of their text; the spare room lets them parse a text
  // asset where it lies instead of copying it.
  constexpr std::size_t kSpareBytes = 64;
  // One open, its size from the open file: a screen loads a hundred and more small assets, and
  // each lookup of a path costs more than the read.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  std::optional<std::string> text;
  struct stat info {};
  // Opening a directory for reading can succeed, so the type is checked on the open descriptor as
  // well.
  if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const auto size = static_cast<std::size_t>(info.st_size);
    text.emplace();
    // Reserving before resizing gets the spare room in a single allocation; the string's size
    // still equals the file's.
    text->reserve(size + kSpareBytes);
    text->resize(size);
    std::size_t filled = 0;
    while (filled < size) {
      const ssize_t n = ::read(fd, text->data() + filled, size - filled);
      // A signal can interrupt a read before any data arrives; that is no failure, so the read is
      // repeated.
      if (n < 0 && errno == EINTR) continue;
      // Zero means the file ended before its reported size; this and a real error both leave
      // `filled` short, which drops the text below.
      if (n <= 0) break;
      filled += static_cast<std::size_t>(n);
    }
    if (filled < size) text.reset();
  }
  if (fd >= 0) ::close(fd);
  if (!text) log_.Error("Asset could not be read: \"" + path + "\"");
  return text;
}

std::optional<nlohmann::json> AssetDatabase::ReadJson(const std::filesystem::path& file,
                                                      const std::string& path) const {
  auto text = ReadFile(file, path);
  if (!text) return std::nullopt;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    log_.Error("Asset \"" + path + "\" is not valid JSON");
    return std::nullopt;
  }
  return doc;
}

// The loader runs only on a miss and receives the path as asked, for messages and names, along
// with the file found.
template <class T>
std::shared_ptr<const T> AssetDatabase::Cached(
    Kind kind, std::string_view path,
    const std::function<std::shared_ptr<const T>(const std::string&, const std::filesystem::path&)>&
        load) {
  // The kind is part of the key, so one path loaded as text and as JSON makes two entries. The
  // path is kept as asked: "a" and "a.json" are separate entries even if they name the same file.
  std::string key = std::to_string(static_cast<int>(kind)) + ":" + std::string(path);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // The cache holds untyped pointers; the cast is right as long as each kind is always used with
    // the same T.
    return std::static_pointer_cast<const T>(it->second);
  }
  // The order must follow the Kind enum, whose value is the index. The empty last entry means
  // bytes need their exact file name.
  static const std::vector<std::string> kExtensions[] = {
      {".json"}, {".txt", ".json"}, {".png", ".json"}, {}};  // by Kind
  auto file = Find(path, kExtensions[static_cast<int>(kind)], true);
  if (!file) return nullptr;
  auto asset = load(std::string(path), *file);
  // A failed load is not remembered, so asking again searches, reads and logs again.
  if (asset) cache_.emplace(std::move(key), asset);
  return asset;
}

std::shared_ptr<const nlohmann::json> AssetDatabase::LoadJson(std::string_view path) {
  return Cached<nlohmann::json>(
      Kind::Json, path,
      [this](const std::string& name,
             const std::filesystem::path& file) -> std::shared_ptr<const nlohmann::json> {
        auto doc = ReadJson(file, name);
        return doc ? std::make_shared<const nlohmann::json>(std::move(*doc)) : nullptr;
      });
}

std::shared_ptr<const TextAsset> AssetDatabase::LoadText(std::string_view path) {
  return Cached<TextAsset>(
      Kind::Text, path,
      [this](const std::string& name,
             const std::filesystem::path& file) -> std::shared_ptr<const TextAsset> {
        auto text = ReadFile(file, name);
        if (!text) return nullptr;
        return std::make_shared<const TextAsset>(TextAsset{name, std::move(*text)});
      });
}

std::shared_ptr<const Bytes> AssetDatabase::LoadBytes(std::string_view path) {
  return Cached<Bytes>(Kind::Bytes, path,
                       [this](const std::string& name,
                              const std::filesystem::path& file) -> std::shared_ptr<const Bytes> {
                         auto text = ReadFile(file, name);
                         if (!text) return nullptr;
                         auto bytes = std::make_shared<Bytes>(text->size());
                         for (std::size_t i = 0; i < text->size(); ++i) {
                           (*bytes)[i] = static_cast<std::byte>((*text)[i]);
                         }
                         return bytes;
                       });
}

std::shared_ptr<const Sprite> AssetDatabase::LoadSprite(std::string_view path) {
  return Cached<Sprite>(
      Kind::Sprite, path,
      [this](const std::string& name,
             const std::filesystem::path& file) -> std::shared_ptr<const Sprite> {
        // The extension of the file found, not of the path asked for, decides the route:
        // everything but ".json" is read as an image.
        if (file.extension() != ".json") {
          auto sprite = SpriteReader::FromImageFile(file, name);
          if (!sprite) {
            log_.Error("Asset \"" + name + "\" is not a readable image");
            return nullptr;
          }
          sprite->imagePath = std::filesystem::relative(file, root_).generic_string();
          return std::make_shared<const Sprite>(std::move(*sprite));
        }
        // A screen shows a hundred and more sprites: their descriptions are parsed by simdjson,
        // into one document reused from sprite to sprite, instead of into trees of maps.
        const auto text = ReadFile(file, name);
        if (!text) return nullptr;
        // The shared document holds one description at a time, so the sprite must be built before
        // the next Parse. The callback below only resolves image paths and never parses, which
        // keeps the document intact meanwhile.
        if (!spriteText_->Parse(*text)) {
          log_.Error("Asset \"" + name + "\" is not valid JSON");
          return nullptr;
        }
        std::string error;
        auto sprite = SpriteReader::FromView(
            spriteText_->Root(), name,
            [this](const std::string& image) { return ResolveFile(image); }, error);
        if (!sprite) {
          log_.Error("Sprite \"" + name + "\": " + error);
          return nullptr;
        }
        return std::make_shared<const Sprite>(std::move(*sprite));
      });
}

// The path is copied into the request because the caller's view may be gone by the time the load
// runs. The queued function shares ownership of the request, so it completes even if the caller
// lets go of it, and a failed load completes it with an empty pointer.
template <class T>
std::shared_ptr<AssetRequest<T>> AssetDatabase::Queue(
    std::string_view path, std::shared_ptr<const T> (AssetDatabase::*load)(std::string_view)) {
  auto request = std::make_shared<AssetRequest<T>>();
  request->path = std::string(path);
  pending_.push_back([this, request, load] { request->Complete((this->*load)(request->path)); });
  return request;
}

std::shared_ptr<AssetRequest<nlohmann::json>> AssetDatabase::LoadJsonAsync(std::string_view path) {
  return Queue<nlohmann::json>(path, &AssetDatabase::LoadJson);
}
std::shared_ptr<AssetRequest<TextAsset>> AssetDatabase::LoadTextAsync(std::string_view path) {
  return Queue<TextAsset>(path, &AssetDatabase::LoadText);
}
std::shared_ptr<AssetRequest<Sprite>> AssetDatabase::LoadSpriteAsync(std::string_view path) {
  return Queue<Sprite>(path, &AssetDatabase::LoadSprite);
}
std::shared_ptr<AssetRequest<Bytes>> AssetDatabase::LoadBytesAsync(std::string_view path) {
  return Queue<Bytes>(path, &AssetDatabase::LoadBytes);
}

// The queue is moved to a local before running, so a callback that queues another load cannot
// disturb the loop. Loads run in the order they were asked for.
void AssetDatabase::BeginFrame() {
  // Loads asked for by these callbacks wait for the next frame.
  auto loads = std::move(pending_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  pending_.clear();
  for (auto& load : loads) load();
}

}  // namespace engine
