#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/RectTransform.h"

// An engine with pointer input and one canvas of buttons that note their clicks with the frame
// they came in, stepped by hand in 60 Hz frames.
class ScriptFixture : public ::testing::Test {
 protected:
  ScriptFixture() : input(engine.AddSystem<engine::PointerInput>(engine)) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    canvas = &engine.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // `centre` in canvas points (y up).
  engine::Button& ButtonAt(const std::string& name, engine::Vec2 centre,
                           engine::Vec2 size = {200, 100}) {
    engine::GameObject& o = canvas->CreateChild(name);
    o.SetPosition({centre.x, centre.y, 0});
    o.AddComponent<engine::RectTransform>().size = size;
    o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    button.onClick.AddListener([this, name] {
      clicks.push_back(name + "@" + std::to_string(engine.GetTime().frameCount));
    });
    return button;
  }

  engine::Engine engine;
  engine::PointerInput& input;
  engine::GameObject* canvas = nullptr;
  std::vector<std::string> clicks;
};
