/*
 * Decodes an image through stb_image, asking for 4 channels so that even a grey or RGB file yields
 * width * height * 4 bytes, which stbi_image_free releases when their owner goes.
 */
#include "sdl_video/ImagePixels.h"

#include <stb_image.h>

namespace engine {

void ImagePixels::Free::operator()(unsigned char* pixels) const {
  stbi_image_free(pixels);
}

std::optional<ImagePixels> ImagePixels::Load(const std::filesystem::path& file,
                                             std::string& error) {
  ImagePixels image;
  int channels = 0;
  image.data_.reset(stbi_load(file.c_str(), &image.width_, &image.height_, &channels, 4));
  if (image.data_ == nullptr) {
    error = stbi_failure_reason();
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
