// The loop: physics ticks from accumulated frame time, time scale, phase order.
#include <gtest/gtest.h>

#include "ProbeComponent.h"
#include "core/Engine.h"
#include "core/EngineSystem.h"
#include "core/GameObject.h"

using engine::Engine;
using Journal = std::vector<std::string>;

// 210 frames of 1/60 s make 3.5 s, and 175 ticks over that time mean a default tick of 0.02 s. The
// count must be exact although 1/60 has no exact float value, so rounding in the accumulated time
// must not lose or add a tick.
TEST(Loop, ThreeAndAHalfSecondsOfSixtyFpsFramesIsExactly175Ticks) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  auto& probe = engine.CreateObject("a").AddComponent<ProbeComponent>(j);
  engine.StepFrames(210, 1.0f / 60.0f);
  EXPECT_EQ(engine.GetTime().tickCount, 175);
  EXPECT_EQ(probe.ticks, 175);
  EXPECT_EQ(probe.updates, 210);
}

// Ten frames of 0.05 s are 0.5 s, or 50 ticks of 0.01 s. Ten more at scale zero leave the ticks
// and game time where they were, while unscaled time goes on to 1.0 s.
TEST(Loop, TickLengthIsASettingAndTimeScaleZeroStopsTicksButNotRealTime) {
  Engine engine;
  engine.SetFixedDeltaTime(0.01f);
  engine.StepFrames(10, 0.05f);
  EXPECT_EQ(engine.GetTime().tickCount, 50);
  engine.SetTimeScale(0.0f);
  engine.StepFrames(10, 0.05f);
  EXPECT_EQ(engine.GetTime().tickCount, 50);
  EXPECT_NEAR(engine.GetTime().time, 0.5f, 1e-6);
  EXPECT_NEAR(engine.GetTime().unscaledTime, 1.0f, 1e-6);
}

namespace {
class OrderSystem : public engine::EngineSystem {
 public:
  explicit OrderSystem(Journal& j) : j_(j) {}
  void BeginFrame() override { j_.push_back("begin"); }
  void AfterPhysicsTick() override { j_.push_back("triggers"); }
  void AfterSequences() override { j_.push_back("tweens"); }
  void EndFrame() override { j_.push_back("end"); }

 private:
  Journal& j_;
};

class OrderComponent : public engine::Component {
 public:
  explicit OrderComponent(Journal& j) : j_(j) {}

 protected:
  void Start() override { StartSequence(Seq(j_)); }
  void FixedUpdate() override { j_.push_back("tick"); }
  void Update() override { j_.push_back("update"); }

 private:
  // The coroutine keeps only a reference to the journal and loops without end, so it runs until
  // its owner or the engine ends it.
  static engine::Sequence Seq(Journal& j) {
    for (;;) {
      co_await engine::NextFrame{};
      j.push_back("sequence");
    }
  }
  Journal& j_;
};
}  // namespace

TEST(Loop, OneFrameRunsTicksThenUpdatesThenSequencesThenTweens) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  engine.AddSystem<OrderSystem>(j);
  engine.CreateObject("a").AddComponent<OrderComponent>(j);
  // Gets Start, which launches the sequence, out of the way; clearing the journal then leaves one
  // ordinary frame to compare.
  engine.Step(0.02f);
  j.clear();
  // 0.04 s holds two 0.02 s ticks, which shows that AfterPhysicsTick follows each tick and not the
  // whole batch.
  engine.Step(0.04f);
  EXPECT_EQ(j, (Journal{"begin", "tick", "triggers", "tick", "triggers", "update", "sequence",
                        "tweens", "end"}));
}
