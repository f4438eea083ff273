#pragma once

#include "core/Engine.h"
#include "scenes/SampleSceneBuilder.h"

// Loads the main scene with Tutorial on normal under auto-play as the first match, as the
// command line starts it. `scene` is filled when the load is carried out, at the end of the
// next frame.
inline void LoadTutorialMatch(engine::Engine& engine, game::SampleScene& scene) {
  game::SampleSceneSettings settings;
  settings.isAutoPlay = true;
  settings.startMatch = game::StartMatch{"Tutorial", 1, game::GameMode::Normal};
  engine.RegisterScene("SampleScene", [&scene, settings](engine::Engine& e) {
    scene = game::SampleSceneBuilder::Build(e, settings);
  });
  engine.LoadScene("SampleScene");
}
