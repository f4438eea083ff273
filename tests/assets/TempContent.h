#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A content folder of its own below the system's temporary folder, removed afterwards.
class TempContent {
 public:
  TempContent() {
    std::random_device seed;
    base_ = std::filesystem::temp_directory_path() /
            ("singback-assets-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(base_ / "content");
  }
  ~TempContent() {
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  std::filesystem::path Root() const { return base_ / "content"; }
  std::filesystem::path Base() const { return base_; }

  // Writes `text` at `relative` below the content folder (or below the base with `outside`).
  void Write(std::string_view relative, std::string_view text, bool outside = false) const {
    auto file = (outside ? base_ : Root()) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path base_;
};
