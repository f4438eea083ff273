#include "ui/DrawList.h"

#include <utility>

namespace engine {

// Out of line, and built in place: GCC 12 misreads a braced variant temporary here as used
// before it is set.
void DrawList::Add(QuadItem quad) {
  items_.emplace_back().space = space_;
  items_.back().item.emplace<QuadItem>(std::move(quad));
}
void DrawList::Add(TextItem text) {
  items_.emplace_back().space = space_;
  items_.back().item.emplace<TextItem>(std::move(text));
}
void DrawList::Add(MeshItem mesh) {
  items_.emplace_back().space = space_;
  items_.back().item.emplace<MeshItem>(std::move(mesh));
}

}  // namespace engine
