/*
 * Keeps the object tree: who owns whom, what is active, and where things sit in the world. A
 * parent's children_ or a scene's roots_ holds the owning pointer, so a move is a Detach followed
 * by an insert. Active state flows down through RefreshActive, which hands components to
 * Engine::Refresh for their callbacks. Local position, rotation and scale are what is stored;
 * world values come from climbing parent_ or from frames cached per stamp.
 */
#include "core/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Engine.h"
#include "core/Scene.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene* scene, std::string name)
    : engine_(&engine), scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The back pointer and the engine slot must be set before Refresh, which may run Awake and
// OnEnable inside this call.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  engine_->Register(c);
  // A component added to a destroyed object is marked too: it never wakes, so it gets no OnDestroy
  // either, and is deleted with the object.
  if (destroyRequested_) {
    c.destroyRequested_ = true;
    return;
  }
  engine_->Refresh(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
  const bool now = activeSelf_ && parentActive && !destroyRequested_;
  // Children depend only on this flag, so if it holds, the subtree needs no visit: switching on a
  // child of an inactive parent ends here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add components or children; index loops see additions and never dangle,
  // because nothing is deleted before the end of the frame.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy_ != now) return;  // a callback flipped us back; that call finished
    engine_->Refresh(*components_[i]);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (activeInHierarchy_ != now) return;
    children_[i]->RefreshActive();
  }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
  return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

// The caller becomes the owner, and dropping the result deletes the object. parent_ and scene_
// keep their old values until the caller changes them.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = Siblings();
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) {
    SetAsLastSibling();
    return;
  }
  // The walk starts at the new parent itself, so making an object its own child is refused as
  // well.
  for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      engine_->Log().Error("\"" + name_ + "\" can't become a child of its own descendant");
      return;
    }
  }
  // Read the world values while parent_ still names the old parent; the getters climb through it.
  const Vec3 worldPos = Position();
  const float worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  // Detach looks in the old parent's list, so it must run before parent_ changes.
  std::unique_ptr<GameObject> self = Detach();
  parent_ = parent;
  if (parent != nullptr) {
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent_ != nullptr ? parent_->LossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scaled 2 gives a local 3. An axis the parent flattens to 0 gets
    // 0 instead of a division by zero.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                  ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  RefreshActive();
}

int GameObject::SiblingIndex() const {
  const auto& list = const_cast<GameObject*>(this)->Siblings();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = Siblings();
  std::unique_ptr<GameObject> self = Detach();
  // The index counts places after the object is taken out: moving A to 1 in A, B, C gives B, A, C.
  // SetAsLastSibling passes 3 there, which is clamped to 2, the end.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void GameObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(Siblings().size()));
}

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->destroyRequested_ || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // Several children may share a name, so a failed search under one goes on to the next.
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
  return engine_->CreateObject(std::move(name), this);
}

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

// Scales, then turns, then moves. With scale 2, rotation 90 and position (5, 0), the point (1, 0)
// becomes (2, 0), then (0, 2), then (5, 2).
Vec3 GameObject::ToParent(Vec3 local) const {
  const float r = localRotation * kDegToRad;
  // Most objects are not turned: cos(±0) is 1 and sin(±0) is ±0, exactly what the library
  // returns, without its cost on every level of every collider's chain each tick.
  const float c = r == 0.0f ? 1.0f : std::cos(r);
  const float s = r == 0.0f ? r : std::sin(r);
  const Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  return {scaled.x * c - scaled.y * s + localPosition.x,
          scaled.x * s + scaled.y * c + localPosition.y, scaled.z + localPosition.z};
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  const Vec3 inParent = ToParent(local);
  return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

GameObject::Pose GameObject::WorldPose(Vec3 local) const {
  // The point goes up the chain as TransformPoint takes it; rotation and scale add up from the
  // root down, in the order Rotation and LossyScale add them, so the figures are the same.
  constexpr std::size_t kDepth = 32;
  std::array<const GameObject*, kDepth> chain{};
  std::size_t depth = 0;
  Vec3 point = local;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    point = o->ToParent(point);
    if (depth == kDepth) return {point, Rotation(), LossyScale()};  // deeper than any scene
    chain[depth++] = o;
  }
  float rotation = chain[depth - 1]->localRotation;
  Vec3 scale = chain[depth - 1]->localScale;
  // Starts just below the root, whose values are already taken: with depth 3 it visits 1, then 0;
  // a lone root skips the loop.
  for (std::size_t i = depth - 1; i-- > 0;) {
    const GameObject& o = *chain[i];
    rotation = rotation + o.localRotation;
    scale = {scale.x * o.localScale.x, scale.y * o.localScale.y, scale.z * o.localScale.z};
  }
  return {point, rotation, scale};
}

// Builds on the parent's frame for the same stamp, so a shared ancestor's frame can serve many
// objects. A later change to the local values does not reach frame_ until the next refresh.
const WorldFrame& GameObject::RefreshFrame(std::uint64_t stamp) const {
  static constexpr WorldFrame kWorld{};
  const WorldFrame& parent = parent_ != nullptr ? parent_->FrameAt(stamp) : kWorld;
  frame_ = parent.Child(localPosition, localRotation, localScale);
  frameStamp_ = stamp;
  return frame_;
}

// This object's own local values are read live; only what lies above it comes from the parent's
// frame.
GameObject::Pose GameObject::WorldPoseAt(Vec3 local, std::uint64_t stamp) const {
  const Vec3 inParent = ToParent(local);
  if (parent_ == nullptr) return {inParent, localRotation, localScale};
  const WorldFrame& parent = parent_->FrameAt(stamp);
  return {parent.Apply(inParent),
          parent.rotation + localRotation,
          {parent.scale.x * localScale.x, parent.scale.y * localScale.y,
           parent.scale.z * localScale.z}};
}

// Undoes ToParent from the root down, in reverse order: (5, 2) in the example there goes back to
// (0, 2), (2, 0) and (1, 0). An axis with scale 0 can't be undone and gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
  const Vec3 d = inParent - localPosition;
  const float r = -localRotation * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  const Vec3 unrotated{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
  return {localScale.x != 0 ? unrotated.x / localScale.x : 0,
          localScale.y != 0 ? unrotated.y / localScale.y : 0,
          localScale.z != 0 ? unrotated.z / localScale.z : 0};
}

Vec3 GameObject::Position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec3 world) {
  localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

// A plain sum of degrees, not wrapped: 350 under 20 gives 370.
float GameObject::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() + localRotation : localRotation;
}

void GameObject::SetRotation(float worldDegrees) {
  localRotation = parent_ != nullptr ? worldDegrees - parent_->Rotation() : worldDegrees;
}

// Multiplies axis by axis and ignores rotation: an unscaled child turned 90 degrees under a parent
// scaled (2, 1) still reports (2, 1).
Vec3 GameObject::LossyScale() const {
  if (parent_ == nullptr) return localScale;
  const Vec3 p = parent_->LossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace engine
