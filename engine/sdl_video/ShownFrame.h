#pragma once

#include "core/Math.h"
#include "sdl_video/Letterbox.h"
#include "sdl_video/WorldView.h"
#include "ui/DrawList.h"

namespace engine {

// What a window last put on screen. A frame whose draw list, camera view and output size are
// those of the frame on screen looks exactly like it, so the window need not draw or present
// it: a still menu then costs nothing, where redrawing it 60 times a second costs a software
// renderer most of a core. Anything that moves or changes colour makes a different list, so
// animations are drawn every frame as before.
class ShownFrame {
 public:
  // Whether `list`, seen through `world` in an output letterboxed as `box`, is on screen.
  bool Shows(const DrawList& list, const WorldView& world, const Letterbox& box) const;
  // `list` was just presented; its items are taken over, `list` keeps the old ones for reuse.
  void Presented(DrawList& list, const WorldView& world, const Letterbox& box);
  // The screen's content was lost or overwritten (uncovered, resized, drawn over).
  void Forget() { valid_ = false; }

 private:
  struct View {
    Vec2 origin;
    Vec2 unit;
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    bool operator==(const View&) const = default;
  };
  static View ViewOf(const WorldView& world, const Letterbox& box);

  bool valid_ = false;
  DrawList list_;
  View view_;
};

}  // namespace engine
