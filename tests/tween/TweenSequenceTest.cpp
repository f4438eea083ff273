// Sequences: placement (append, join, insert, intervals, callbacks), loops and ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "core/GameObject.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenSequence;
using engine::Vec3;

using TweenSequenceTest = TweenTest;

namespace {
using Journal = std::vector<std::string>;
}

TEST_F(TweenSequenceTest, AppendInsertAndCallbacksRunAtTheirTimes) {
  auto& obj = engine.CreateObject("note");
  Journal j;
  TweenSequence s = tweens.CreateSequence();
  // The moves fill 0 to 1 s and 1 to 2 s. The inserted scale runs from 0.5 to 1 s, inside that
  // span, so it does not lengthen the sequence, and the last callback sits at 2 s.
  s.Append(tweens.MoveLocal(obj, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
      .Append(tweens.MoveLocal(obj, {20, 0, 0}, 1.0f).SetEase(Ease::Linear))
      .Insert(0.5f, tweens.Scale(obj, 3.0f, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.3f, [&] { j.push_back("0.3"); })
      .AppendCallback([&] { j.push_back("end"); });
  s.OnComplete([&] { j.push_back("complete"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

  Frames(3);
  EXPECT_EQ(j, Journal{"0.3"});
  EXPECT_NEAR(obj.localPosition.x, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(obj.localScale.x, 1.0f);  // not started: its start value is not even read
  Frames(4);
  // At 0.7 s the scale is 0.2 s into its 0.5 s, so 1 + 2 * 0.4 = 1.8.
  EXPECT_NEAR(obj.localScale.x, 1.8f, 1e-4f);
  Frames(8);
  // The second move started from where the first one ended.
  EXPECT_NEAR(obj.localPosition.x, 15.0f, 1e-4f);
  EXPECT_FLOAT_EQ(obj.localScale.x, 3.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(obj.localPosition.x, 20.0f);
  // A callback placed at the very end still runs, and it runs before the sequence's own
  // completion.
  EXPECT_EQ(j, (Journal{"0.3", "end", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

// Join starts the scale together with the move at 0, not after it, so the scale is done at 0.5 s.
// The interval is added to the end of the move at 1 s, which puts the callback at 1.5 s: silent
// after 14 frames, run on the 15th.
TEST_F(TweenSequenceTest, JoinRunsBesideTheLastPlacedAndIntervalsLengthen) {
  auto& obj = engine.CreateObject("bg");
  Journal j;
  TweenSequence s = tweens.CreateSequence();
  s.Append(tweens.MoveLocal(obj, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
      .Join(tweens.Scale(obj, 2.0f, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { j.push_back("after interval"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  Frames(5);
  EXPECT_NEAR(obj.localPosition.x, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(obj.localScale.x, 2.0f);
  Frames(9);
  EXPECT_TRUE(j.empty());
  Frames(1);
  EXPECT_EQ(j, Journal{"after interval"});
}

TEST_F(TweenSequenceTest, RestartLoopsRewindChildrenAndRepeatCallbacks) {
  float v = 0.0f;
  Journal j;
  int childCompletes = 0;
  TweenSequence s = tweens.CreateSequence();
  s.AppendCallback([&] { j.push_back("start"); })
      .Append(tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++childCompletes; }))
      .AppendCallback([&] { j.push_back("end"); });
  int completes = 0;
  s.SetLoops(3).OnComplete([&] { ++completes; });
  Frames(6);
  // One cycle lasts 0.5 s, so at 0.6 s the second is 0.1 s old and v is 0.1 / 0.5 = 0.2.
  EXPECT_NEAR(v, 0.2f, 1e-4f);  // second cycle, started over from the first start value
  EXPECT_EQ(j, (Journal{"start", "end", "start"}));
  Frames(20);
  EXPECT_EQ(j, (Journal{"start", "end", "start", "end", "start", "end"}));
  // A child completes once in each cycle, the sequence only once after its last.
  EXPECT_EQ(childCompletes, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(v, 1.0f);
}

// At 1.3 s the way back is 0.3 s old, so v is 10 - 3 = 7. The callback at 0.5 s is passed again at
// 1.5 s going backwards, and the count must stay at 1.
TEST_F(TweenSequenceTest, YoyoPlaysBackwardsWithoutCallbacks) {
  float v = 0.0f;
  int callbacks = 0;
  TweenSequence s = tweens.CreateSequence();
  s.Append(tweens.To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { ++callbacks; });
  s.SetLoops(2, LoopType::Yoyo);
  Frames(13);
  EXPECT_NEAR(v, 7.0f, 1e-3f);
  EXPECT_EQ(callbacks, 1);
  Frames(7);
  EXPECT_NEAR(v, 0.0f, 1e-3f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, KillingTheSequenceSilencesItsChildren) {
  float v = 0.0f;
  int childCalls = 0;
  TweenSequence s = tweens.CreateSequence();
  Tween child = tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                    .OnUpdate([&] { ++childCalls; })
                    .OnComplete([&] { ++childCalls; });
  s.Append(child);
  Frames(2);
  child.Kill();  // refused: the sequence drives it
  EXPECT_TRUE(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "sequence") > 0);
  EXPECT_TRUE(child.IsActive());
  s.Kill();
  // Updates and completions share this counter, so comparing it later shows that neither kind ran
  // after the kill.
  const int calls = childCalls;
  Frames(20);
  EXPECT_EQ(childCalls, calls);
  EXPECT_FALSE(child.IsActive());
}

TEST_F(TweenSequenceTest, RefusesTweensThatAlreadyRanAndChangesAfterItsStart) {
  float v = 0.0f;
  Tween running = tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  Frames(1);
  TweenSequence s = tweens.CreateSequence();
  // The tween has already moved for one frame, so it is refused and takes up no time; only the
  // interval counts.
  s.Append(running).AppendInterval(1.0f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Frames(1);
  // By now the sequence itself has run a frame, so its contents are fixed.
  s.Append(tweens.To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  // The empty text matches any warning, so this counts them all: one for each refusal.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, ""), 2);
  Frames(20);
  // Both tweens write v, and the one towards 5 started later and ends last, so its end value
  // stands.
  EXPECT_FLOAT_EQ(v, 5.0f);  // both refused tweens went on by themselves
  EXPECT_FALSE(s.IsActive());
}

// The move of "a" stops after two updates, but its place in the sequence does not hold anything
// up: "b" reaches its end and the sequence completes as usual.
TEST_F(TweenSequenceTest, AChildWhoseTargetIsDestroyedIsSkippedAndTheSequenceGoesOn) {
  auto& a = engine.CreateObject("a");
  auto& b = engine.CreateObject("b");
  int aUpdates = 0;
  int completes = 0;
  TweenSequence s = tweens.CreateSequence();
  s.Append(tweens.MoveLocal(a, {1, 0, 0}, 1.0f).OnUpdate([&] {
     ++aUpdates;
   })).Join(tweens.MoveLocal(b, {1, 0, 0}, 1.0f));
  s.OnComplete([&] { ++completes; });
  Frames(2);
  engine.Destroy(a);
  Frames(10);
  EXPECT_EQ(aUpdates, 2);
  EXPECT_FLOAT_EQ(b.localPosition.x, 1.0f);
  EXPECT_EQ(completes, 1);
}
