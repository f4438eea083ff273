#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "match/ArrowSkinSprites.h"
#include "match/Pool.h"

namespace engine {
class GameObject;
}

namespace game {

// The fixed pools of notes ("arrow") and rating popups ("talk"). Every copy is built once, when
// the pooler first becomes active; spawning never creates or waits: each pool is a ring, and the
// spawn after `size` spawns takes the oldest copy back even if it is still on screen.
class ObjectPooler : public engine::Component {
 public:
  static inline ObjectPooler* Instance = nullptr;

  // A pool's copies in hand-out order; `head` is the next one handed out.
  struct Ring {
    std::vector<engine::GameObject*> objects;
    std::size_t head = 0;
  };
  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::vector<Pool> pools;  // set by the scene builder
  std::unordered_map<std::string, Ring, TagHash, std::equal_to<>> poolDictionary;
  std::vector<engine::GameObject*> listP;  // the notes
  std::vector<engine::GameObject*> listT;  // the rating popups

  // The object handed out (restarted, placed, reset), or null when no pool has `tag`.
  engine::GameObject* SpawnFromPool(std::string_view tag, engine::Vec3 position, float rotation);
  // Skins every note copy; copies built later (the pools are built when the pooler first becomes
  // active) take the last skin set.
  void SetSkin(const ArrowSkinSprites& data);
  // Freeze and release the notes active at the time of the call; inactive ones are untouched.
  void PauseVelocityArrow();
  void ContinueVelocityArrow();
  // Moves the falling notes as far as `seconds` of their fall (negative: back up), the way the
  // match clock was just corrected; frozen and inactive notes stay.
  void AdvanceArrows(float seconds);

 protected:
  void Awake() override;
  // A match screen shown again starts with no notes or popups left from the last one.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void BuildPools();
  void ApplySkin(engine::GameObject& note) const;

  std::optional<ArrowSkinSprites> skin_;
};

}  // namespace game
