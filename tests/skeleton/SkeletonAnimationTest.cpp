// The animation component as the match drives it: one-shots and their completion, loops, data
// swaps, skins, mirroring, poses and the faults it refuses.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonDataAsset.h"

using engine::Engine;
using engine::SkeletonAnimation;
using engine::SkeletonDrawList;
using engine::Vec2;

namespace {

// The build defines the macro as a string literal, which joins with the rest into one path, so the
// test does not depend on the working directory.
const char* kHeroPath = SINGBACK_SOURCE_DIR "/tests/skeleton/hero.json";
constexpr float kFrame = 1.0f / 60.0f;

// Works on one character read from hero.json, so names, lengths and offsets in the tests (a 1 s
// "idle", a 0.5 s "left", a hip at 100) have to agree with that file.
class SkeletonAnimationTest : public testing::Test {
 protected:
  SkeletonAnimationTest() {
    engine_.Log().SetEcho(false);
    engine_.Log().StartCapture();
    stage_ = &engine_.CreateObject("stageSlot");
    // Placed away from the world's origin, so mirroring about the wrong point or ignoring the
    // parent shows up in the positions.
    stage_->localPosition = {500, 200, 0};
    anim_ = &stage_->CreateChild("hero").AddComponent<SkeletonAnimation>();
    asset_ = engine::SkeletonDataAsset::FromFile("hero_SkeletonData", kHeroPath);
    anim_->SetSkeletonDataAsset(asset_);
  }

  // Sets a one-shot that falls back to looping "idle" when it ends, as the match does.
  std::shared_ptr<engine::TrackEntry> OneShotThenIdle(const char* name, int* completions) {
    auto entry = anim_->SetAnimation(name, false);
    if (entry) {
      entry->Complete([this, completions] {
        ++*completions;
        anim_->SetAnimation("idle", true);
      });
    }
    return entry;
  }

  // Reads the pose without stepping, so a test can see the effect of a call within the same frame.
  SkeletonDrawList Draw() const {
    SkeletonDrawList list;
    anim_->CollectDrawItems(list);
    return list;
  }
  // What the given slot draws, or null.
  const engine::DrawItem* ItemOf(const SkeletonDrawList& list, const char* slot) const {
    const int index = anim_->GetSkeleton()->Data().FindSlot(slot);
    for (const auto& item : list.items) {
      if (item.slot == index) return &item;
    }
    return nullptr;
  }
  // Centre of the points the given slot draws.
  Vec2 SlotCentre(const SkeletonDrawList& list, const char* slot) const {
    const engine::DrawItem* item = ItemOf(list, slot);
    if (item == nullptr) {
      ADD_FAILURE() << "slot " << slot << " draws nothing";
      return {};
    }
    Vec2 sum;
    for (Vec2 p : list.Positions(*item)) sum = sum + p;
    // The plain average of the vertices. It moves and mirrors exactly as the vertices do, which is
    // enough to follow a slot without checking each corner.
    return sum * (1.0f / static_cast<float>(item->vertexCount));
  }
  // Keeps the order of drawing, so comparing two results also catches a change in what lies in
  // front.
  std::vector<int> DrawnSlots(const SkeletonDrawList& list) const {
    std::vector<int> slots;
    for (const auto& item : list.items) slots.push_back(item.slot);
    return slots;
  }
  // The empty text is contained in every message, so this counts all captured errors.
  int Errors() { return engine_.Log().CountCapturedContaining(engine::LogLevel::Error, ""); }

  Engine engine_;
  engine::GameObject* stage_ = nullptr;
  SkeletonAnimation* anim_ = nullptr;
  std::shared_ptr<engine::SkeletonDataAsset> asset_;
};

}  // namespace

TEST_F(SkeletonAnimationTest, AOneShotReplacedBeforeItsEndNeverCompletes) {
  int leftDone = 0;
  int upDone = 0;
  auto left = OneShotThenIdle("left", &leftDone);
  // Leaves 0.3 s of "left" unplayed, so its completion would fall in the next second if replacing
  // it did not cancel it.
  engine_.StepSeconds(0.2f);  // "left" lasts 0.5 s
  auto up = OneShotThenIdle("up", &upDone);
  EXPECT_TRUE(left->WasReplaced());
  engine_.StepSeconds(1.0f);
  EXPECT_EQ(leftDone, 0);
  EXPECT_EQ(upDone, 1);
  EXPECT_EQ(anim_->AnimationName(), "idle");
  // "idle" has taken its place by now, yet the shared pointer keeps the entry alive and able to
  // report how it ended.
  EXPECT_TRUE(up->IsComplete());
}

TEST_F(SkeletonAnimationTest, AOneShotCompletesOnceThenHoldsItsLastFrame) {
  int done = 0;
  auto entry = anim_->SetAnimation("m-down", false);
  entry->Complete([&] { ++done; });
  // "m-down" lasts 0.4 s: at 0.3 s it is not done, and at 2.3 s it must have completed once, not
  // once per length.
  engine_.StepSeconds(0.3f);
  EXPECT_EQ(done, 0);
  engine_.StepSeconds(2.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(anim_->AnimationName(), "m-down");
  EXPECT_EQ(anim_->GetCurrent(), entry);
  // The time stops at the length of the animation instead of running on to 2.3.
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.4f);
  // The last frame of "m-down" brings the body colour back to white.
  const auto& body = anim_->GetSkeleton()->Slots()[1];
  EXPECT_FLOAT_EQ(body.color.b, 1.0f);
  EXPECT_FLOAT_EQ(body.color.r, 1.0f);
}

TEST_F(SkeletonAnimationTest, ALoopCompletesAtTheEndOfEveryLoopAndFollowsTimeScales) {
  int loops = 0;
  anim_->SetAnimation("idle", true)->Complete([&] { ++loops; });
  // "idle" is one second long, so 3.5 s complete three loops. Stopping halfway through a loop
  // keeps small frame errors from changing the count.
  engine_.StepSeconds(3.5f);
  EXPECT_EQ(loops, 3);
  anim_->timeScale = 2.0f;
  // At double speed one second plays two loops, from 3.5 to 5.5, which makes five completions in
  // all.
  engine_.StepSeconds(1.0f);
  EXPECT_EQ(loops, 5);
  engine_.SetTimeScale(0.0f);
  engine_.StepSeconds(1.0f);
  EXPECT_EQ(loops, 5);
  EXPECT_EQ(anim_->AnimationName(), "idle");
}

TEST_F(SkeletonAnimationTest, SwappingDataResetsTracksSkinAndPoseButKeepsTheFlip) {
  int done = 0;
  anim_->SetSkin("blue");
  anim_->SetScaleX(-1.0f);
  auto entry = anim_->SetAnimation("down", false);
  entry->Complete([&] { ++done; });
  engine_.StepSeconds(0.1f);

  // Clears the asset and sets the same one again, so the component must start afresh even though
  // the pointer has not changed.
  asset_->Clear();
  anim_->SetSkeletonDataAsset(asset_);
  EXPECT_EQ(anim_->AnimationName(), "");
  EXPECT_EQ(anim_->GetCurrent(), nullptr);
  // The caller still holds the old entry. It has to be marked as replaced, and its callback must
  // stay silent for the second that follows.
  EXPECT_TRUE(entry->WasReplaced());
  EXPECT_EQ(anim_->GetSkeleton()->CurrentSkin().name, "default");
  EXPECT_FLOAT_EQ(anim_->GetSkeleton()->Bones()[1].y, 100.0f);  // hip in setup pose
  // The flip was set on the component and outlives the data, unlike the skin and the tracks.
  EXPECT_FLOAT_EQ(anim_->ScaleX(), -1.0f);
  engine_.StepSeconds(1.0f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SkeletonAnimationTest, AStartingAnimationPlaysAfterEachInitialisation) {
  anim_->startingAnimation = "idle";
  anim_->Initialize();
  EXPECT_EQ(anim_->AnimationName(), "idle");
  EXPECT_TRUE(anim_->GetCurrent()->Loop());
}

TEST_F(SkeletonAnimationTest, FlippingMirrorsEverySlotAboutTheCharacterWithoutMovingIt) {
  engine_.Step(kFrame);
  const SkeletonDrawList before = Draw();
  anim_->SetScaleX(-1.0f);
  // Drawn without a step in between: the flip has to show at once.
  const SkeletonDrawList after = Draw();
  ASSERT_EQ(DrawnSlots(before), DrawnSlots(after));
  const float originX = anim_->GetGameObject().Position().x;
  for (const char* slot : {"armBack", "body", "head", "face", "armFront"}) {
    const Vec2 p = SlotCentre(before, slot);
    const Vec2 q = SlotCentre(after, slot);
    // Mirroring about x = 500 takes a point at 520 to 2 * 500 - 520 = 480, while its height stays
    // the same.
    EXPECT_NEAR(q.x, 2 * originX - p.x, 1e-3) << slot;
    EXPECT_NEAR(q.y, p.y, 1e-3) << slot;
  }
  EXPECT_EQ(anim_->GetGameObject().Position(), (engine::Vec3{500, 200, 0}));
  // Moving the stage slot carries the character along.
  stage_->localPosition = {600, 200, 0};
  EXPECT_NEAR(SlotCentre(Draw(), "body").x, SlotCentre(after, "body").x + 100, 1e-3);
}

TEST_F(SkeletonAnimationTest, ATranslateTimelineMovesTheSlotInTheWorld) {
  const float setupY = SlotCentre(Draw(), "body").y;
  anim_->SetAnimation("idle", true);  // the hip sinks 8 units by half a second
  engine_.StepSeconds(0.25f);
  // The key runs evenly from 0 to -8 in half a second, so a quarter gives -4. The tolerance of 0.2
  // allows for time advancing in whole frames.
  EXPECT_NEAR(SlotCentre(Draw(), "body").y, setupY - 4.0f, 0.2f);
  engine_.StepSeconds(0.25f);
  EXPECT_NEAR(SlotCentre(Draw(), "body").y, setupY - 8.0f, 0.2f);
  anim_->SetToSetupPose();
  // Compared without the wide tolerance, since the setup pose comes from the data and not from a
  // time in the animation.
  EXPECT_FLOAT_EQ(SlotCentre(Draw(), "body").y, setupY);
}

// The pose is worked out only when read; frames nobody drew must still leave the pose every call
// so far would have left.
TEST_F(SkeletonAnimationTest, APoseNobodyReadIsSettledBeforeTheNextCallChangesTheSkeleton) {
  const float setupY = SlotCentre(Draw(), "body").y;
  anim_->SetAnimation("idle", true);
  engine_.StepSeconds(0.5f);  // hip 8 units down; nothing drawn
  anim_->SetToSetupPose();
  // If the half second of "idle" were worked out only now, after the reset, the body would be 8
  // units too low.
  EXPECT_FLOAT_EQ(SlotCentre(Draw(), "body").y, setupY);

  // The track is at 0.5 + 1.25 = 1.75 s, so 0.75 s into its second loop, where the hip is halfway
  // back up from -8.
  engine_.StepSeconds(1.25f);  // 0.75 s into the loop: 4 down
  anim_->ClearTracks();        // keeps the pose as it stands
  EXPECT_NEAR(SlotCentre(Draw(), "body").y, setupY - 4.0f, 0.2f);

  anim_->SetAnimation("idle", true);
  engine_.StepSeconds(0.5f);
  // Reads the bone directly, so asking for the skeleton has to settle the pose just as drawing
  // does.
  EXPECT_NEAR(anim_->GetSkeleton()->Bones()[1].y, 92.0f, 0.2f);  // hip: setup 100, key -8
}

TEST_F(SkeletonAnimationTest, SkinsAndAttachmentKeysChangeWhatSlotsShow) {
  // Tests the image path as well as the item, so another picture in the hat slot would not pass
  // for the hat.
  const auto hasHat = [&](const SkeletonDrawList& list) {
    const engine::DrawItem* hat = ItemOf(list, "hat");
    return hat != nullptr && hat->spritePath == "characters/hero/hat.png";
  };
  const auto bodyColour = [&](const SkeletonDrawList& list) { return ItemOf(list, "body")->color; };
  EXPECT_FALSE(hasHat(Draw()));  // only the blue skin has a hat
  EXPECT_TRUE(anim_->SetSkin("blue"));
  EXPECT_TRUE(hasHat(Draw()));
  EXPECT_GT(bodyColour(Draw()).b, 0.8f);
  // Slots the blue skin leaves out fall back to the default skin.
  EXPECT_EQ(DrawnSlots(Draw()), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  anim_->SetAnimation("win", false);  // hides the hat until half a second, swaps the face
  // One frame is enough, since the first keys of "win" lie at its start. The attachment keys must
  // win over what the skin shows.
  engine_.Step(kFrame);
  EXPECT_FALSE(hasHat(Draw()));
  const int face = anim_->GetSkeleton()->Data().FindSlot("face");
  EXPECT_EQ(*anim_->GetSkeleton()->Slots()[static_cast<std::size_t>(face)].attachment, "smile");
  engine_.StepSeconds(0.6f);
  EXPECT_TRUE(hasHat(Draw()));
  // The slot may still ask for the hat, but the default skin has no picture for it, so nothing is
  // drawn.
  EXPECT_TRUE(anim_->SetSkin("default"));
  EXPECT_FALSE(hasHat(Draw()));
}

TEST_F(SkeletonAnimationTest, UnknownNamesAreLoggedAndChangeNothing) {
  auto idle = anim_->SetAnimation("idle", true);
  anim_->SetSkin("blue");
  // One letter short of "m-down": names have to match in full, and a near miss must not interrupt
  // the running "idle".
  EXPECT_EQ(anim_->SetAnimation("m-dow", false), nullptr);
  EXPECT_FALSE(anim_->SetSkin("purple"));
  EXPECT_EQ(anim_->GetCurrent(), idle);
  EXPECT_FALSE(idle->WasReplaced());
  EXPECT_EQ(anim_->GetSkeleton()->CurrentSkin().name, "blue");
  const auto& lines = engine_.Log().Captured();
  // All captured lines are counted, whatever their level, so the valid calls before must have
  // logged nothing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text,
            "Skeleton \"hero_SkeletonData\" on \"hero\": no animation named \"m-dow\"");
  EXPECT_EQ(lines[1].text, "Skeleton \"hero_SkeletonData\" on \"hero\": no skin named \"purple\"");
}

TEST_F(SkeletonAnimationTest, WithoutDataEveryCallLogsAndStops) {
  anim_->SetSkeletonDataAsset(engine::SkeletonDataAsset::FromFile("lost", "/nonexistent.json"));
  // The failed load also takes away the skeleton the fixture had set, rather than leaving the old
  // character in place.
  EXPECT_FALSE(anim_->HasSkeleton());
  EXPECT_EQ(anim_->SetAnimation("idle", true), nullptr);
  EXPECT_FALSE(anim_->SetSkin("default"));
  // This call, the flip and the step below must get by without a skeleton, and they add nothing to
  // the error count.
  anim_->SetToSetupPose();
  anim_->SetScaleX(-1.0f);
  engine_.Step(kFrame);
  EXPECT_TRUE(Draw().items.empty());
  EXPECT_EQ(anim_->AnimationName(), "");
  EXPECT_EQ(Errors(), 4);  // unreadable file, no data, and the two calls
}

TEST_F(SkeletonAnimationTest, TheRenderSeparatorSplitsPartsAtMarkedSlots) {
  // Lists the part number of every drawn item in drawing order. It draws anew on each call, so the
  // switch below takes effect without a step.
  const auto parts = [&] {
    std::vector<int> p;
    for (const auto& item : Draw().items) p.push_back(item.part);
    return p;
  };
  EXPECT_EQ(parts(), (std::vector<int>{0, 0, 0, 0, 0}));
  anim_->SetSeparatorEnabled(true);
  // The number goes up at the marked slot, here that of the last item, so a renderer can place
  // something between the character's two parts.
  EXPECT_EQ(parts(), (std::vector<int>{0, 0, 0, 0, 1}));
}
