#pragma once

#include <filesystem>
#include <vector>

#include <SDL.h>

#include "sdl_video/GeometryBatch.h"
#include "sdl_video/GeometrySubmitter.h"
#include "sdl_video/Letterbox.h"
#include "sdl_video/RunPainter.h"
#include "sdl_video/SpriteTextureCache.h"
#include "sdl_video/TextCache.h"
#include "sdl_video/TextureCache.h"
#include "sdl_video/WorldView.h"
#include "ui/DrawList.h"

namespace engine {

class Engine;
class Logger;

// Draws a frame's DrawList with one SDL renderer (a window's, or the software renderer of an
// offscreen surface). The canvas is letterboxed into the renderer's output: the bars are black
// and nothing spills into them. Items draw in list order; world items go through the WorldView
// given for the frame, canvas items straight onto the canvas; what lies wholly off the canvas is
// skipped. A vector sprite that stands upright (or in quarter turns) is copied from a picture of it
// made at its output size; turned at other angles, or cut by a radial fill, it becomes triangles
// sized to the output. Image files and texts become textures (all cached per renderer); skeleton
// meshes are drawn as they come. Colours tint; fill amounts cut the picture or the geometry.
// Opaque geometry is drawn with blending off, which the software renderer fills far faster; on
// the software renderer, one-coloured meshes and figures drawn from their shapes are filled as
// runs of pixels rather than triangles (SetShortcuts(false) draws the plain way, for comparison).
class SdlRenderer {
 public:
  // `renderer` must outlive this object.
  SdlRenderer(SDL_Renderer& renderer, Logger& log, std::filesystem::path contentRoot);

  // Clears the output and draws `list`. Does not present.
  void Draw(const DrawList& list, const WorldView& world);
  // Builds the scene's draw list and draws it, world items through the main camera.
  void DrawScene(Engine& engine);
  // The letterbox of the renderer's output as it is now.
  Letterbox OutputLetterbox() const;

  SDL_Renderer& Renderer() const { return renderer_; }
  TextureCache& Textures() { return textures_; }
  TextCache& Texts() { return texts_; }
  SpriteTextureCache& SpritePictures() { return sprites_; }
  // Off: every vector sprite is drawn from its shapes and every mesh as triangles, every frame
  // (the reference the pictures and runs are checked against).
  void SetShortcuts(bool on) { shortcuts_ = on; }

 private:
  struct Frame {
    Letterbox box;
    WorldView world;
    SDL_Rect canvas;  // the canvas in target pixels
    Vec2 Map(Vec2 p, DrawSpace space) const {
      return box.CanvasToTarget(space == DrawSpace::World ? world.ToCanvas(p) : p);
    }
    // Whether the box from `min` to `max` (target pixels) reaches into the canvas.
    bool Shows(Vec2 min, Vec2 max) const;
  };

  // Whether `item` paints every pixel of the canvas opaquely with what is ready this frame, so
  // only the letterbox bars need clearing.
  bool Covers(const DrawListItem& item, const Frame& frame);
  void ClearBars(const Frame& frame);
  void DrawQuad(const QuadItem& quad, DrawSpace space, const Frame& frame);
  void DrawText(const TextItem& text, DrawSpace space, const Frame& frame);
  void DrawMesh(const MeshItem& mesh, DrawSpace space, const Frame& frame);
  // A plain colour or vector sprite on whole pixels: fills or copies a rectangle. False when the
  // sprite has no picture this frame.
  bool DrawPlaced(const QuadItem& quad, const SpriteTextureCache::Placement& placement,
                  SDL_Point topLeft);
  // Sends `batch` (positions already in output pixels) tinted by `tint`.
  void Submit(const GeometryBatch& batch, Color tint, SDL_Texture* texture);
  // Logs SDL's error the first time drawing fails.
  void Failed();

  SDL_Renderer& renderer_;
  Logger& log_;
  TextureCache textures_;
  TextCache texts_;
  SpriteTextureCache sprites_;
  bool shortcuts_ = true;
  bool software_ = false;  // SDL's software renderer: meshes are filled as runs of pixels
  RunPainter runs_;
  DrawList list_;
  GeometryBatch local_;
  GeometryBatch clipped_;
  GeometrySubmitter submitter_;
  bool geometryFailed_ = false;
};

}  // namespace engine
