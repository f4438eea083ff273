/*
 * Builds the copies of each tag up front as children of the pooler's object, then recycles them in
 * ring order. Awake registers the instance and builds; SpawnFromPool later advances a ring's head
 * and restarts the copy it finds there. listP and listT point at the same objects as the rings, so
 * pausing, continuing and clock corrections walk the notes without a tag lookup. The skin is
 * stored as well as applied, so SetSkin works before or after the build.
 */
#include "match/ObjectPooler.h"

#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/ArrowSkinSprites.h"
#include "match/GameplayArrowControll.h"
#include "match/IPoolerObject.h"

namespace game {

void ObjectPooler::Awake() {
  Instance = this;
  BuildPools();
}

void ObjectPooler::OnDestroy() {
  // A pooler that has since taken over Instance keeps its registration when this one is destroyed.
  if (Instance == this) Instance = nullptr;
}

void ObjectPooler::BuildPools() {
  poolDictionary.clear();
  for (const Pool& pool : pools) {
    if (poolDictionary.contains(pool.tag)) {
      Log().Error("ObjectPooler: pool tag \"" + pool.tag +
                  "\" is used twice; it and the pools after it are not built");
      return;
    }
    Ring ring;
    for (int k = 0; k < pool.size; ++k) {
      engine::GameObject& copy = GetGameObject().CreateChild(pool.tag);
      if (pool.objectTemplate) pool.objectTemplate(copy);
      if (pool.tag == "arrow") {
        // Must follow the template, which adds the arrow component that the skin is written to.
        ApplySkin(copy);
        if (auto* arrow = copy.GetComponent<GameplayArrowControll>()) arrow->ReserveTagRoom();
      }
      copy.SetActive(false);
      ring.objects.push_back(&copy);
      if (pool.tag == "arrow") listP.push_back(&copy);
      if (pool.tag == "talk") listT.push_back(&copy);
    }
    poolDictionary.emplace(pool.tag, std::move(ring));
  }
}

void ObjectPooler::OnEnable() {
  for (engine::GameObject* object : listP) object->SetActive(false);
  for (engine::GameObject* object : listT) object->SetActive(false);
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, engine::Vec3 position,
                                                float rotation) {
  const auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end() || it->second.objects.empty()) return nullptr;
  Ring& ring = it->second;
  engine::GameObject* object = ring.objects[ring.head];
  // With 3 copies the head runs 0, 1, 2, 0, so the fourth spawn reuses the first copy.
  ring.head = (ring.head + 1) % ring.objects.size();
  // Restarting ends whatever sequences the copy was still running in its previous use.
  object->SetActive(false);
  object->SetActive(true);
  object->SetPosition(position);
  object->SetRotation(rotation);
  // Runs last, so the copy's own reset already sees it active and in its new place.
  if (auto* pooled = object->GetComponent<IPoolerObject>()) pooled->OnObjectSpawn();
  return object;
}

void ObjectPooler::SetSkin(const ArrowSkinSprites& data) {
  skin_ = data;
  const auto it = poolDictionary.find(std::string_view("arrow"));
  if (it == poolDictionary.end()) return;
  for (engine::GameObject* object : it->second.objects) ApplySkin(*object);
}

void ObjectPooler::ApplySkin(engine::GameObject& note) const {
  if (!skin_) return;
  if (auto* arrow = note.GetComponent<GameplayArrowControll>()) {
    arrow->SetSkin(skin_->ArrowSprite, skin_->LineSprite, skin_->OpponentArrowSprite,
                   skin_->OpponentLineSprite);
  }
}

void ObjectPooler::PauseVelocityArrow() {
  for (engine::GameObject* object : listP) {
    if (!object->ActiveInHierarchy()) continue;
    if (auto* arrow = object->GetComponent<GameplayArrowControll>()) arrow->Stop();
  }
}

void ObjectPooler::ContinueVelocityArrow() {
  for (engine::GameObject* object : listP) {
    if (!object->ActiveInHierarchy()) continue;
    if (auto* arrow = object->GetComponent<GameplayArrowControll>()) arrow->Continue();
  }
}

void ObjectPooler::AdvanceArrows(float seconds) {
  for (engine::GameObject* object : listP) {
    if (!object->ActiveInHierarchy()) continue;
    auto* arrow = object->GetComponent<GameplayArrowControll>();
    // Notes frozen by Stop are skipped, or a clock correction would shift them during a pause.
    if (arrow != nullptr && !arrow->isStop) arrow->FallFor(seconds);
  }
}

}  // namespace game
