/*
 * Get maps a content path to a texture, calling Load on the first request, which checks the path,
 * decodes the image and uploads its pixels. Nothing is evicted, so returned pointers stay valid as
 * long as the cache.
 */
#include "sdl_video/TextureCache.h"

#include "assets/AssetPath.h"
#include "core/Logger.h"
#include "sdl_video/ImagePixels.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer& renderer, Logger& log, std::filesystem::path contentRoot)
    : renderer_(renderer), log_(log), root_(std::move(contentRoot)) {}

SDL_Texture* TextureCache::Get(std::string_view imagePath) {
  auto it = textures_.find(std::string(imagePath));
  if (it == textures_.end()) {
    std::string key(imagePath);
    // The result is stored even when null, which keeps a bad path from reaching the disk and the
    // log again.
    it = textures_.emplace(key, Load(key)).first;
  }
  return it->second.get();
}

sdl::Texture TextureCache::Load(const std::string& imagePath) {
  if (auto refused = CheckAssetPath(imagePath)) {
    log_.Error("Image \"" + imagePath + "\" not drawn: " + *refused);
    return nullptr;
  }
  std::string error;
  std::optional<ImagePixels> image = ImagePixels::Load(root_ / imagePath, error);
  if (!image) {
    log_.Error("Image \"" + imagePath + "\" not drawn: " + error);
    return nullptr;
  }
  const int w = image->Width();
  const int h = image->Height();
  sdl::Texture texture(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
  // The pitch is bytes per row: RGBA32 takes four bytes a pixel, so a 100 pixel wide image has
  // rows of 400.
  if (texture == nullptr || SDL_UpdateTexture(texture.get(), nullptr, image->Data(), w * 4) != 0) {
    log_.Error("Image \"" + imagePath + "\" not drawn: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine
