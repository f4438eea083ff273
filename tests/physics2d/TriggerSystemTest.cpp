// Trigger reports: enter and leave, leaves caused by disabling, deactivation and destruction,
// report order and callbacks that change the scene while reports go out.
#include <gtest/gtest.h>

#include "TriggerFixture.h"

using engine::Vec2;

TEST_F(TriggerTest, ABoxMovingThroughAnAreaEntersThenLeavesBothSidesHearIt) {
  Box("button", {0, 0}, true);
  auto& note = Box("note", {0, 3});
  for (int i = 0; i < 12; ++i) {
    note.GetGameObject().localPosition.y -= 0.5f;  // touching edges count: inside from y = 1
    Tick();
    if (i == 3) {
      EXPECT_EQ(Take(), (Journal{"button enter note", "note enter button"}));
    }
  }
  EXPECT_EQ(Take(), (Journal{"button leave note", "note leave button"}));
  EXPECT_EQ(triggers.ContactCount(), 0u);
}

TEST_F(TriggerTest, TwoPlainCollidersNeverReport) {
  Box("a", {0, 0});
  Box("b", {0, 0});
  Tick(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ACollidersOwnChildrenAreNotListeners) {
  auto& button = Box("button", {0, 0}, true);
  Journal childJ;
  button.GetGameObject().CreateChild("child").AddComponent<TriggerJournal>(childJ);
  Box("note", {0, 0});
  Tick();
  EXPECT_EQ(Take().size(), 2u);
  EXPECT_TRUE(childJ.empty());
}

TEST_F(TriggerTest, DisablingInsideReportsLeaveOnceAndReenablingEntersAgain) {
  Box("button", {0, 0}, true);
  auto& note = Box("note", {0, 0});
  Tick();
  Take();
  note.SetEnabled(false);
  Tick(3);
  EXPECT_EQ(Take(), (Journal{"button leave note", "note leave button"}));
  note.SetEnabled(true);
  Tick();
  EXPECT_EQ(Take(), (Journal{"button enter note", "note enter button"}));
}

TEST_F(TriggerTest, ADeactivatedObjectLeavesAndOnlyTheActiveSideHearsIt) {
  Box("button", {0, 0}, true);
  auto& note = Box("note", {0, 0});
  Tick();
  Take();
  note.GetGameObject().SetActive(false);
  Tick(2);
  EXPECT_EQ(Take(), Journal{"button leave note"});
  // A pooled note coming back at once, still inside: a new contact.
  note.GetGameObject().SetActive(true);
  Tick();
  EXPECT_EQ(Take(), (Journal{"button enter note", "note enter button"}));
}

TEST_F(TriggerTest, DestroyedInsideReportsLeaveOnceToTheOtherSideOnly) {
  Box("button", {0, 0}, true);
  auto& note = Box("note", {0, 0});
  Tick();
  Take();
  engine.Destroy(note.GetGameObject());  // between frames: the next tick sees it first
  Tick(2);
  EXPECT_EQ(Take(), Journal{"button leave note"});

  // Destroyed after the frame's last tick: the leave goes out as it is removed.
  auto& other = Box("other", {0, 0});
  Tick();
  Take();
  struct DestroyOnUpdate : engine::Component {
    engine::GameObject* victim = nullptr;
    void Update() override {
      if (victim != nullptr) GetEngine().Destroy(*victim);
      victim = nullptr;
    }
  };
  other.GetGameObject().AddComponent<DestroyOnUpdate>().victim = &other.GetGameObject();
  Tick();
  EXPECT_EQ(Take(), Journal{"button leave other"});
  Tick(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(triggers.ColliderCount(), 1u);
}

TEST_F(TriggerTest, ReportsOfOneTickGoInCreationOrderLeavesFirst) {
  Box("left", {0, 0}, true);
  auto& n1 = Box("n1", {5, 0});
  auto& n2 = Box("n2", {5, 0.2f});
  Box("right", {5, 0}, true);
  Tick();
  Take();
  // Both notes move from "right" into "left" in the same tick; n2 moves first.
  n2.GetGameObject().localPosition.x = 0;
  n1.GetGameObject().localPosition.x = 0;
  Tick();
  EXPECT_EQ(Take(), (Journal{"n1 leave right", "right leave n1", "n2 leave right", "right leave n2",
                             "left enter n1", "n1 enter left", "left enter n2", "n2 enter left"}));
}

TEST_F(TriggerTest, ACallbackDisablingTheOtherColliderFinishesThatReportAndLeavesOnce) {
  auto& button = Box("button", {0, 0}, true);
  Box("n1", {0, 0});
  Box("n2", {0, 0});
  auto* journal = button.GetGameObject().GetComponent<TriggerJournal>();
  journal->hook = [](engine::Collider2D& other, bool enter) {
    if (enter && other.GetGameObject().Name() == "n1") other.SetEnabled(false);
  };
  Tick();
  EXPECT_EQ(Take(),
            (Journal{"button enter n1", "n1 enter button", "button enter n2", "n2 enter button"}));
  Tick(3);
  EXPECT_EQ(Take(), (Journal{"button leave n1", "n1 leave button"}));
}

TEST_F(TriggerTest, AQueuedEnterOfAColliderDisabledByAnEarlierReportIsDropped) {
  auto& button = Box("button", {0, 0}, true);
  Box("n1", {0, 0});
  auto& n2 = Box("n2", {0, 0});
  button.GetGameObject().GetComponent<TriggerJournal>()->hook = [&n2](engine::Collider2D&,
                                                                      bool enter) {
    if (enter) n2.SetEnabled(false);
  };
  Tick(3);
  EXPECT_EQ(Take(), (Journal{"button enter n1", "n1 enter button"}));
  EXPECT_FALSE(triggers.InContact(button, n2));
}

TEST_F(TriggerTest, ACallbackDestroyingTheOtherObjectSilencesItAndItLeavesOnce) {
  auto& button = Box("button", {0, 0}, true);
  Box("note", {0, 0});
  button.GetGameObject().GetComponent<TriggerJournal>()->hook = [this](engine::Collider2D& other,
                                                                       bool enter) {
    if (enter) engine.Destroy(other.GetGameObject());
  };
  engine.SetFixedDeltaTime(0.01f);  // two ticks in the frame: the second sees it destroyed
  Tick();
  EXPECT_EQ(Take(), (Journal{"button enter note", "button leave note"}));
  Tick(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ACollidersAddedByACallbackJoinsTheNextPass) {
  auto& button = Box("button", {0, 0}, true);
  Box("note", {0, 0});
  int made = 0;
  button.GetGameObject().GetComponent<TriggerJournal>()->hook = [&](engine::Collider2D&,
                                                                    bool enter) {
    if (enter && made++ == 0) Box("late", {0, 0});
  };
  Tick();
  EXPECT_EQ(Take().size(), 2u);
  Tick();
  EXPECT_EQ(Take(), (Journal{"button enter late", "late enter button"}));
}

TEST_F(TriggerTest, ACollisionWithoutATriggerSystemIsLoggedNotReported) {
  engine::Engine bare;
  bare.Log().SetEcho(false);
  bare.Log().StartCapture();
  bare.CreateObject("lonely").AddComponent<engine::BoxCollider2D>();
  EXPECT_EQ(bare.Log().CountCapturedContaining(engine::LogLevel::Error, "no trigger system"), 1);
}

TEST(BoxCollider2D, WorldBoxFollowsPositionScaleOffsetAndQuarterTurns) {
  engine::Engine engine;
  engine::TriggerSystem::Of(engine);
  auto& parent = engine.CreateObject("parent");
  parent.localPosition = {10, 0, 0};
  parent.localScale = {2, 2, 1};
  auto& obj = parent.CreateChild("box");
  obj.localPosition = {1, 1, 0};  // world (12, 2)
  auto& box = obj.AddComponent<engine::BoxCollider2D>();
  box.size = {2, 1};
  box.offset = {0, 1};  // world offset (0, 2)
  auto b = box.WorldBounds();
  EXPECT_FLOAT_EQ(b.Center().x, 12.0f);
  EXPECT_FLOAT_EQ(b.Center().y, 4.0f);
  EXPECT_FLOAT_EQ(b.Size().x, 4.0f);
  EXPECT_FLOAT_EQ(b.Size().y, 2.0f);
  obj.localRotation = 90.0f;  // the offset turns to (−2, 0), the extents swap
  b = box.WorldBounds();
  EXPECT_NEAR(b.Center().x, 10.0f, 1e-4f);
  EXPECT_NEAR(b.Center().y, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b.Size().x, 2.0f);
  EXPECT_FLOAT_EQ(b.Size().y, 4.0f);
}
