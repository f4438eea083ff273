#pragma once

namespace engine {
class Engine;
}

namespace singback {

struct LaunchOptions;

// The game's single entry point, called once by the platform after the engine and its systems
// are up (AppState, PointerInput, CameraRegistry, AssetDatabase, PlayerPrefs, AudioSystem) and
// before the first frame. It registers the game's scenes and loads the first one. The game may
// keep `options`; it lives as long as the engine.
void RegisterGameScenes(engine::Engine& engine, const LaunchOptions& options);

}  // namespace singback
