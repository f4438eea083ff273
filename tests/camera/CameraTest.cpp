// Camera conversions between world, viewport and canvas pixels, and finding the main camera.
#include <gtest/gtest.h>

#include "camera/Camera.h"
#include "camera/CameraRegistry.h"
#include "core/Engine.h"
#include "core/GameObject.h"

using engine::Camera;
using engine::Vec3;

namespace {
// Checks an orthographic camera's conversions against worked points and by round trip, then checks
// which camera Main picks as cameras are added, switched off and destroyed. Vectors are compared
// by component within 1e-4, since the conversions go through float arithmetic, and the text passed
// along names the failing case.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}
}  // namespace

TEST(Camera, ConvertsBetweenViewportScreenAndWorld) {
  engine::Engine engine;
  engine::GameObject& object = engine.CreateObject("Main Camera");
  object.localPosition = {2, 1, -10};
  auto& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 5;
  // The orthographic size is half the view's height, so half the width is 5 * 16 / 9, about 8.89.
  // No screen size is set here; the cases rely on the engine starting with 1920 x 1080.
  const float halfWidth = 5.0f * 16.0f / 9.0f;
  struct Case {
    const char* what;
    Vec3 viewport;
    Vec3 screen;
    Vec3 world;
  };
  // The z of a viewport or screen point is its distance from the camera: from z -10, a depth of 10
  // lands on world z 0 and a depth of 0 on -10. For the last case, y is 1 + (0.75 - 0.5) * 10 =
  // 3.5.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f, 10}, {960, 540, 10}, {2, 1, 0}},
      {"bottom-left", {0, 0, 10}, {0, 0, 10}, {2 - halfWidth, -4, 0}},
      {"top-right", {1, 1, 0}, {1920, 1080, 0}, {2 + halfWidth, 6, -10}},
      {"a quarter across", {0.25f, 0.75f, 10}, {480, 810, 10}, {2 - halfWidth / 2, 3.5f, 0}},
  };
  for (const auto& c : cases) {
    ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world, c.what);
    ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport, c.what);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, c.what);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, c.what);
  }
}

TEST(Camera, ViewportToWorldAndBackGivesThePointBack) {
  engine::Engine engine;
  engine::GameObject& object = engine.CreateObject("Main Camera");
  object.localPosition = {-3.7f, 12.25f, -10};
  auto& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 6.3f;
  // The range runs past 0 to 1 on both sides, so clamping points outside the view would fail here.
  // Steps of 0.25 are exact in binary, so 1.5 itself is reached.
  for (float x = -0.5f; x <= 1.5f; x += 0.25f) {
    for (float y = -0.5f; y <= 1.5f; y += 0.25f) {
      const Vec3 p{x, y, 0};
      ExpectNear(camera.WorldToViewportPoint(camera.ViewportToWorldPoint(p)), p, "round trip");
    }
  }
}

TEST(Camera, MainIsTheEnabledOneTaggedMainCameraElseTheFirstEnabled) {
  // The same answers must come with and without the registry system, so a change to one way of
  // finding the camera has to be matched in the other.
  for (bool withRegistry : {true, false}) {
    engine::Engine engine;
    if (withRegistry) engine.AddSystem<engine::CameraRegistry>();
    EXPECT_EQ(Camera::Main(engine), nullptr);
    auto& side = engine.CreateObject("Side").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), &side) << "no tagged camera: the first enabled one";
    engine::GameObject& mainObject = engine.CreateObject("Main Camera");
    mainObject.SetTag("MainCamera");
    auto& main = mainObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), &main) << withRegistry;
    // Only the object is switched off; the component's own flag is untouched, yet its camera must
    // no longer count.
    mainObject.SetActive(false);
    EXPECT_EQ(Camera::Main(engine), &side) << withRegistry;
    side.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), nullptr) << withRegistry;
    // Switched on again so that the tagged camera would be picked if it lived. The side camera is
    // still disabled, so the null below comes from the destroy alone.
    mainObject.SetActive(true);
    engine.Destroy(mainObject);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(Camera::Main(engine), nullptr) << withRegistry;
  }
}
