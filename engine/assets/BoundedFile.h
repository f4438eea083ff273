#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads a file that the player or a content author names: regular files only (a device, a FIFO
// or a folder would block or never end) and no larger than a limit, so that a wrong path ends
// in a clear message rather than a hang or an exhausted memory.
class BoundedFile {
 public:
  static constexpr std::size_t kChartLimit = 64u * 1024u * 1024u;  // the game's charts

  // The whole file in `text`; false with the reason in `error` (without the path).
  static bool Read(const std::filesystem::path& file, std::size_t limit, std::string& text,
                   std::string& error);
};

}  // namespace engine
