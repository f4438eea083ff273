#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/EngineSystem.h"
#include "core/Logger.h"
#include "core/Random.h"
#include "core/RunList.h"
#include "core/Time.h"
#include "sequence/SequenceScheduler.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// A scene load in progress. `done` turns true on a frame after the load was asked for, at
// which point the completion callbacks run.
struct SceneLoad {
  std::string sceneName;
  bool done = false;
  std::vector<std::function<void()>> completed;
};

// The loop and everything it owns: objects and their scenes, clocks, sequences, systems, the
// log and the random numbers. Nothing in the engine is global; components reach it through
// their object.
//
// One frame (Step):
//   1. systems' BeginFrame (input), pending Starts;
//   2. physics ticks as the accumulated game time allows, each: FixedUpdate of every component,
//      then the systems' AfterPhysicsTick (trigger detection);
//   3. pending Starts, then Update of every component;
//   4. timed sequences resume;
//   5. systems' AfterSequences (tweens);
//   6. systems' EndFrame, destroyed objects removed, scene loads carried out.
// Time is accumulated in integer microseconds so that a run of equal frames gives an exact number
// of ticks (3.5 s of 60 fps frames is exactly 175 ticks of 0.02 s).
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Logger& Log() { return log_; }
  Random& Rng() { return random_; }
  const Time& GetTime() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
  void SetFixedDeltaTime(float seconds);
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  SequenceScheduler& Sequences() { return sequences_; }

  // Advances one frame by `realSeconds` of real time.
  void Step(float realSeconds);
  // Steps `frames` frames of `realSeconds` each (tests).
  void StepFrames(int frames, float realSeconds = 1.0f / 60.0f);
  // Steps whole frames until `seconds` of real time have passed.
  void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);

  // A new object in the current scene (or under `parent`), active, with no components.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Takes effect at the end of the frame (callbacks first); from now on the object and its
  // components get no other callback.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Moves a root object (or the root of the given object) to the scene kept across loads.
  void DontDestroyOnLoad(GameObject& object);
  // Deletes everything now, with callbacks (used when the game shuts down).
  void DestroyAll();

  // Scenes: a builder creates the objects of a named scene. LoadScene replaces the current
  // scene at the end of this frame; LoadSceneAsync does the same and reports done on a later
  // frame.
  void RegisterScene(std::string name, std::function<void(Engine&)> build);
  bool HasScene(std::string_view name) const;
  void LoadScene(const std::string& name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  Scene& CurrentScene() { return *current_; }
  Scene& PersistentScene() { return *persistent_; }
  // First object with this name (or path) among the roots of the current and kept scenes.
  GameObject* Find(std::string_view path) const;

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    systemIndex_[std::type_index(typeid(T))] = owned.get();
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  std::size_t ObjectCount() const { return objectCount_; }
  // A stamp no earlier call returned, for GameObject::FrameAt.
  std::uint64_t NewFrameStamp() { return ++frameStamps_; }

  // Tells every enabled component that the app went to the background or came back
  // (Component::OnApplicationPause), in creation order; repeats of the same state are dropped.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return applicationPaused_; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  // Delivers whatever callbacks a component is owed after a state change.
  void Refresh(Component& component);
  void RunPendingStarts();
  void DropPendingStart(Component& component);
  void SetRuns(Component& component, bool on);
  void RunPhysicsTick();
  void RunUpdates();
  void FlushDestroyed();
  void DeleteObject(std::unique_ptr<GameObject> object);
  void DeliverDestroy(GameObject& object);
  void DeliverDestroy(Component& component);
  // Drops a component about to be deleted from the update and start lists.
  void Forget(Component& component);
  void ForgetSubtree(GameObject& object);
  void CarryOutSceneLoad();
  // By index: a system added from inside a callback joins from the next call on.
  template <class Fn>
  void ForEachSystem(Fn fn) {
    for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
  }

  Logger log_;
  Random random_;
  Time time_;
  std::int64_t accumulatorUs_ = 0;
  std::int64_t fixedUs_ = 20'000;
  std::int64_t gameUs_ = 0;
  std::int64_t fixedTimeUs_ = 0;
  std::int64_t realUs_ = 0;

  std::unique_ptr<Scene> current_;
  std::unique_ptr<Scene> persistent_;
  std::size_t objectCount_ = 0;
  std::uint64_t frameStamps_ = 0;
  bool applicationPaused_ = false;

  std::vector<Component*> components_;  // creation order; nullptr once deleted
  // The started, enabled components in the scene whose class has an Update / a FixedUpdate, so
  // the loops never touch pooled, hidden or idle ones.
  RunList updates_;
  RunList ticks_;
  bool componentsHaveGaps_ = false;
  // Components enabled and not yet started, in the order they were enabled; one disabled
  // before its Start leaves the list (its slot is cleared) and joins again when re-enabled, so
  // a pool of never-used objects is never walked.
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;

  std::unordered_map<std::string, std::function<void(Engine&)>> sceneBuilders_;
  std::string pendingSceneLoad_;
  std::shared_ptr<SceneLoad> pendingLoadOp_;
  std::vector<std::shared_ptr<SceneLoad>> loadsToReport_;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
  SequenceScheduler sequences_;
};

}  // namespace engine
