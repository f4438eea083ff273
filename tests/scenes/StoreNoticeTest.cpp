// A session whose progress will not be kept says so on screen, on every scene, through the
// game's own scene registration.
#include <gtest/gtest.h>

#include "audio/AudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "ui/Text.h"

namespace {

// Checks that the notice about unsaved progress follows the options given to the scene
// registration: with a reason it appears on both scenes tried, without one it is not created.
// ShownNotice finds the text by its path in whichever scene is current.
class StoreNoticeTest : public testing::Test {
 protected:
  StoreNoticeTest() {
    engine.Log().SetEcho(false);
    engine.Rng().Seed(3);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
  }
  // Null covers both a notice that does not exist and one that is hidden by itself or by a parent.
  const engine::Text* ShownNotice() {
    const engine::GameObject* text = engine.Find("StoreNotice/Strip/Text");
    if (text == nullptr || !text->ActiveInHierarchy()) return nullptr;
    return text->GetComponent<engine::Text>();
  }
  engine::Engine engine;
};

}  // namespace

TEST_F(StoreNoticeTest, ANotKeptStoreIsShownOnEveryScene) {
  singback::GameOptions options;
  options.storeNotice = "another program is using the file (database is locked)";
  ASSERT_TRUE(singback::RegisterGameScenes(engine, options));
  engine.StepFrames(2);
  const engine::Text* notice = ShownNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text,
            "Your progress will not be kept this time: another program is using the file "
            "(database is locked)");
  // A scene change could drop the notice, so it is looked up afresh after the load.
  engine.LoadScene(game::SampleSceneBuilder::kSceneName);
  engine.StepFrames(2);
  EXPECT_NE(ShownNotice(), nullptr);
}

TEST_F(StoreNoticeTest, AKeptStoreShowsNothing) {
  ASSERT_TRUE(singback::RegisterGameScenes(engine, singback::GameOptions{}));
  engine.StepFrames(2);
  // Looks for the root object, since ShownNotice would also give null for a notice that exists but
  // is hidden.
  EXPECT_EQ(engine.Find("StoreNotice"), nullptr);
}
