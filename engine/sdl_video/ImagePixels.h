#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// An image file decoded to 8-bit RGBA rows, top row first (PNG, JPEG, BMP, TGA...).
class ImagePixels {
 public:
  // Nothing, with `error` set, when the file cannot be read as an image.
  static std::optional<ImagePixels> Load(const std::filesystem::path& file, std::string& error);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const unsigned char* Data() const { return data_.get(); }
  unsigned char* Data() { return data_.get(); }

 private:
  struct Free {
    void operator()(unsigned char* pixels) const;
  };
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<unsigned char, Free> data_;
};

}  // namespace engine
