#include "DesktopHooks.h"

#include "DisplayAdsFocus.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "sdl_video/AppState.h"
#include "ui/PointerInput.h"

namespace singback {

DesktopHooks::DesktopHooks(engine::Engine& engine) : engine_(engine) {
  if (auto* app = engine.GetSystem<engine::AppState>()) {
    focusListener_ = app->onFocusChanged.AddListener([&engine](bool foreground) {
      if (!foreground) PauseRunningMatch();
      DisplayAdsFocus::Report(engine, foreground);
    });
  }
  if (auto* input = engine.GetSystem<engine::PointerInput>()) {
    keyListener_ = input->onKey.AddListener([](const engine::KeyEvent& key) {
      if (key.key == engine::KeyCode::Escape && key.down && !key.repeat) PauseRunningMatch();
    });
  }
}

DesktopHooks::~DesktopHooks() {
  if (auto* app = engine_.GetSystem<engine::AppState>()) {
    app->onFocusChanged.RemoveListener(focusListener_);
  }
  if (auto* input = engine_.GetSystem<engine::PointerInput>()) {
    input->onKey.RemoveListener(keyListener_);
  }
}

void DesktopHooks::PauseRunningMatch() {
  game::UIGameplayControll* match = game::UIGameplayControll::Ins;
  // The match itself ignores a pause in its first seconds or once its notes are over.
  if (match != nullptr && match->GetGameObject().ActiveInHierarchy()) match->PauseGame();
}

}  // namespace singback
