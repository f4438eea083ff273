/*
 * Gives the UI tests a small running engine with one canvas, helpers that build widgets on it, and
 * helpers that feed it pointer reports. Reports are only queued on the input system; a call to
 * Step delivers them to the widgets, which then write to clicks through button listeners or to
 * journal through probes. A test therefore builds its widgets, queues input, steps a frame and
 * compares the two lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/PointerHandlers.h"
#include "ui/PointerInput.h"
#include "ui/RectTransform.h"

// Writes every pointer callback it hears as "<object> <kind> <pointer>".
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
 public:
  explicit PointerProbe(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerDown(engine::PointerEvent& e) override { Write("down", e); }
  void OnPointerUp(engine::PointerEvent& e) override { Write("up", e); }

 private:
  void Write(const char* kind, const engine::PointerEvent& e) {
    journal_.push_back(GetGameObject().Name() + " " + kind + " " + std::to_string(e.pointerId));
  }
  // Held by reference, so the vector must outlive any call to the probe; several probes can share
  // one vector and so record their common order.
  std::vector<std::string>& journal_;
};

// An engine with pointer input and one canvas; widgets are images with rectangles in canvas
// pixels, centred on their position.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : input(engine.AddSystem<engine::PointerInput>(engine)) {
    engine.Log().SetEcho(false);
    canvas = &engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
  }

  // Without a parent the widget goes on the fixture's canvas. Later siblings lie on top, so the
  // order of these calls decides which of two overlapping widgets gets a touch.
  engine::GameObject& Widget(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject& o =
        engine.CreateObject(name, parent != nullptr ? parent : &canvas->GetGameObject());
    o.SetPosition({centre.x, centre.y, 0});
    o.AddComponent<engine::RectTransform>().size = size;
    o.AddComponent<engine::Image>();
    return o;
  }
  // A button counting its clicks in `clicks[name]`.
  engine::Button& ButtonAt(const std::string& name, engine::Vec2 centre,
                           engine::Vec2 size = {200, 100}, engine::GameObject* parent = nullptr) {
    auto& button = Widget(name, centre, size, parent).AddComponent<engine::Button>();
    // Each click appends the name, so the vector holds both the count and the order. The name is
    // captured by copy because the listener outlives this call.
    button.onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  // Press and release are handled in the same frame, so the click is already recorded when this
  // returns.
  void Tap(engine::Vec2 at, int pointer = engine::PointerEvent::kMouse) {
    input.QueuePointerDown(pointer, at);
    input.QueuePointerUp(pointer, at);
    engine.Step(1.0f / 60.0f);
  }

  // Must stay above input: members are initialised in the order they are declared, and input is
  // bound to a system that this engine creates.
  engine::Engine engine;
  engine::PointerInput& input;
  engine::Canvas* canvas = nullptr;
  std::vector<std::string> clicks;
  // Filled only by probes that a test hands this vector to.
  std::vector<std::string> journal;
};
