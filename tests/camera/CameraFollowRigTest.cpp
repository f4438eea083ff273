// The follow rig: eases towards its target, independent of frame rate, and re-targets smoothly.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/Camera.h"
#include "camera/CameraFollowRig.h"
#include "core/Engine.h"
#include "core/GameObject.h"

using engine::GameObject;
using engine::Vec3;

// Builds a tagged camera ten units back, a rig on an object of its own and two targets on opposite
// sides, then steps engine time and measures the distance left. The fixture never hands the camera
// to the rig, so each test drives it through the rig: SetFollow picks the target, and stepping the
// engine or SnapToTarget moves the camera. The damping time of one second makes seconds and
// damping times the same number in the tests.
class CameraFollowRigTest : public ::testing::Test {
 protected:
  CameraFollowRigTest()
      : cameraObject(engine.CreateObject("Main Camera")),
        rig(engine.CreateObject("Virtual Camera").AddComponent<engine::CameraFollowRig>()),
        player(engine.CreateObject("PlayerPos")),
        opponent(engine.CreateObject("OpponentPos")) {
    cameraObject.SetTag("MainCamera");
    cameraObject.localPosition = {0, 0, -10};
    cameraObject.AddComponent<engine::Camera>();
    player.localPosition = {10, 2, 0};
    opponent.localPosition = {-10, 2, 0};
    rig.dampingTime = 1.0f;
  }
  // Leaves depth out: the camera stays at z -10 and the targets at 0, so a distance with z in it
  // could not fall below 10.
  float DistanceTo(const GameObject& target) const {
    const Vec3 d = target.Position() - cameraObject.Position();
    return std::hypot(d.x, d.y);
  }

  // Must stay the first member, because the references below are bound to objects this engine
  // creates and members initialise in declaration order.
  engine::Engine engine;
  GameObject& cameraObject;
  engine::CameraFollowRig& rig;
  GameObject& player;
  GameObject& opponent;
};

TEST_F(CameraFollowRigTest, ClosesAllButOnePercentInTheDampingTimeAtAnyFrameRate) {
  const float start = DistanceTo(player);
  rig.SetFollow(&player);
  engine.StepSeconds(1.0f, 1.0f / 30.0f);
  // The start is hypot(10, 2), about 10.2, so about 0.10 may remain, give or take 0.01.
  EXPECT_NEAR(DistanceTo(player), start * 0.01f, start * 0.001f);
  EXPECT_EQ(cameraObject.Position().z, -10) << "the camera keeps its depth";

  // Puts the camera back so that the same start distance holds for the second frame rate; the
  // target stays set.
  cameraObject.localPosition = {0, 0, -10};
  engine.StepSeconds(1.0f, 1.0f / 144.0f);
  EXPECT_NEAR(DistanceTo(player), start * 0.01f, start * 0.001f);
  engine.StepSeconds(3.0f);
  EXPECT_LT(DistanceTo(player), 1e-3f);
}

TEST_F(CameraFollowRigTest, ChangingTheTargetEasesOnFromWhereTheCameraIs) {
  rig.SetFollow(&player);
  engine.StepSeconds(0.25f);
  const Vec3 midway = cameraObject.Position();
  // A quarter of the damping time leaves 0.01^0.25, about 32 percent, so x should be near 6.8,
  // well inside both bounds.
  ASSERT_GT(midway.x, 1.0f);
  ASSERT_LT(midway.x, 9.0f);
  rig.SetFollow(&opponent);
  EXPECT_EQ(rig.Follow(), &opponent);
  const float gap = DistanceTo(opponent);
  engine.Step(1.0f / 60.0f);
  EXPECT_LT(cameraObject.Position().x, midway.x) << "turns towards the new target";
  // One frame at 60 per second closes about 7.4 percent of the gap, so a tenth of it is a close
  // upper limit.
  EXPECT_GT(cameraObject.Position().x, midway.x - 0.1f * gap) << "a frame's share, not a jump";
  engine.StepSeconds(4.0f);
  EXPECT_LT(DistanceTo(opponent), 1e-3f);
}

TEST_F(CameraFollowRigTest, DestroyedOrClearedTargetLeavesTheCameraWhereItIs) {
  rig.SetFollow(&player);
  rig.SnapToTarget();
  EXPECT_EQ(cameraObject.Position(), (Vec3{10, 2, -10}));
  engine.Destroy(player);
  engine.StepSeconds(0.5f);
  EXPECT_EQ(rig.Follow(), nullptr);
  EXPECT_EQ(cameraObject.Position(), (Vec3{10, 2, -10}));
  rig.SetFollow(nullptr);
  engine.StepSeconds(0.5f);
  EXPECT_EQ(cameraObject.Position(), (Vec3{10, 2, -10}));
}
