// The stage camera follows the singing side; stray target values change nothing.
#include <gtest/gtest.h>

#include "camera/CameraFollowRig.h"
#include "characters/CamController.h"
#include "core/Engine.h"
#include "core/GameObject.h"

using game::CamController;
using game::CameraTarget;

namespace {

// Wires a camera controller to a follow rig and three points under a stage, then reads back which
// point the rig follows after each call. No frame is stepped: a change of target has to reach the
// rig within the call itself. Log capture tells the two quiet outcomes apart, since a stray target
// is ignored in silence while missing wiring is an error.
class CamControllerTest : public testing::Test {
 protected:
  CamControllerTest() {
    engine_.Log().SetEcho(false);
    engine_.Log().StartCapture();
    engine::GameObject& stage = engine_.CreateObject("stage");
    // The stage is off the origin so that local and world positions differ; at zero, setting the
    // wrong one would go unnoticed.
    stage.localPosition = {10, 0, 0};
    cam_ = &engine_.CreateObject("CamController").AddComponent<CamController>();
    cam_->PlayerPos = &stage.CreateChild("PlayerPos");
    cam_->OpponentPos = &stage.CreateChild("OpponentPos");
    cam_->MiddlePos = &stage.CreateChild("MiddlePos");
    cam_->virtualCamera = &engine_.CreateObject("rig").AddComponent<engine::CameraFollowRig>();
  }

  engine::Engine engine_;
  CamController* cam_ = nullptr;
};

TEST_F(CamControllerTest, FollowsEachTargetAndKeepsItForStrayValues) {
  cam_->ChangeCameraFollow(CameraTarget::player);
  EXPECT_EQ(cam_->virtualCamera->Follow(), cam_->PlayerPos);
  cam_->ChangeCameraFollow(CameraTarget::middle);
  EXPECT_EQ(cam_->virtualCamera->Follow(), cam_->MiddlePos);
  cam_->ChangeCameraFollow(CameraTarget::opponent);
  EXPECT_EQ(cam_->virtualCamera->Follow(), cam_->OpponentPos);

  // None of these is one of the three targets. The rig must stay on the last valid one instead of
  // falling back to a default or to null.
  for (int stray : {-1, 3, 42}) {
    cam_->ChangeCameraFollow(static_cast<CameraTarget>(stray));
    EXPECT_EQ(cam_->virtualCamera->Follow(), cam_->OpponentPos) << stray;
  }
  EXPECT_TRUE(engine_.Log().Captured().empty());
}

TEST_F(CamControllerTest, FollowPointsAreSetInTheStagesSpace) {
  cam_->SetTransformPlayerPos({3, 4, 0});
  cam_->SetTransformOpponentPos({-3, 1, 0});
  // The stage's 10 plus the local 3 gives 13 in the world.
  EXPECT_EQ(cam_->PlayerPos->Position(), (engine::Vec3{13, 4, 0}));
  EXPECT_EQ(cam_->OpponentPos->localPosition, (engine::Vec3{-3, 1, 0}));
}

TEST_F(CamControllerTest, MissingRigOrPointIsLoggedAndKeepsTheTarget) {
  cam_->ChangeCameraFollow(CameraTarget::player);
  // With the point gone the rig must not be given null, which would drop the player as target.
  cam_->MiddlePos = nullptr;
  cam_->ChangeCameraFollow(CameraTarget::middle);
  EXPECT_EQ(cam_->virtualCamera->Follow(), cam_->PlayerPos);
  // The second error comes from the missing rig, and with the one for the missing point it makes
  // the two counted below.
  cam_->virtualCamera = nullptr;
  cam_->ChangeCameraFollow(CameraTarget::opponent);
  EXPECT_EQ(engine_.Log().CountCapturedContaining(engine::LogLevel::Error, "ChangeCameraFollow"),
            2);
}

}  // namespace
