/*
 * Copies a skeleton's current draw items into the frame's draw list as meshes. The animation is
 * looked up on the object at each call, so it may be missing: the sorting order is then 0 and
 * nothing is drawn.
 */
#include "sdl_video/SkeletonRenderer.h"

#include "core/GameObject.h"
#include "skeleton/SkeletonAnimation.h"
#include "ui/DrawList.h"

namespace engine {

const SkeletonAnimation* SkeletonRenderer::Animation() const {
  return GetGameObject().GetComponent<SkeletonAnimation>();
}

int SkeletonRenderer::SortingOrder() const {
  const SkeletonAnimation* animation = Animation();
  return animation != nullptr ? animation->sortingOrder : 0;
}

void SkeletonRenderer::Collect(DrawList& list) const {
  const SkeletonAnimation* animation = Animation();
  if (animation == nullptr || !animation->IsActiveAndEnabled()) return;
  // The scratch list must be emptied first, or the last frame's attachments would be drawn again.
  scratch_.Clear();
  animation->CollectDrawItems(scratch_);
  AppendMeshes(scratch_, list);
}

void SkeletonRenderer::AppendMeshes(const SkeletonDrawList& items, DrawList& list) {
  for (const DrawItem& item : items.items) {
    MeshItem mesh;
    const auto positions = items.Positions(item);
    // The mesh gets its own copies, because the draw list can outlive the items, which Collect
    // clears on its next call.
    mesh.positions.assign(positions.begin(), positions.end());
    mesh.indices.assign(item.triangles.begin(), item.triangles.end());
    mesh.color = item.color;
    // Rectangles, ellipses and polygons are read as an outline and the triangles that fill it.
    mesh.outlined = item.type != AttachmentType::Sprite;
    if (item.type == AttachmentType::Sprite) {
      mesh.imagePath = std::string(item.spritePath);
      mesh.uvs.assign(item.uvs.begin(), item.uvs.end());
    }
    list.Add(std::move(mesh));
  }
}

}  // namespace engine
