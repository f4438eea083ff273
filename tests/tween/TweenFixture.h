#pragma once

#include <gtest/gtest.h>

#include "core/Engine.h"
#include "tween/TweenSystem.h"

// An engine with a tween system, stepped in frames of a tenth of a second so that tween times
// fall on frame boundaries. A tween created between frames first moves in the next frame.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : tweens(engine.AddSystem<engine::TweenSystem>(engine)) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
  }
  void Frames(int n) { engine.StepFrames(n, 0.1f); }

  engine::Engine engine;
  engine::TweenSystem& tweens;
};
