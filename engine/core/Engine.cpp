#include "core/Engine.h"

#include <algorithm>
#include <cmath>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Scene.h"

namespace engine {

namespace {
// Frame and tick lengths arrive as floats (0.04f is 0.03999999910...): whole microseconds keep
// them exact enough that equal frames always add up to whole ticks.
std::int64_t ToUs(double seconds) {
  return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}
}  // namespace

Engine::Engine()
    : current_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      sequences_(time_) {}

Engine::~Engine() {
  DestroyAll();
}

void Engine::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    log_.Error("The physics tick length must be above 0");
    return;
  }
  time_.fixedDeltaTime = seconds;
  fixedUs_ = ToUs(seconds);
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  Scene* scene = parent != nullptr ? parent->scene_ : current_.get();
  std::unique_ptr<GameObject> owned(new GameObject(*this, scene, std::move(name)));
  GameObject& obj = *owned;
  obj.parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  ++objectCount_;
  obj.RefreshActive();
  return obj;
}

void Engine::Register(Component& component) {
  component.slot_ = static_cast<std::uint32_t>(components_.size());
  components_.push_back(&component);
}

void Engine::Refresh(Component& c) {
  GameObject& obj = *c.gameObject_;
  if (obj.activeInHierarchy_ && !c.awoken_ && !c.destroyRequested_) {
    c.awoken_ = true;
    c.BeforeAwake();
    c.Awake();
  }
  const bool inScene = obj.activeInHierarchy_ && !c.destroyRequested_;
  const bool want = inScene && c.enabled_ && c.awoken_;
  if (want && !c.enableDelivered_) {
    c.enableDelivered_ = true;
    if (c.started_) SetRuns(c, true);
    if (!c.started_ && !c.startPending_) {
      c.startPending_ = true;
      pendingStarts_.push_back(&c);
    }
    c.OnEnable();
  } else if (!want && c.enableDelivered_) {
    c.enableDelivered_ = false;
    SetRuns(c, false);
    if (c.startPending_) DropPendingStart(c);
    c.OnDisable();
  }
  if (!inScene) sequences_.StopAll(&c);
}

void Engine::SetRuns(Component& c, bool on) {
  if (!on) {
    updates_.Leave(c);
    ticks_.Leave(c);
    return;
  }
  if (!c.noUpdate_) updates_.Join(c);
  if (!c.noFixedUpdate_) ticks_.Join(c);
}

void Engine::DropPendingStart(Component& c) {
  c.startPending_ = false;
  // Usually one of the last enabled (a pooled copy switched off as it is built): look from the
  // back. The slot is cleared rather than erased, so a pass walking the list keeps its place.
  const auto it = std::find(pendingStarts_.rbegin(), pendingStarts_.rend(), &c);
  if (it != pendingStarts_.rend()) *it = nullptr;
}

void Engine::RunPendingStarts() {
  // Starts may enable components that need a Start of their own: those run in this pass too.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    if (c == nullptr) continue;
    pendingStarts_[i] = nullptr;
    c->startPending_ = false;
    if (c->started_ || c->destroyRequested_) continue;  // a destroyed component never starts
    c->started_ = true;
    SetRuns(*c, true);
    c->Start();
  }
  pendingStarts_.clear();
}

void Engine::RunPhysicsTick() {
  time_.inPhysicsTick = true;
  time_.deltaTime = time_.fixedDeltaTime;
  ticks_.ForEach(static_cast<std::uint32_t>(components_.size()), [this](Component& c) {
    if (c.destroyRequested_) return;
    c.FixedUpdate();
    if (c.noFixedUpdate_) ticks_.Leave(c);
  });
  ++time_.tickCount;
  time_.inPhysicsTick = false;
  ForEachSystem([](EngineSystem& s) { s.AfterPhysicsTick(); });
}

void Engine::RunUpdates() {
  updates_.ForEach(static_cast<std::uint32_t>(components_.size()), [this](Component& c) {
    if (c.destroyRequested_) return;
    c.Update();
    if (c.noUpdate_) updates_.Leave(c);
  });
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  // Components created by a handler hear of the next change only.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c == nullptr || !c->enableDelivered_ || c->destroyRequested_) continue;
    c->OnApplicationPause(paused);
  }
}

void Engine::Step(float realSeconds) {
  if (!(realSeconds >= 0.0f)) realSeconds = 0.0f;
  ++time_.frameCount;
  const std::int64_t realUs = ToUs(realSeconds);
  const std::int64_t gameUs = ToUs(static_cast<double>(realSeconds) * time_.timeScale);
  realUs_ += realUs;
  time_.unscaledDeltaTime = realSeconds;
  time_.realtimeExact = static_cast<double>(realUs_) * 1e-6;
  time_.unscaledTime = static_cast<float>(time_.realtimeExact);

  ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
  RunPendingStarts();

  accumulatorUs_ += gameUs;
  time_.frameEndExact = static_cast<double>(gameUs_ + gameUs) * 1e-6;
  while (accumulatorUs_ >= fixedUs_) {
    accumulatorUs_ -= fixedUs_;
    fixedTimeUs_ += fixedUs_;
    // Inside a tick, game time is the tick's own time.
    time_.timeExact = static_cast<double>(fixedTimeUs_) * 1e-6;
    time_.time = static_cast<float>(time_.timeExact);
    // A component enabled during the last tick (a note taken from a pool) starts before this
    // one, so it misses none of a long frame's ticks.
    if (!pendingStarts_.empty()) RunPendingStarts();
    RunPhysicsTick();
  }
  // The frame ends at the frame's game time, not at the last tick.
  gameUs_ += gameUs;
  time_.timeExact = static_cast<double>(gameUs_) * 1e-6;
  time_.time = static_cast<float>(time_.timeExact);
  time_.deltaTime = static_cast<float>(static_cast<double>(gameUs) * 1e-6);

  RunPendingStarts();
  RunUpdates();
  sequences_.ResumeDue();
  ForEachSystem([](EngineSystem& s) { s.AfterSequences(); });
  ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
  FlushDestroyed();
  CarryOutSceneLoad();
}

void Engine::StepFrames(int frames, float realSeconds) {
  for (int i = 0; i < frames; ++i) Step(realSeconds);
}

void Engine::StepSeconds(float seconds, float frameSeconds) {
  const auto frames = static_cast<int>(std::llround(static_cast<double>(seconds) / frameSeconds));
  StepFrames(frames, frameSeconds);
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  // Mark the whole subtree now so nothing in it gets another update; callbacks come at the end
  // of the frame.
  struct Mark {
    static void Run(GameObject& o) {
      o.destroyRequested_ = true;
      for (auto& c : o.components_) c->destroyRequested_ = true;
      for (auto& child : o.children_) Run(*child);
    }
  };
  Mark::Run(object);
  destroyObjects_.push_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  destroyComponents_.push_back(&component);
}

void Engine::DeliverDestroy(Component& c) {
  if (c.destroyDelivered_) return;
  c.destroyDelivered_ = true;
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    SetRuns(c, false);
    c.OnDisable();
  }
  sequences_.StopAll(&c);
  if (c.awoken_) {
    c.OnDestroy();
    c.AfterDestroy();
  }
}

void Engine::DeliverDestroy(GameObject& object) {
  // Children first are torn down after their parent's components, matching the order in which
  // they were brought up (parent first).
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    DeliverDestroy(*object.components_[i]);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) DeliverDestroy(*object.children_[i]);
  object.activeInHierarchy_ = false;
}

void Engine::Forget(Component& component) {
  if (component.slot_ < components_.size() && components_[component.slot_] == &component) {
    SetRuns(component, false);
    components_[component.slot_] = nullptr;
  }
  std::replace(pendingStarts_.begin(), pendingStarts_.end(), &component,
               static_cast<Component*>(nullptr));
  componentsHaveGaps_ = true;
}

void Engine::ForgetSubtree(GameObject& object) {
  for (auto& child : object.children_) ForgetSubtree(*child);
  ForEachSystem([&object](EngineSystem& s) { s.OnObjectDeleted(object); });
  for (auto& c : object.components_) Forget(*c);
  --objectCount_;
}

void Engine::DeleteObject(std::unique_ptr<GameObject> object) {
  ForgetSubtree(*object);
  object.reset();
}

void Engine::FlushDestroyed() {
  // Callbacks of destroyed objects may destroy more: repeat until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Component*> comps;
    comps.swap(destroyComponents_);
    for (Component* c : comps) {
      DeliverDestroy(*c);
      GameObject& owner = *c->gameObject_;
      auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                             [c](const auto& p) { return p.get() == c; });
      if (it == owner.components_.end()) continue;
      Forget(*c);
      owner.components_.erase(it);
    }
    std::vector<GameObject*> objs;
    objs.swap(destroyObjects_);
    for (GameObject* o : objs) DeliverDestroy(*o);
    for (GameObject* o : objs) {
      // A parent destroyed in the same batch already took this one with it.
      bool underDestroyedParent = false;
      for (GameObject* p = o->parent_; p != nullptr; p = p->parent_) {
        if (std::find(objs.begin(), objs.end(), p) != objs.end()) underDestroyedParent = true;
      }
      if (underDestroyedParent) continue;
      DeleteObject(o->Detach());
    }
  }
  if (componentsHaveGaps_) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i];
      if (c == nullptr) continue;
      c->slot_ = static_cast<std::uint32_t>(kept);
      components_[kept] = c;
      ++kept;
    }
    // The run lists keep their order: slots are renumbered in the same order.
    components_.resize(kept);
    componentsHaveGaps_ = false;
  }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  if (root->scene_ == persistent_.get()) return;
  std::unique_ptr<GameObject> owned = root->Detach();
  owned->SetSceneRecursive(persistent_.get());
  persistent_->roots_.push_back(std::move(owned));
}

void Engine::DestroyAll() {
  for (Scene* scene : {current_.get(), persistent_.get()}) {
    for (auto& root : scene->roots_) Destroy(*root);
  }
  FlushDestroyed();
}

void Engine::RegisterScene(std::string name, std::function<void(Engine&)> build) {
  sceneBuilders_[std::move(name)] = std::move(build);
}

bool Engine::HasScene(std::string_view name) const {
  return sceneBuilders_.contains(std::string(name));
}

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log_.Error("There is no scene named \"" + name + "\"");
    return;
  }
  pendingSceneLoad_ = name;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoad>();
  op->sceneName = name;
  if (!HasScene(name)) {
    log_.Error("There is no scene named \"" + name + "\"");
    return op;
  }
  pendingSceneLoad_ = name;
  pendingLoadOp_ = op;
  return op;
}

void Engine::CarryOutSceneLoad() {
  // Loads finished in an earlier frame report now, so completion is always seen a frame later.
  if (!loadsToReport_.empty()) {
    auto reports = std::move(loadsToReport_);
    loadsToReport_.clear();
    for (auto& op : reports) {
      op->done = true;
      for (auto& fn : op->completed) fn();
    }
  }
  if (pendingSceneLoad_.empty()) return;
  const std::string name = std::move(pendingSceneLoad_);
  pendingSceneLoad_.clear();
  for (auto& root : current_->roots_) Destroy(*root);
  FlushDestroyed();
  current_ = std::make_unique<Scene>(name);
  sceneBuilders_[name](*this);
  if (pendingLoadOp_) loadsToReport_.push_back(std::move(pendingLoadOp_));
  pendingLoadOp_.reset();
}

GameObject* Engine::Find(std::string_view path) const {
  if (GameObject* o = current_->Find(path)) return o;
  return persistent_->Find(path);
}

}  // namespace engine
