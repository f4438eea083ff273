#pragma once

#include "scenes/GameOptions.h"

namespace engine {
class Engine;
}

namespace singback {

// Registers the start-up scene and "SampleScene" and loads the start-up scene, which goes on to
// "SampleScene" (straight into the match when a song is asked for, without the consent popup). The
// engine needs the systems of game::GameSystems. False, with the reason logged, when the options
// can't be met (an unknown song, an unreadable chart file); nothing is loaded then.
bool RegisterGameScenes(engine::Engine& engine, const GameOptions& options);

}  // namespace singback
