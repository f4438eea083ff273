#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Logger.h"

namespace engine {

// The player's data folder, where the preference store, analytics and screenshots live. The
// first of these that is set wins:
//   1. the --data-dir command-line flag;
//   2. the environment variable SINGBACK_DATA_DIR;
//   3. $XDG_DATA_HOME/singback (an absolute XDG_DATA_HOME only, as the XDG rules ask);
//   4. $HOME/.local/share/singback;
//   5. singback-data in the working folder (no home at all).
// Tests and separate profiles point the flag or the variable at folders of their own, so that
// they never share a store file.
class DataFolder {
 public:
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  // `flag` is the --data-dir value, empty when not given. `environment` reads variables (the
  // process environment when empty).
  static DataFolder Resolve(std::string_view flag, const Environment& environment = {});

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }
  // Where the choice came from ("--data-dir", "SINGBACK_DATA_DIR", ...), for log lines.
  const std::string& Source() const { return source_; }

  // Creates the folder if it is missing; logs why and returns false when it cannot.
  bool Ensure(Logger& log) const;

 private:
  DataFolder(std::filesystem::path path, std::string source)
      : path_(std::move(path)), source_(std::move(source)) {}

  std::filesystem::path path_;
  std::string source_;
};

}  // namespace engine
