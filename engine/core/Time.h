#pragma once

#include <cstdint>

namespace engine {

// The clocks the loop keeps. Game time follows `timeScale`; real time does not. Read through
// Engine::GetTime(); only the Engine writes them.
struct Time {
  float time = 0.0f;               // game seconds since start
  float deltaTime = 0.0f;          // game seconds of this frame (the tick length inside a tick)
  float unscaledTime = 0.0f;       // real seconds since start
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  float fixedDeltaTime = 0.02f;    // physics tick length, a setting
  float timeScale = 1.0f;
  double timeExact = 0.0;      // game time in double precision, for long waits
  double realtimeExact = 0.0;  // real time in double precision
  // Game time the frame being stepped ends at; inside a tick, the time the ticks catch up to,
  // so a tick lags the frame's moment (what a sound card is at now) by frameEndExact - timeExact.
  double frameEndExact = 0.0;
  std::int64_t frameCount = 0;
  std::int64_t tickCount = 0;
  int targetFrameRate = -1;  // frames per second the window loop aims for; -1: as fast as vsync
  bool inPhysicsTick = false;
};

}  // namespace engine
