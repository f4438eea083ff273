#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/WorldFrame.h"

namespace engine {

class Engine;
class Scene;

// A node of the scene: name, tag, active flag, parent, ordered children (sibling order is draw
// order: the last child draws on top), a 2D transform and components. A parent owns its
// children; a root object is owned by its scene. Create objects through Engine::CreateObject or
// CreateChild; remove them with Engine::Destroy (takes effect at the end of the frame).
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Engine& GetEngine() const { return *engine_; }
  Scene* GetScene() const { return scene_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  // Reuses the tag's storage, so switching a pooled object between tags never allocates.
  void SetTag(std::string_view tag) { tag_.assign(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Activation acts at once: OnEnable / OnDisable run inside this call, through all children.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  bool IsDestroyed() const { return destroyRequested_; }

  GameObject* Parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of its scene) as the last child. With
  // `keepWorld` the world position, rotation and scale stay as they were.
  void SetParent(GameObject* parent, bool keepWorld = false);
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const { return *children_[index]; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A descendant by name or by path of names ("Panel/Button"); nullptr when there is none.
  GameObject* Find(std::string_view path) const;

  GameObject& CreateChild(std::string name);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // This object's own components of type T, appended to `out` (which the caller may reuse).
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  // This object first, then its descendants depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  std::size_t ComponentCount() const { return components_.size(); }

  // Local transform, relative to the parent (2D: rotation is degrees about the screen normal).
  Vec3 localPosition{};
  float localRotation = 0.0f;
  Vec3 localScale{1.0f, 1.0f, 1.0f};

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec3 LossyScale() const;
  // Maps a point from this object's local space into the world, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Where `local` lands in the world, with the world rotation and lossy scale, in one walk up
  // the parents: the same figures as TransformPoint, Rotation and LossyScale one by one.
  struct Pose {
    Vec3 point;
    float rotation;
    Vec3 scale;
  };
  Pose WorldPose(Vec3 local) const;
  // For a caller that reads many objects' world poses at a moment when nothing moves (one
  // trigger pass): with a fresh stamp from Engine::NewFrameStamp, each ancestor's frame is worked
  // out once for the stamp and shared by all its descendants, instead of every object walking
  // its parents. The figures are WorldPose's, to rounding.
  const WorldFrame& FrameAt(std::uint64_t stamp) const {
    return frameStamp_ == stamp && stamp != 0 ? frame_ : RefreshFrame(stamp);
  }
  // Only the parents' frames are kept: an object read once (a falling note) costs one step.
  Pose WorldPoseAt(Vec3 local, std::uint64_t stamp) const;

  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  friend class Engine;
  friend class Scene;
  GameObject(Engine& engine, Scene* scene, std::string name);

  void Attach(std::unique_ptr<Component> component);
  // `local` in the parent's space: this object's scale, rotation and position applied.
  Vec3 ToParent(Vec3 local) const;
  const WorldFrame& RefreshFrame(std::uint64_t stamp) const;
  // Recomputes active-in-scene for this subtree and delivers the callbacks that changed.
  void RefreshActive();
  std::vector<std::unique_ptr<GameObject>>& Siblings();
  std::unique_ptr<GameObject> Detach();
  void SetSceneRecursive(Scene* scene);

  Engine* engine_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
  mutable WorldFrame frame_;
  mutable std::uint64_t frameStamp_ = 0;  // the stamp frame_ was worked out for; 0: none
};

}  // namespace engine
