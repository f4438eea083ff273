#include "sdl_video/ShownFrame.h"

#include <utility>

namespace engine {

ShownFrame::View ShownFrame::ViewOf(const WorldView& world, const Letterbox& box) {
  // The world view is a scale and an offset: two points pin it down.
  const Vec2 origin = world.ToCanvas({0.0f, 0.0f});
  const Vec2 one = world.ToCanvas({1.0f, 1.0f});
  return View{origin,      {one.x - origin.x, one.y - origin.y}, box.Left(), box.Top(), box.Width(),
              box.Height()};
}

bool ShownFrame::Shows(const DrawList& list, const WorldView& world, const Letterbox& box) const {
  return valid_ && ViewOf(world, box) == view_ && list == list_;
}

void ShownFrame::Presented(DrawList& list, const WorldView& world, const Letterbox& box) {
  std::swap(list, list_);
  view_ = ViewOf(world, box);
  valid_ = true;
}

}  // namespace engine
