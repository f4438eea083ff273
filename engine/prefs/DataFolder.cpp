/*
 * Turns a flag value and environment variables into one folder path plus a label for its source,
 * and touches the disk only in Ensure. Resolve is a chain of early returns, so the order of its
 * tests is the precedence; a variable that is set but empty counts as unset.
 */
#include "prefs/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ProcessVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

DataFolder DataFolder::Resolve(std::string_view flag, const Environment& environment) {
  const Environment& lookup = environment ? environment : Environment(ProcessVariable);
  auto variable = [&](const char* name) -> std::string {
    std::optional<std::string> value = lookup(name);
    return value ? *value : std::string();
  };
  if (!flag.empty()) return DataFolder(fs::path(flag), "--data-dir");
  if (std::string own = variable("SINGBACK_DATA_DIR"); !own.empty()) {
    return DataFolder(fs::path(own), "SINGBACK_DATA_DIR");
  }
  // An unset variable gives an empty path, which is not absolute, so it falls through to HOME just
  // as a relative value does.
  if (fs::path xdg = variable("XDG_DATA_HOME"); xdg.is_absolute()) {
    return DataFolder(xdg / "singback", "XDG_DATA_HOME");
  }
  if (std::string home = variable("HOME"); !home.empty()) {
    return DataFolder(fs::path(home) / ".local" / "share" / "singback", "HOME");
  }
  return DataFolder(fs::path("singback-data"), "working folder");
}

bool DataFolder::Ensure(Logger& log) const {
  std::error_code ec;
  fs::create_directories(path_, ec);
  // If creation fails, the short circuit keeps its error in ec, which is_directory would
  // overwrite.
  if (ec || !fs::is_directory(path_, ec)) {
    log.Error("Cannot use the data folder " + path_.string() + " (from " + source_ +
              "): " + (ec ? ec.message() : "not a folder"));
    return false;
  }
  return true;
}

}  // namespace engine
