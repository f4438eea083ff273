/*
 * Picks the content folder by gathering candidates in order of precedence and taking the first
 * that is a directory. File system errors come back as error codes, so a bad candidate is passed
 * over instead of throwing.
 */
#include "assets/ContentRoot.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "core/Logger.h"

namespace engine {

std::filesystem::path ExecutableDir() {
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

std::optional<std::filesystem::path> FindContentRoot(
    const std::optional<std::filesystem::path>& flag, Logger& log) {
  std::vector<std::filesystem::path> candidates;
  if (flag) candidates.push_back(*flag);
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("SINGBACK_CONTENT_DIR"); env != nullptr && *env != '\0') {
    candidates.emplace_back(env);
  }
  if (auto dir = ExecutableDir(); !dir.empty()) {
    candidates.push_back(dir / "content");
    candidates.push_back(dir / SINGBACK_DATA_FROM_BIN);
  }
  std::string tried;
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) {
      auto canonical = std::filesystem::weakly_canonical(candidate, error);
      // A folder that exists but can't be made canonical is still used, under the path it was
      // given.
      return error ? candidate : canonical;
    }
    // Only rejected candidates reach this line, so `tried` lists them in order for the error
    // below.
    tried += (tried.empty() ? "" : ", ") + candidate.string();
  }
  log.Error("No content folder found (tried: " + (tried.empty() ? std::string("nothing") : tried) +
            "); set SINGBACK_CONTENT_DIR or pass the content folder");
  return std::nullopt;
}

}  // namespace engine
