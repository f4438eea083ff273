#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace runnertest {

// A folder of player data of its own per run, so runs in parallel share no store.
class DataDir {
 public:
  explicit DataDir(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() /
              ("singback-runner-" + std::to_string(getpid()) + "-" + tag)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~DataDir() { std::filesystem::remove_all(path_); }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  std::string Path() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace runnertest
