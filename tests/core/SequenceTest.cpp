// Timed sequences: waits in game and real time, conditions, stopping, nesting, ownership.
#include <gtest/gtest.h>

#include <memory>

#include "core/Engine.h"
#include "core/GameObject.h"

using engine::Engine;
using engine::Sequence;

namespace {
// Adds nothing to the base component; it only serves as an owner for sequences.
struct Runner : engine::Component {};

// The counter is held by reference across the wait, so it must outlive the sequence; the seconds
// are copied into the coroutine's frame.
Sequence CountAfter(float seconds, int& counter, bool realtime) {
  if (realtime) {
    co_await engine::WaitRealtime{seconds};
  } else {
    co_await engine::WaitSeconds{seconds};
  }
  ++counter;
}

Sequence Steps(std::vector<int>& out) {
  out.push_back(1);
  co_await engine::NextFrame{};
  out.push_back(2);
  co_await engine::WaitSeconds{0.5f};
  out.push_back(3);
}

// The awaited Steps runs inside this sequence, and 4 follows in the same frame in which Steps
// ends.
Sequence Outer(std::vector<int>& out) {
  out.push_back(0);
  co_await Steps(out);
  out.push_back(4);
}
}  // namespace

TEST(Sequence, RunsAtOnceToTheFirstWaitThenStepByStep) {
  Engine engine;
  auto& r = engine.CreateObject("r").AddComponent<Runner>();
  std::vector<int> out;
  r.StartSequence(Outer(out));
  EXPECT_EQ(out, (std::vector<int>{0, 1}));
  engine.Step(0.1f);
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
  // The half-second wait began in the step that wrote 2. Four steps of 0.1 s bring it to 0.4 s, so
  // nothing changes until the fifth.
  engine.StepFrames(4, 0.1f);
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
  engine.Step(0.1f);
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
}

TEST(Sequence, GameSecondsStandStillUnderTimeScaleZeroWhileRealtimeRuns) {
  Engine engine;
  auto& r = engine.CreateObject("r").AddComponent<Runner>();
  int game = 0;
  int real = 0;
  r.StartSequence(CountAfter(1.0f, game, false));
  r.StartSequence(CountAfter(1.0f, real, true));
  engine.SetTimeScale(0.0f);
  engine.StepSeconds(2.0f);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine.SetTimeScale(1.0f);
  // The game-time wait still has its full second to go, as none of the two real seconds counted;
  // the extra 0.1 s leaves room for rounding.
  engine.StepSeconds(1.1f);
  EXPECT_EQ(game, 1);
}

TEST(Sequence, StopsWhenItsOwnerIsHiddenMidWait) {
  Engine engine;
  engine::GameObject& parent = engine.CreateObject("p");
  auto& r = parent.CreateChild("r").AddComponent<Runner>();
  int counter = 0;
  const auto h = r.StartSequence(CountAfter(1.0f, counter, false));
  engine.StepSeconds(0.5f);
  parent.SetActive(false);
  EXPECT_FALSE(r.IsRunning(h));
  parent.SetActive(true);
  // Half of the one-second wait had passed before hiding. Another full second would complete it if
  // it had only been paused, so a zero counter shows it was ended.
  engine.StepSeconds(1.0f);
  EXPECT_EQ(counter, 0);
}

TEST(Sequence, DisablingOnlyTheComponentKeepsItsSequences) {
  Engine engine;
  auto& r = engine.CreateObject("r").AddComponent<Runner>();
  int counter = 0;
  r.StartSequence(CountAfter(0.5f, counter, false));
  // Unlike hiding the object, this leaves the wait running, and it completes within the second
  // stepped below.
  r.SetEnabled(false);
  engine.StepSeconds(1.0f);
  EXPECT_EQ(counter, 1);
}

TEST(Sequence, StopByHandleAndWithdrawnInvokeNeverRun) {
  Engine engine;
  auto& r = engine.CreateObject("r").AddComponent<Runner>();
  int a = 0;
  int b = 0;
  const auto h = r.StartSequence(CountAfter(0.5f, a, false));
  // A delayed call returns a handle that StopSequence takes just like a sequence's; the call that
  // is not withdrawn shows that the others had time to run.
  const auto call = r.Invoke(0.5f, [&b] { ++b; });
  int c = 0;
  r.Invoke(0.25f, [&c] { ++c; });
  r.StopSequence(h);
  r.StopSequence(call);
  engine.StepSeconds(1.0f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 1);
}

TEST(Sequence, WaitUntilIsCheckedOncePerFrame) {
  Engine engine;
  auto& r = engine.CreateObject("r").AddComponent<Runner>();
  int checks = 0;
  bool open = false;
  bool passed = false;
  // State is passed as parameters because a coroutine's frame keeps those, while captures would
  // live in the lambda object, a temporary gone after this statement.
  r.StartSequence([](int& checks, bool& open, bool& passed) -> Sequence {
    engine::WaitUntil condition{[&] {
      ++checks;
      return open;
    }};
    co_await condition;
    passed = true;
  }(checks, open, passed));
  engine.StepFrames(3);
  // Three frames give three checks, so starting the sequence does not itself test the condition.
  EXPECT_EQ(checks, 3);
  open = true;
  engine.Step(0.016f);
  EXPECT_TRUE(passed);
  EXPECT_EQ(checks, 4);
}

TEST(Sequence, DestroyingTheOwnerEndsItsSequencesAndASequenceMayStopItself) {
  Engine engine;
  auto& r = engine.CreateObject("r").AddComponent<Runner>();
  int counter = 0;
  r.StartSequence(CountAfter(0.5f, counter, false));
  engine.Destroy(r.GetGameObject());
  // Destruction takes effect at the end of the frame, so this step is needed before the count can
  // be zero. The counter is still 0 then, as the wait was for 0.5 s.
  engine.Step(0.016f);
  EXPECT_EQ(engine.Sequences().RunningCount(), 0u);

  auto& s = engine.CreateObject("s").AddComponent<Runner>();
  s.StartSequence([](Runner& self, int& counter) -> Sequence {
    co_await engine::NextFrame{};
    self.StopAllSequences();
    ++counter;  // the rest of this step still runs; the sequence ends at its next wait
    co_await engine::NextFrame{};
    ++counter;
  }(s, counter));
  engine.StepFrames(3);
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
}

TEST(Sequence, WaitUntilWithAnOwningCaptureIsReleasedOnceWhetherItPassesOrIsStopped) {
  for (const bool stopMidWait : {false, true}) {
    Engine engine;
    auto& r = engine.CreateObject("r").AddComponent<Runner>();
    // The coroutine's parameter and the condition's capture each hold a share while it waits. A
    // final use count of 1, the local alone, means both were given up, and neither twice.
    auto flag = std::make_shared<int>(0);
    r.StartSequence([](std::shared_ptr<int> f) -> Sequence {
      engine::WaitUntil set{[f] { return *f > 0; }};
      co_await set;
    }(flag));
    engine.StepFrames(2);
    if (stopMidWait) {
      r.StopAllSequences();
    } else {
      *flag = 1;
      engine.StepFrames(2);
    }
    EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
    EXPECT_EQ(flag.use_count(), 1) << (stopMidWait ? "stopped" : "passed");
  }
}

namespace {
// Its sequence is a member coroutine that uses the component after a wait, so the component must
// still exist whenever it is resumed.
struct Repeater : engine::Component {
  int done = 0;
  Sequence Once() {
    co_await engine::NextFrame{};
    ++done;
  }
};
}  // namespace

TEST(Sequence, AComponentsEndedFramesAreReusedWhileOtherSequencesUseTheHeap) {
  Engine engine;
  auto& r = engine.CreateObject("r").AddComponent<Repeater>();
  const engine::SequenceFramePool& frames = engine.Sequences().Frames();
  r.StartSequence(r.Once());
  r.Invoke(0.01f, [&r] { ++r.done; });
  // One step of 0.1 s finishes both the NextFrame wait and the 0.01 s call, so done is 2 and both
  // frames are back in the pool.
  engine.Step(0.1f);
  EXPECT_EQ(r.done, 2);
  EXPECT_EQ(frames.KeptFrames(), 2u) << "a member sequence's and a delayed call's";
  r.StartSequence(r.Once());
  r.Invoke(0.01f, [&r] { ++r.done; });
  EXPECT_EQ(frames.KeptFrames(), 0u) << "both taken again";
  engine.Step(0.1f);
  EXPECT_EQ(r.done, 4);
  EXPECT_EQ(frames.KeptFrames(), 2u);
  // A sequence stopped before it ends gives its frame back too.
  r.StopSequence(r.StartSequence(r.Once()));
  EXPECT_EQ(frames.KeptFrames(), 2u);
  // A free function's sequence belongs to no component's pool.
  int counter = 0;
  // The kept count stays at 2 after this run: the frame is neither taken from the pool nor handed
  // to it.
  r.StartSequence(CountAfter(0.01f, counter, false));
  engine.Step(0.1f);
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(frames.KeptFrames(), 2u);
}

TEST(Sequence, AFrameKeptPastItsEngineIsStillFreed) {
  // Declared outside the block so that it outlives both engine and component. It must not be
  // resumed after the block, since its body would write to the destroyed component.
  Sequence kept;
  {
    Engine engine;
    kept = engine.CreateObject("r").AddComponent<Repeater>().Once();
  }
  EXPECT_TRUE(kept.Valid());  // its frame goes back to the heap as it ends here
}
