// The characters as the match drives them: one-shots and their return to "idle", the boy's
// down-miss spelling, data swaps, mirroring and stage slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/AnimationKeys.h"
#include "characters/GameAnimationController.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"
#include "skeleton/Skin.h"

using game::CharacterType;
using game::GameAnimationController;

namespace {

// Drives three characters through the controller as a match would, stepping the engine at this
// fixed frame length and reading the current animation's name. The characters share one small
// skeleton text and differ in asset name and slot, so a difference in behaviour can only come from
// the character type, the asset's name or the calls made. Run times are chosen to fall clearly
// between the ends of animations, so one frame more or less does not change a result.
constexpr float kFrame = 1.0f / 60.0f;

// A character with the match's one-shots (0.5 s, misses 0.4 s), both spellings of the down miss
// and a second skin. "up" lifts the hip so a pose left over from it shows.
constexpr const char* kCharacter = R"({
  "bones": [ { "name": "root" }, { "name": "hip", "parent": "root", "y": 100 } ],
  "slots": [ { "name": "body", "bone": "hip", "attachment": "body" } ],
  "skins": {
    "default": { "body": { "body": { "type": "rectangle", "width": 60, "height": 80 } } },
    "blue": { "body": { "body": { "type": "rectangle", "width": 60, "height": 80, "color": "#3050e0" } } }
  },
  "animations": {
    "idle": { "duration": 1.0 },
    "n-left": { "duration": 0.5 },
    "n-up": { "duration": 0.5 },
    "up": { "duration": 0.5, "bones": { "hip": { "translate": [ { "time": 0, "y": 40 } ] } } },
    "m-down": { "duration": 0.4 },
    "m-dow": { "duration": 0.4 }
  }
})";

// Each call parses a new asset from the same text. Only the name differs, which is what the
// down-miss choice and the swap tests look at.
std::shared_ptr<engine::SkeletonDataAsset> Asset(const std::string& name) {
  return engine::SkeletonDataAsset::FromText(name, kCharacter);
}

class GameAnimationControllerTest : public testing::Test {
 protected:
  GameAnimationControllerTest() {
    engine_.Log().SetEcho(false);
    engine_.Log().StartCapture();
    controller_ =
        &engine_.CreateObject("GameAnimationController").AddComponent<GameAnimationController>();
    controller_->boyAnim = &Character("boySlot", "boy", "boy_SkeletonData");
    controller_->opponentAnim = &Character("opponentSlot", "opponent", "dad_SkeletonData");
    controller_->girlAnim = &Character("girlSlot", "girl", "girl_SkeletonData");
  }

  // The character is a child at the origin of its slot, so its world position is the slot's {100,
  // 50}. Giving it the asset builds the skeleton, which the tests need before they play anything.
  engine::SkeletonAnimation& Character(const char* slot, const char* name, const char* asset) {
    engine::GameObject& stage = engine_.CreateObject(slot);
    stage.localPosition = {100, 50, 0};
    auto& anim = stage.CreateChild(name).AddComponent<engine::SkeletonAnimation>();
    anim.SetSkeletonDataAsset(Asset(asset));
    return anim;
  }

  std::string Current(CharacterType type) const {
    return controller_->GetCurrentAnimationName(type);
  }
  void Run(float seconds) { engine_.StepSeconds(seconds, kFrame); }

  engine::Engine engine_;
  GameAnimationController* controller_ = nullptr;
};

TEST_F(GameAnimationControllerTest, OneShotPlayedToItsEndReturnsToLoopingIdle) {
  // The one-shot lasts 0.5 s: it is still playing at 0.3 s and has handed over to "idle" by 0.6 s.
  controller_->SetCharacterAnim(CharacterType::opponent, game::AnimationKeys::N_Left, false);
  Run(0.3f);
  EXPECT_EQ(Current(CharacterType::opponent), "n-left");
  Run(0.3f);
  EXPECT_EQ(Current(CharacterType::opponent), "idle");
  EXPECT_TRUE(controller_->opponentAnim->GetCurrent()->Loop());
}

TEST_F(GameAnimationControllerTest, ReplacedOneShotNeverBringsIdleBack) {
  controller_->SetCharacterAnim(CharacterType::boy, "n-left", false);
  // At 0.6 s "n-left" would have ended, but "n-up" is only 0.3 s into its 0.5 s. It runs out at
  // 0.8 s, so "idle" is due by the check at 0.9 s.
  Run(0.3f);
  controller_->SetCharacterAnim(CharacterType::boy, "n-up", false);
  // Past where "n-left" would have ended: its handler must not cut "n-up" short.
  Run(0.3f);
  EXPECT_EQ(Current(CharacterType::boy), "n-up");
  Run(0.3f);
  EXPECT_EQ(Current(CharacterType::boy), "idle");

  // A loop set over a one-shot is not replaced by "idle" either.
  controller_->SetCharacterAnim(CharacterType::boy, "n-left", false);
  controller_->SetCharacterAnim(CharacterType::boy, "n-up", true);
  // Long enough to pass the end of the replaced one-shot and two full rounds of the loop, so a
  // handler tied to either end would have fired.
  Run(1.2f);
  EXPECT_EQ(Current(CharacterType::boy), "n-up");
}

TEST_F(GameAnimationControllerTest, MissingAnimationIsLoggedAndLeavesTheTrack) {
  controller_->SetCharacterAnim(CharacterType::opponent, "idle", true);
  // The skeleton text has no "retry". The looping "idle" must go on, since clearing the track
  // first would leave the character without an animation.
  controller_->SetCharacterAnim(CharacterType::opponent, "retry", false);
  Run(1.5f);
  EXPECT_EQ(Current(CharacterType::opponent), "idle");
  EXPECT_GE(engine_.Log().CountCapturedContaining(engine::LogLevel::Error, "retry"), 1);
}

// One row of the table: the character, the name given to its asset and the animation the down miss
// must play.
struct DownMissCase {
  CharacterType type;
  const char* asset;
  const char* plays;
};

class DownMissTest : public GameAnimationControllerTest,
                     public testing::WithParamInterface<DownMissCase> {};

TEST_P(DownMissTest, OnlyTheBoysOwnAssetSpellsItMDow) {
  const DownMissCase c = GetParam();
  // The asset is swapped before the miss is played because the spelling depends on the asset the
  // character has at that moment. Both spellings exist in the skeleton, so a wrong choice plays
  // and is caught by name instead of being logged as missing.
  controller_->GetAnimationSkeleton(c.type)->SetSkeletonDataAsset(Asset(c.asset));
  controller_->SetCharacterAnim(c.type, game::AnimationKeys::M_DOWN, false);
  EXPECT_EQ(Current(c.type), c.plays);
  // The misses last 0.4 s, so the shorter spelling has to return to "idle" like any other
  // one-shot.
  Run(0.5f);
  EXPECT_EQ(Current(c.type), "idle");
}

// Neither half of the condition is enough alone: the boy with another asset, and another character
// with the boy's asset, both get "m-down".
INSTANTIATE_TEST_SUITE_P(
    Assets, DownMissTest,
    testing::Values(DownMissCase{CharacterType::boy, "boy_SkeletonData", "m-dow"},
                    DownMissCase{CharacterType::boy, "boy2_SkeletonData", "m-down"},
                    DownMissCase{CharacterType::opponent, "boy_SkeletonData", "m-down"},
                    DownMissCase{CharacterType::girl, "boy_SkeletonData", "m-down"}));

TEST_F(GameAnimationControllerTest, ClearedDataSwapLeavesDefaultSkinSetupPoseAndNoAnimation) {
  engine::SkeletonAnimation& opponent = *controller_->opponentAnim;
  opponent.SetSkin("blue");
  controller_->SetCharacterAnim(CharacterType::opponent, "up", true);
  Run(0.1f);
  // Confirms that the pose really moved first; otherwise the 100 expected after the swap would
  // prove nothing.
  ASSERT_FLOAT_EQ(opponent.GetSkeleton()->Bones()[1].y, 140.0f);  // setup 100 + key 40

  opponent.startingAnimation = "idle";  // a rebuild alone would start this again
  // A rebuild would take this skin again as well, so the expected "default" shows that the
  // clearing comes after the rebuild.
  opponent.initialSkinName = "blue";
  controller_->SetAnimationDataAsset(CharacterType::opponent, Asset("pico_SkeletonData"), false,
                                     true, true);
  EXPECT_EQ(Current(CharacterType::opponent), "");
  EXPECT_EQ(opponent.GetSkeletonDataAsset()->Name(), "pico_SkeletonData");
  EXPECT_EQ(opponent.GetSkeleton()->CurrentSkin().name, "default");
  // Lets frames pass after the swap, so a leftover track would have time to move the hip back to
  // 140 or to show its name.
  Run(0.5f);
  EXPECT_FLOAT_EQ(opponent.GetSkeleton()->Bones()[1].y, 100.0f);
  EXPECT_EQ(Current(CharacterType::opponent), "");
}

TEST_F(GameAnimationControllerTest, UnclearedDataSwapDropsAPendingOneShot) {
  controller_->SetCharacterAnim(CharacterType::boy, "n-left", false);
  // Gives the rebuild something to start, since the swap is asked to clear nothing. "n-left" is
  // still pending at this point, and its handler must go with the old skeleton.
  controller_->boyAnim->startingAnimation = "n-up";
  controller_->SetAnimationDataAsset(CharacterType::boy, Asset("boy_SkeletonData"), false, false,
                                     false);
  EXPECT_EQ(Current(CharacterType::boy), "n-up");
  Run(0.6f);  // the starting animation is the runtime's, with no return to "idle" attached
  EXPECT_EQ(Current(CharacterType::boy), "n-up");
}

TEST_F(GameAnimationControllerTest, SeparatorFollowsTheFlagForTheCompanionOnly) {
  controller_->SetAnimationDataAsset(CharacterType::girl, Asset("gf"), true, true, true);
  // Passes the flag as true for the opponent too, so the check that it stays off covers the
  // character type and not just the flag.
  controller_->SetAnimationDataAsset(CharacterType::opponent, Asset("dad"), true, true, true);
  EXPECT_TRUE(controller_->girlAnim->SeparatorEnabled());
  EXPECT_FALSE(controller_->opponentAnim->SeparatorEnabled());
  controller_->SetAnimationDataAsset(CharacterType::girl, Asset("gf"), false, true, true);
  EXPECT_FALSE(controller_->girlAnim->SeparatorEnabled());
}

TEST_F(GameAnimationControllerTest, NullDataAssetIsLoggedAndKeepsTheCharacter) {
  // The null is turned away before anything is torn down, so the old skeleton and its asset both
  // survive.
  controller_->SetAnimationDataAsset(CharacterType::opponent, nullptr, false, true, true);
  EXPECT_TRUE(controller_->opponentAnim->HasSkeleton());
  EXPECT_EQ(controller_->opponentAnim->GetSkeletonDataAsset()->Name(), "dad_SkeletonData");
  EXPECT_GE(engine_.Log().CountCapturedContaining(engine::LogLevel::Error, "data asset"), 1);
}

TEST_F(GameAnimationControllerTest, FlipMirrorsInPlaceAndTheSlotCarriesTheCharacter) {
  engine::GameObject& opponent = controller_->opponentAnim->GetGameObject();
  controller_->SetAnimationFlip(CharacterType::opponent, -1.0f);
  // The mirroring is held by the skeleton, not the slot, so neither position changes and the
  // character turns on the spot.
  EXPECT_EQ(controller_->opponentAnim->ScaleX(), -1.0f);
  EXPECT_EQ(opponent.Parent()->Position(), (engine::Vec3{100, 50, 0}));
  EXPECT_EQ(opponent.Position(), (engine::Vec3{100, 50, 0}));

  // Moves the slot, not the character: its local position stays zero and its world position
  // follows the parent.
  controller_->SetTransform(CharacterType::opponent, {-300, 20, 0});
  EXPECT_EQ(opponent.Parent()->Position(), (engine::Vec3{-300, 20, 0}));
  EXPECT_EQ(opponent.Position(), (engine::Vec3{-300, 20, 0}));
  EXPECT_EQ(opponent.localPosition, (engine::Vec3{}));
}

TEST_F(GameAnimationControllerTest, ObjectSettingsLandOnTheCharacterPicked) {
  // Any value outside the three types is the boy.
  const auto stray = static_cast<CharacterType>(7);
  // The stray type is used for setting and, at the end, for getting, so both ways must fall back
  // to the same character.
  controller_->SetAnimationScale(stray, {0.8f, 0.8f, 1.0f});
  controller_->SetAnimationRotation(stray, 15.0f);
  controller_->SetAnimationSortingOrder(CharacterType::girl, -3);
  controller_->SetAnimationSkin(CharacterType::opponent, "blue");

  EXPECT_EQ(controller_->boyAnim->GetGameObject().localScale, (engine::Vec3{0.8f, 0.8f, 1.0f}));
  EXPECT_EQ(controller_->boyAnim->GetGameObject().localRotation, 15.0f);
  EXPECT_EQ(controller_->girlAnim->sortingOrder, -3);
  EXPECT_EQ(controller_->opponentAnim->GetSkeleton()->CurrentSkin().name, "blue");
  EXPECT_EQ(controller_->GetAnimationSkeleton(stray), controller_->boyAnim);
}

TEST_F(GameAnimationControllerTest, UnwiredCharacterIsLoggedNotDereferenced) {
  controller_->girlAnim = nullptr;
  controller_->SetCharacterAnim(CharacterType::girl, "idle", true);
  controller_->SetTransform(CharacterType::girl, {1, 2, 0});
  // This lookup goes through the controller as well and logs, so with the two calls above it makes
  // the three errors counted next.
  EXPECT_EQ(Current(CharacterType::girl), "");
  EXPECT_EQ(engine_.Log().CountCapturedContaining(engine::LogLevel::Error, "no character"), 3);
}

}  // namespace
