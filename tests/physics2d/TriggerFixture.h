#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "physics2d/BoxCollider2D.h"
#include "physics2d/TriggerSystem.h"

using Journal = std::vector<std::string>;

// Writes "<own object> enter|leave <other object>" for every report it hears, then runs an
// optional hook (for callbacks that change the scene mid-report).
class TriggerJournal : public engine::Component {
 public:
  explicit TriggerJournal(Journal& j) : j_(j) {}
  std::function<void(engine::Collider2D&, bool enter)> hook;

  void OnTriggerEnter2D(engine::Collider2D& other) override { Note(other, true); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note(other, false); }

 private:
  void Note(engine::Collider2D& other, bool enter) {
    j_.push_back(GetGameObject().Name() + (enter ? " enter " : " leave ") +
                 other.GetGameObject().Name());
    if (hook) hook(other, enter);
  }
  Journal& j_;
};

// One physics tick per frame; boxes are created with a journal on their object.
class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest() : triggers(engine::TriggerSystem::Of(engine)) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
  }
  engine::BoxCollider2D& Box(const std::string& name, engine::Vec2 at, bool trigger = false,
                             engine::Vec2 size = {1, 1}) {
    auto& obj = engine.CreateObject(name);
    obj.localPosition = {at.x, at.y, 0};
    auto& box = obj.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.isTrigger = trigger;
    obj.AddComponent<TriggerJournal>(j);
    return box;
  }
  void Tick(int n = 1) { engine.StepFrames(n, 0.02f); }
  Journal Take() {
    Journal out;
    out.swap(j);
    return out;
  }

  Journal j;  // outlives the engine, whose teardown may still report
  engine::Engine engine;
  engine::TriggerSystem& triggers;
};
