// The ring pools: reuse of the oldest copy, pause of active notes only, hiding on re-entry,
// repeated tags; and the note's own set-up.
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/GameplayArrowControll.h"
#include "physics2d/BoxCollider2D.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace matchtest {
namespace {

// Starts a match whose only note lies at 20 seconds, so the schedule spawns nothing while a test
// runs. Each test takes notes from the pool by hand, and the copies in listP are therefore used in
// the order of its own Spawn calls.
class PoolTest : public MatchFixture {
 protected:
  PoolTest() {
    WriteChart(R"({"mustHitSection":true,"sectionNotes":[[20000,0,0]]})");
    EXPECT_TRUE(StartMatch());
  }
  game::GameplayArrowControll& Spawn(engine::Vec3 at) {
    engine::GameObject* note = stage.pooler->SpawnFromPool("arrow", at, 0.0f);
    auto& arrow = *note->GetComponent<game::GameplayArrowControll>();
    // Lane code 0, no hold length, player side: a plain tap, unless a test sets the note up again.
    arrow.SetInitImage(0, 0.0f, true, 120.0f, "0");
    return arrow;
  }
};

TEST_F(PoolTest, TheRingTakesBackTheOldestCopyWhenAllAreOut) {
  const int size = game::MatchStageBuilder::kNotePoolSize;
  game::GameplayArrowControll& first = Spawn({100, 900, 0});
  // Starts at 1 because the first copy is already out; after the loop every copy is in use and the
  // next spawn has to go round to the first.
  for (int k = 1; k < size; ++k) Spawn({100, 900, 0});
  // Lets the first note fall, so that the exact position checked below can only come from being
  // placed again.
  Ticks(1);
  EXPECT_LT(first.GetGameObject().Position().y, 900.0f);
  game::GameplayArrowControll& again = Spawn({500, 800, 0});
  EXPECT_EQ(&again, &first);
  EXPECT_FLOAT_EQ(first.GetGameObject().Position().x, 500.0f);
  EXPECT_FLOAT_EQ(first.GetGameObject().Position().y, 800.0f);
  EXPECT_EQ(stage.pooler->SpawnFromPool("nothing", {}, 0.0f), nullptr);
}

// The three notes looked at are copy 0, active during the pause, copy 1, spawned after it, and
// copy 2, never spawned.
TEST_F(PoolTest, PauseFreezesOnlyActiveNotesAndALaterSpawnMoves) {
  game::GameplayArrowControll& moving = Spawn({100, 900, 0});
  stage.pooler->PauseVelocityArrow();
  const float frozenAt = moving.GetGameObject().Position().y;
  // Inactive when the pause came, this copy was not stopped, so it falls while the other one
  // stands still.
  game::GameplayArrowControll& later = Spawn({300, 900, 0});
  Ticks(10);
  EXPECT_FLOAT_EQ(moving.GetGameObject().Position().y, frozenAt);
  EXPECT_LT(later.GetGameObject().Position().y, 900.0f);
  EXPECT_FALSE(stage.pooler->listP[2]->GetComponent<game::GameplayArrowControll>()->isStop);
  stage.pooler->ContinueVelocityArrow();
  Ticks(1);
  EXPECT_LT(moving.GetGameObject().Position().y, frozenAt);
}

// Closing and opening the screen must leave nothing of the old match visible, neither notes nor
// rating popups.
TEST_F(PoolTest, ReenteringTheMatchScreenHidesNotesAndPopups) {
  Spawn({100, 900, 0});
  driver->Talking("sick");
  panel->SetActive(false);
  panel->SetActive(true);
  for (engine::GameObject* o : stage.pooler->listP) EXPECT_FALSE(o->ActiveSelf());
  for (engine::GameObject* o : stage.pooler->listT) EXPECT_FALSE(o->ActiveSelf());
}

// Sets up one note three times, as the pool does with reused copies, so each call has to undo what
// the last one left.
TEST_F(PoolTest, NoteSetUpForTapAndLongNotes) {
  game::GameplayArrowControll& note = Spawn({100, 900, 0});
  note.SetInitImage(5, 100.0f, true, 120.0f, "1500");
  // Code 5 is an opponent code for lane 1; the note keeps the lane only.
  EXPECT_EQ(note.h, 1);
  EXPECT_TRUE(note.IsLongNote());
  // The line's end and its drawing follow the template's proportions for the chart's speed.
  EXPECT_NEAR(note.lineCollider->GetGameObject().localPosition.y,
              note.deltaLineColliderPos * 100.0f + 2.1f, 1e-4f);
  EXPECT_FLOAT_EQ(note.lineImage->GetGameObject().GetComponent<engine::RectTransform>()->size.y,
                  note.lineHeightRatio * 100.0f);
  EXPECT_TRUE(note.lineCollider->GetGameObject().CompareTag("LineArrow"));
  // A negative length counts as no hold: the line end is switched off and the drawn line shrinks
  // to nothing.
  note.SetInitImage(1, -5.0f, false, 120.0f, "1500");
  EXPECT_FALSE(note.IsLongNote());
  EXPECT_FALSE(note.lineCollider->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(note.lineImage->GetGameObject().GetComponent<engine::RectTransform>()->size.y,
                  0.0f);
  EXPECT_TRUE(note.lineCollider->GetGameObject().CompareTag("LineArrowOpponent"));
  note.SetInitImage(1, 0.0f, true, 120.0f, "1500");
  EXPECT_EQ(note.lineImage->color, engine::Color::Clear());
}

TEST_F(PoolTest, AHiddenHeadWaitsUntilTheNoteIsBelowTheLine) {
  game::GameplayArrowControll& note = Spawn({100, 900, 0});
  // From 900 the head is at 874 after one tick, still above 860, and at 822 after three, so only
  // then may it vanish.
  note.MoveToArrowButton({100, 860, 0});  // 26 pixels a tick
  Ticks(1);
  EXPECT_EQ(note.arrowImage->color.a, 1.0f);
  Ticks(2);
  EXPECT_EQ(note.arrowImage->color.a, 0.0f);
}

TEST(PoolBuildTest, ARepeatedTagStopsTheBuildThere) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  engine.Log().StartCapture();
  engine::GameObject& object = engine.CreateObject("pooler");
  // Kept inactive while the pools are filled in, because the pools are built when the object
  // becomes active.
  object.SetActive(false);
  auto& pooler = object.AddComponent<game::ObjectPooler>();
  pooler.pools = {{"arrow", nullptr, 2}, {"arrow", nullptr, 2}, {"talk", nullptr, 2}};
  object.SetActive(true);
  EXPECT_EQ(pooler.listP.size(), 2u);
  // The build stops at the second "arrow", so "talk" is not built although its own tag is unique.
  // The first pool stays usable with its two copies.
  EXPECT_TRUE(pooler.listT.empty());
  EXPECT_EQ(pooler.SpawnFromPool("talk", {}, 0.0f), nullptr);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "used twice"), 1);
}

}  // namespace
}  // namespace matchtest
