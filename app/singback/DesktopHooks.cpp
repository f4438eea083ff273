/*
 * Passes each focus change on in a fixed order: match, engine, ad service. Regaining focus lifts
 * the engine's pause but does not resume the match. The listener's id ties the constructor to the
 * destructor, which needs it to unsubscribe.
 */
#include "DesktopHooks.h"

#include "DisplayAdsFocus.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "sdl_video/AppState.h"

namespace singback {

DesktopHooks::DesktopHooks(engine::Engine& engine) : engine_(engine) {
  if (auto* app = engine.GetSystem<engine::AppState>()) {
    focusListener_ = app->onFocusChanged.AddListener([&engine](bool foreground) {
      if (!foreground) PauseRunningMatch();
      engine.SetApplicationPaused(!foreground);
      DisplayAdsFocus::Report(engine, foreground);
    });
  }
}

DesktopHooks::~DesktopHooks() {
  if (auto* app = engine_.GetSystem<engine::AppState>()) {
    app->onFocusChanged.RemoveListener(focusListener_);
  }
}

void DesktopHooks::PauseRunningMatch() {
  // Null while no match screen exists; an inactive screen does not count as a running match.
  game::UIGameplayControll* match = game::UIGameplayControll::Ins;
  // The match itself ignores a pause in its first seconds or once its notes are over.
  if (match != nullptr && match->GetGameObject().ActiveInHierarchy()) match->PauseGame();
}

}  // namespace singback
