/*
 * Holds one instance's pose over shared SkeletonData. Local bone values are set first,
 * UpdateWorldTransform turns them into world maps, and CollectDrawItems reads those maps to emit
 * geometry. After a change to a bone or the scale, the world update must run before collecting, or
 * the old pose is drawn.
 */
#include "skeleton/Skeleton.h"

#include "skeleton/SkeletonData.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      skin_(&data_->DefaultSkin()),
      bones_(data_->Bones().size()),
      slots_(data_->Slots().size()) {
  SetToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  const auto& setup = data_->Bones();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BonePose& pose = bones_[i];
    pose.x = setup[i].x;
    pose.y = setup[i].y;
    pose.rotation = setup[i].rotation;
    pose.scaleX = setup[i].scaleX;
    pose.scaleY = setup[i].scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  const auto& setup = data_->Slots();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Points into the setup data, which data_ keeps alive; null means the slot shows nothing.
    slots_[i].attachment = setup[i].attachment.empty() ? nullptr : &setup[i].attachment;
    slots_[i].color = setup[i].color;
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = data_->FindSkin(name);
  if (skin == nullptr) return false;
  skin_ = skin;
  return true;
}

const Attachment* Skeleton::VisibleAttachment(int slot) const {
  const std::string* name = slots_[static_cast<std::size_t>(slot)].attachment;
  if (name == nullptr) return nullptr;
  // A skin need only hold what it changes, since the default skin is asked for the rest.
  if (const Attachment* a = skin_->Find(slot, *name)) return a;
  return data_->DefaultSkin().Find(slot, *name);
}

void Skeleton::UpdateWorldTransform() {
  const auto& setup = data_->Bones();
  const Affine2 root = Affine2::Scale(scaleX, scaleY);
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BonePose& b = bones_[i];
    const Affine2 local = Affine2::FromTrs(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
    const int parent = setup[i].parent;
    // One forward pass is enough because parents precede their children in the list. The
    // skeleton's own scale enters at the root and so reaches its descendants.
    b.world = (parent < 0 ? root : bones_[static_cast<std::size_t>(parent)].world) * local;
  }
}

void Skeleton::CollectDrawItems(const Affine2& toWorld, bool separate,
                                SkeletonDrawList& out) const {
  const auto& setup = data_->Slots();
  int part = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Counted before the visibility test, so an empty separator slot still starts a part.
    // Separators at slots 0 and 2 of four give parts 0, 0, 1, 1.
    if (separate && setup[i].separator && i > 0) ++part;
    const Attachment* a = VisibleAttachment(static_cast<int>(i));
    if (a == nullptr) continue;
    const Affine2 m = toWorld * bones_[static_cast<std::size_t>(setup[i].bone)].world;
    DrawItem item;
    item.slot = static_cast<int>(i);
    item.part = part;
    item.type = a->type;
    item.spritePath = a->spritePath;
    const Color s = slots_[i].color;
    item.color = {s.r * a->color.r, s.g * a->color.g, s.b * a->color.b, s.a * a->color.a};
    // Taken before this item's points are appended; the list is not cleared here, so earlier items
    // keep their ranges.
    item.firstVertex = out.positions.size();
    item.vertexCount = a->vertices.size();
    for (const Vec2& v : a->vertices) out.positions.push_back(m.Apply(v));
    item.uvs = a->uvs;
    item.triangles = a->triangles;
    out.items.push_back(item);
  }
}

}  // namespace engine
