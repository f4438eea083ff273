// Single tweens: timing, delay, loops, kill, time kinds, target lifetime and callbacks.
#include <gtest/gtest.h>

#include <memory>

#include "TweenFixture.h"
#include "core/GameObject.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vec3;

namespace {
// A float tween of `value` with counters for its callbacks.
struct Probe {
  float value = 0.0f;
  int updates = 0;
  int completes = 0;
  // The callbacks capture this, so the probe must stay at the same address for as long as the
  // tween runs. Linear easing keeps the expected values proportional to time.
  Tween Start(engine::TweenSystem& tweens, float end, float duration) {
    return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completes; });
  }
};
}  // namespace

// Ten frames of 0.1 s make up the duration. The last one counts as an update as well as the
// completion, hence ten updates, and the ended tween leaves the active count.
TEST_F(TweenTest, RunsFromTheNextFrameToItsEndAndCompletesOnce) {
  Probe p;
  Tween t = p.Start(tweens, 10.0f, 1.0f);
  Frames(5);
  EXPECT_NEAR(p.value, 5.0f, 1e-4f);
  EXPECT_TRUE(t.IsActive());
  Frames(5);
  EXPECT_FLOAT_EQ(p.value, 10.0f);
  EXPECT_EQ(p.completes, 1);
  EXPECT_EQ(p.updates, 10);
  EXPECT_FALSE(t.IsActive());
  Frames(3);
  EXPECT_EQ(p.completes, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would be at 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float v = 0.0f;
  tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  Frames(5);
  EXPECT_NEAR(v, 0.75f, 1e-4f);
}

// Counts and value are taken right after the kill and must not change later. At the end the handle
// is used on the dead tween: the FAIL() callback shows that Kill(true) runs no completion once a
// tween has ended.
TEST_F(TweenTest, AKilledTweenNeverCompletesNorUpdatesAgain) {
  Probe p;
  Tween t = p.Start(tweens, 10.0f, 1.0f);
  Frames(3);
  t.Kill();
  const int updates = p.updates;
  const float value = p.value;
  Frames(20);
  EXPECT_EQ(p.completes, 0);
  EXPECT_EQ(p.updates, updates);
  EXPECT_FLOAT_EQ(p.value, value);
  EXPECT_FALSE(t.IsActive());
  // The handle stays usable after the end.
  t.SetEase(Ease::InQuad).OnComplete([] { FAIL(); }).Kill(true);
  t.Kill();
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
  Probe p;
  Tween t = p.Start(tweens, 10.0f, 1.0f);
  Frames(2);
  t.Kill(true);
  EXPECT_FLOAT_EQ(p.value, 10.0f);
  EXPECT_EQ(p.completes, 1);
  Frames(20);
  EXPECT_EQ(p.completes, 1);
}

// With no duration, the first frame both reaches the end value and would complete. The update
// callback runs between those two steps, so a kill made there keeps the value 10 but prevents the
// completion.
TEST_F(TweenTest, KillFromItsOwnUpdateStopsBeforeCompletion) {
  Probe p;
  Tween t = p.Start(tweens, 10.0f, 0.0f);
  t.OnUpdate([&] { t.Kill(); });
  Frames(2);
  EXPECT_FLOAT_EQ(p.value, 10.0f);
  EXPECT_EQ(p.completes, 0);
}

// The fifth frame uses up the delay and already counts as an update, with no progress yet: it
// reads the start value 4 and writes it back. Half a second later the value is 4 + 6 * 0.5 = 7.
// Had the start been read at creation, it would be 5.
TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenTheDelayEnds) {
  Probe p;
  p.Start(tweens, 10.0f, 1.0f).SetDelay(0.5f);
  Frames(4);
  EXPECT_EQ(p.updates, 0);
  p.value = 4.0f;  // moved by someone else during the delay
  Frames(1);
  EXPECT_EQ(p.updates, 1);
  EXPECT_NEAR(p.value, 4.0f, 1e-4f);
  Frames(5);
  EXPECT_NEAR(p.value, 7.0f, 1e-4f);
  Frames(5);
  EXPECT_FLOAT_EQ(p.value, 10.0f);
  EXPECT_EQ(p.completes, 1);
}

// After 2.5 s the third cycle is half done, which gives 5. An endless loop does not complete by
// itself, but Kill(true) still takes it to its end value and runs the completion.
TEST_F(TweenTest, EndlessRestartLoopStartsOverAndNeverCompletes) {
  Probe p;
  Tween t = p.Start(tweens, 10.0f, 1.0f).SetLoops(-1);
  Frames(25);
  EXPECT_NEAR(p.value, 5.0f, 1e-3f);
  Frames(1000);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(p.completes, 0);
  t.Kill(true);
  EXPECT_FLOAT_EQ(p.value, 10.0f);
  EXPECT_EQ(p.completes, 1);
}

// The second cycle runs from 10 back to 0, so 1.3 s gives 7 and 2 s gives 0. The third runs
// forwards again, so an odd number of cycles finishes at the end value, and only then does the
// tween complete.
TEST_F(TweenTest, YoyoPlaysEveryOtherCycleBackwards) {
  Probe p;
  p.Start(tweens, 10.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
  Frames(13);
  EXPECT_NEAR(p.value, 7.0f, 1e-3f);
  Frames(7);
  EXPECT_NEAR(p.value, 0.0f, 1e-3f);
  EXPECT_EQ(p.completes, 0);
  Frames(10);
  EXPECT_FLOAT_EQ(p.value, 10.0f);
  EXPECT_EQ(p.completes, 1);
}

TEST_F(TweenTest, RealTimeTweenRunsUnderTimeScaleZeroWhileGameTimeTweenWaits) {
  Probe game;
  Probe real;
  game.Start(tweens, 1.0f, 1.0f);
  real.Start(tweens, 1.0f, 1.0f).SetUpdate(true);
  engine.SetTimeScale(0.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(game.value, 0.0f);
  EXPECT_EQ(game.completes, 0);
  EXPECT_FLOAT_EQ(real.value, 1.0f);
  EXPECT_EQ(real.completes, 1);
  // At double speed five frames are worth 5 * 0.1 * 2 = 1 s of game time, the whole duration of
  // the tween that had been waiting.
  engine.SetTimeScale(2.0f);
  Frames(5);
  EXPECT_EQ(game.completes, 1);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTargetObject) {
  auto& obj = engine.CreateObject("popup");
  int updates = 0;
  int completes = 0;
  Tween t = tweens.Move(obj, {10, 0, 0}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] {
    ++completes;
  });
  Frames(3);
  ASSERT_EQ(updates, 3);
  engine.Destroy(obj);  // takes effect at the end of the next frame; the tween stops now
  Frames(20);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ATweenTiedToAComponentDiesWithIt) {
  auto& obj = engine.CreateObject("bar");
  auto& c = obj.AddComponent<engine::Component>();
  float fill = 0.0f;
  int updates = 0;
  // Passing the component first ties the tween to it. The getter and setter alone touch only a
  // local float and would give the system nothing to watch.
  tweens
      .To(
          c, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f)
      .OnUpdate([&] { ++updates; });
  Frames(2);
  engine.Destroy(c);
  Frames(10);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillTweensOfATargetLeavesOthersRunning) {
  auto& a = engine.CreateObject("a");
  auto& b = engine.CreateObject("b");
  tweens.Move(a, {1, 0, 0}, 1.0f);
  tweens.Scale(a, 2.0f, 1.0f);
  Tween other = tweens.Move(b, {1, 0, 0}, 1.0f);
  // The result is the number of tweens killed, here the move and the scale. No frame has run yet
  // and the kill does not jump to the end, so the object keeps its exact starting pose.
  EXPECT_EQ(tweens.KillTweensOf(a), 2);
  Frames(10);
  EXPECT_EQ(a.localPosition, (Vec3{0, 0, 0}));
  EXPECT_EQ(a.localScale, (Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(b.localPosition.x, 1.0f);
}

// Move takes a world position: with the parent at x = 100, world 110 means local 10. RotateBy adds
// to the current angle, and the result is not wrapped: 30 + 360 = 390.
TEST_F(TweenTest, TransformTweensReachTheirEnds) {
  auto& parent = engine.CreateObject("parent");
  parent.localPosition = {100, 0, 0};
  auto& obj = parent.CreateChild("child");
  obj.localRotation = 30.0f;
  tweens.Move(obj, {110, 5, 0}, 0.5f);
  tweens.RotateBy(obj, 360.0f, 0.5f);
  tweens.Scale(obj, Vec3{1, 2, 1}, 0.5f);
  Frames(5);
  EXPECT_NEAR(obj.localPosition.x, 10.0f, 1e-4f);
  EXPECT_NEAR(obj.Position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(obj.localRotation, 390.0f, 1e-3f);
  EXPECT_EQ(obj.localScale, (Vec3{1, 2, 1}));
}

TEST_F(TweenTest, ACompletionThatStartsAnotherTweenIsSafe) {
  // A chain as the loading bar builds it: each completion starts the next tween.
  float fill = 0.0f;
  std::vector<float> seen;
  // The lambda calls itself through this variable, which it captures by reference, so the variable
  // has to outlive the whole chain. The inner callback copies step, because it runs long after
  // this call has returned.
  std::function<void(int)> link = [&](int step) {
    if (step == 50) return;
    tweens.To([&] { return fill; }, [&](float v) { fill = v; }, static_cast<float>(step + 1), 0.2f)
        .OnComplete([&, step] {
          seen.push_back(fill);
          link(step + 1);
        });
  };
  link(0);
  // Fifty links of two frames each need about 100 frames, so 200 leaves ample room.
  Frames(200);
  ASSERT_EQ(seen.size(), 50u);
  EXPECT_FLOAT_EQ(seen.front(), 1.0f);
  EXPECT_FLOAT_EQ(seen.back(), 50.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The value falls by 2 each frame: 4, 2, 0. The call is due at 0.25 s, between two frames, so it
// runs in the first frame past that time, the third.
TEST_F(TweenTest, ValueAndDelayedCall) {
  std::vector<float> values;
  int called = 0;
  tweens.Value(6.0f, 0.0f, 0.3f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
  tweens.DelayedCall(0.25f, [&] { ++called; });
  Frames(2);
  EXPECT_EQ(called, 0);
  Frames(1);
  EXPECT_EQ(called, 1);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[0], 4.0f, 1e-4f);
  EXPECT_FLOAT_EQ(values[2], 0.0f);
}

// Paused frames do not count: 2 + 8 running frames make up the full second.
TEST_F(TweenTest, PausedTweenHoldsItsPlace) {
  Probe p;
  Tween t = p.Start(tweens, 10.0f, 1.0f);
  Frames(2);
  t.Pause();
  Frames(5);
  EXPECT_NEAR(p.value, 2.0f, 1e-4f);
  t.Play();
  Frames(8);
  EXPECT_EQ(p.completes, 1);
}

// Ended tweens are kept to build later ones in: what the old one held must be let go, and the
// new one must start as any new tween does, whatever the old one was set to.
TEST_F(TweenTest, AnEndedTweenLetsGoOfWhatItHeldAndTheNextOneStartsFresh) {
  auto held = std::make_shared<float>(0.0f);
  const std::weak_ptr<float> watch = held;
  Tween old = tweens.To([held] { return *held; }, [held](float v) { *held = v; }, 3.0f, 0.2f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.1f)
                  .SetLoops(2, LoopType::Yoyo)
                  .SetRelative()
                  .SetUpdate(true)
                  .OnComplete([held] { *held += 100.0f; });
  // With the test's own reference gone, only the callbacks keep the float alive, so the weak
  // pointer expires once the tween lets go of all of them.
  held.reset();
  // The delay of 0.1 s and two cycles of 0.2 s come to 0.5 s, so six frames run past the end.
  Frames(6);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(watch.expired()) << "an ended tween still holds its callbacks";

  float v = 0.0f;
  Tween next = tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  old.Kill();  // the old handle reaches nothing, though the new tween may sit where it was
  // With game time stopped, v could move only if the new tween had kept the real-time setting.
  engine.SetTimeScale(0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(v, 0.0f) << "the new tween took the old one's real time";
  engine.SetTimeScale(1.0f);
  Frames(5);
  // Half of the duration with OutQuad gives 0.75. A leftover delay of 0.1 s would give 0.64, and
  // leftover linear easing 0.5.
  EXPECT_NEAR(v, 0.75f, 1e-4f);  // no delay, not relative, OutQuad
  Frames(5);
  EXPECT_FLOAT_EQ(v, 1.0f);
  // A leftover second cycle would still be running here.
  EXPECT_FALSE(next.IsActive());
}
