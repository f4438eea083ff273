/*
 * Checks the text of an asset path and cuts an asset's name out of it, working on the string alone
 * without touching the disk.
 */
#include "assets/AssetPath.h"

namespace engine {

std::optional<std::string> CheckAssetPath(std::string_view path) {
  if (path.empty()) return "the path is empty";
  if (path.find('\0') != std::string_view::npos) return "the path holds a NUL character";
  if (path.find('\\') != std::string_view::npos) return "the path holds a backslash";
  if (path.front() == '/') return "the path is absolute";
  std::size_t start = 0;
  // Components are compared whole: "a/.." gives "a" at 0, then ".." at 2 and is refused, while
  // "..a" passes.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return "the path climbs out with \"..\"";
    start = end + 1;
  }
  return std::nullopt;
}

std::string AssetName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A leading dot belongs to the name (a hidden file), not to a suffix.
  const std::size_t dot = file.find('.', 1);
  // With no dot found, `dot` is npos and the whole file name is kept.
  return std::string(file.substr(0, dot));
}

}  // namespace engine
