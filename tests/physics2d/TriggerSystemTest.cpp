// Trigger reports: enter and leave, leaves caused by disabling, deactivation and destruction,
// report order and callbacks that change the scene while reports go out.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TriggerFixture.h"

using engine::Vec2;

// The note starts at y = 3 and drops 0.5 a frame, so it sits at y = 1 after i = 3, where the two
// unit boxes first touch. It still touches at y = -1 (i = 7) and is clear at -1.5 (i = 8). Taking
// the journal at i = 3 empties it, so the last check sees what came after the enter.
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

// The boxes coincide, so overlap alone must not make a contact: at least one of the two has to be
// a trigger.
TEST_F(TriggerTest, TwoPlainCollidersNeverReport) {
  Box("a", {0, 0});
  Box("b", {0, 0});
  Tick(3);
  EXPECT_TRUE(Take().empty());
}

// The child carries a journal but no collider. Reports go to the components on the collider's own
// object, so the pair still yields two lines and the child's separate journal stays empty.
TEST_F(TriggerTest, ACollidersOwnChildrenAreNotListeners) {
  auto& button = Box("button", {0, 0}, true);
  Journal childJ;
  button.GetGameObject().CreateChild("child").AddComponent<TriggerJournal>(childJ);
  Box("note", {0, 0});
  Tick();
  EXPECT_EQ(Take().size(), 2u);
  EXPECT_TRUE(childJ.empty());
}

// Three ticks follow the disabling, so a leave repeated on later passes would show up as extra
// lines. Enabling in the same place must count as a fresh contact.
TEST_F(TriggerTest, DisablingInsideReportsLeaveOnceAndReenablingEntersAgain) {
  Box("button", {0, 0}, true);
  auto& note = Box("note", {0, 0});
  Tick();
  Take();
  // This switches off the collider while its object stays active, so the note's journal still
  // hears its own leave. Deactivating the whole object, as the next test does, silences that side.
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
  auto& button = Box("button", {0, 0}, true);
  auto& note = Box("note", {0, 0});
  Tick();
  Take();
  engine.Destroy(note.GetGameObject());  // between frames: the next pass sees it first
  // Runs one pass directly instead of a whole frame, so the pass meets the destroyed note before
  // the engine removes it. The InContact check below also needs the note's reference, so it has to
  // come before the ticks that follow.
  triggers.Detect();
  EXPECT_EQ(Take(), Journal{"button leave note"});
  EXPECT_FALSE(triggers.InContact(button, note));
  Tick(2);
  EXPECT_TRUE(Take().empty());

  // Destroyed after the frame's last tick: the leave goes out as it is removed.
  auto& other = Box("other", {0, 0});
  Tick();
  Take();
  // Destroys its victim from Update, after the frame's physics tick, so no further pass in that
  // frame can notice it. Clearing the pointer makes this happen once and keeps a later Update from
  // touching the object again.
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
  // The button's collider is the one left; both destroyed objects have been taken off the system's
  // list.
  EXPECT_EQ(triggers.ColliderCount(), 1u);
}

// Within a report the collider created earlier hears first, and pairs are sorted by their earlier
// member, then by the other. Creation order is left, n1, n2, right, so the leaves go (n1, right),
// (n2, right) and the enters (left, n1), (left, n2). The notes overlap each other too, but both
// are plain and add nothing.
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

// The hook runs in the first half of the button and n1 report. The second half still goes out, so
// both sides agree that the contact began, and the leave waits for the next pass.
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

// The button meets n1 before n2 because n1 was created first, so the hook disables n2 while its
// enter is still queued. Neither side heard that enter, so no leave may follow on the later ticks
// either.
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

// Unlike a disabled collider, a destroyed object hears nothing more: the note misses even the
// second half of the enter report in progress. The button still gets its leave, once.
TEST_F(TriggerTest, ACallbackDestroyingTheOtherObjectSilencesItAndItLeavesOnce) {
  auto& button = Box("button", {0, 0}, true);
  Box("note", {0, 0});
  button.GetGameObject().GetComponent<TriggerJournal>()->hook = [this](engine::Collider2D& other,
                                                                       bool enter) {
    if (enter) engine.Destroy(other.GetGameObject());
  };
  // Tick steps a frame of 0.02 s, which at 0.01 s a tick holds two passes: the first reports the
  // enter and the second the leave.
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
    // The counter limits this to one new box. Without it, the enter of "late" would run the hook
    // again and create another box on each following tick.
    if (enter && made++ == 0) Box("late", {0, 0});
  };
  Tick();
  EXPECT_EQ(Take().size(), 2u);
  Tick();
  EXPECT_EQ(Take(), (Journal{"button enter late", "late enter button"}));
}

// No TriggerSystem::Of call is made for this engine, unlike the fixture's. Capture has to start
// before the collider is added, since adding it is what logs the error.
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
  // The centre is the parent's 10 plus 2 * 1 in x, and 2 * 1 plus the scaled offset 2 in y, giving
  // (12, 4). The size 2 by 1 doubles to 4 by 2.
  auto b = box.WorldBounds();
  EXPECT_FLOAT_EQ(b.Center().x, 12.0f);
  EXPECT_FLOAT_EQ(b.Center().y, 4.0f);
  EXPECT_FLOAT_EQ(b.Size().x, 4.0f);
  EXPECT_FLOAT_EQ(b.Size().y, 2.0f);
  obj.localRotation = 90.0f;  // the offset turns to (−2, 0), the extents swap
  // The bounds are read again because b is a copy from before the turn. The box swings about the
  // object's position (12, 2), not its own centre, so the centre lands at (12 - 2, 2 + 0).
  b = box.WorldBounds();
  EXPECT_NEAR(b.Center().x, 10.0f, 1e-4f);
  EXPECT_NEAR(b.Center().y, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b.Size().x, 2.0f);
  EXPECT_FLOAT_EQ(b.Size().y, 4.0f);
}

// What a change between two passes reports, for a note that was inside the area. The note sits
// under a holder object, so the parent's activation can be flipped too.
struct BetweenPassesCase {
  const char* name;
  // Runs after the pass that found the note inside and before the next one. It gets the holder as
  // well, because a parent's activation reaches the note without touching the note's own switches.
  std::function<void(engine::BoxCollider2D& note, engine::GameObject& holder)> change;
  // The whole journal of the two ticks after the change; empty means that the contact stands
  // unreported.
  Journal expected;
};

// A pass compares where things stand now with what the last pass found, so a switch flipped off
// and on in between leaves no trace. Each case starts from a fresh scene with the note already
// inside.
TEST_F(TriggerTest, ChangesBetweenTwoPassesReportExactlyTheContactsThatChanged) {
  const std::vector<BetweenPassesCase> cases{
      {"disabled and enabled again: the contact stands",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         note.SetEnabled(false);
         note.SetEnabled(true);
       },
       {}},
      {"deactivated and activated again: the contact stands",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         note.GetGameObject().SetActive(false);
         note.GetGameObject().SetActive(true);
       },
       {}},
      {"parent deactivated: only the area hears the leave",
       [](engine::BoxCollider2D&, engine::GameObject& holder) { holder.SetActive(false); },
       {"area leave note"}},
      {"moved out sideways",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         note.GetGameObject().localPosition.x = 3;
       },
       {"area leave note", "note leave area"}},
      {"moved out downwards",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         note.GetGameObject().localPosition.y = -3;
       },
       {"area leave note", "note leave area"}},
      {"moved to share only a column with the area",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         // In x the boxes share 0 to 0.5, but in y the note begins at 1.01 - 0.5 = 0.51, just
         // above the area's edge at 0.5. Overlap on one axis must not be enough.
         note.GetGameObject().localPosition = {0.5f, 1.01f, 0};
       },
       {"area leave note", "note leave area"}},
      {"moved to touch the area's edge: still inside",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         // The boxes share the single corner point (0.5, 0.5), which counts as touching.
         note.GetGameObject().localPosition = {1, 1, 0};
       },
       {}},
      {"disabled, then moved and enabled inside again: the contact stands",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         note.SetEnabled(false);
         note.GetGameObject().localPosition.x = 0.5f;
         note.SetEnabled(true);
       },
       {}},
      {"a second collider enabled on the note's object: a contact of its own",
       [](engine::BoxCollider2D& note, engine::GameObject&) {
         // The first collider's contact stands, so no leave appears. The journal writes object
         // names, which is why the second collider's enter also reads "note".
         note.GetGameObject().AddComponent<engine::BoxCollider2D>().isTrigger = true;
       },
       {"area enter note", "note enter area"}},
  };
  for (const BetweenPassesCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine.DestroyAll();
    Box("area", {0, 0}, true);
    auto& holder = engine.CreateObject("holder");
    auto& noteObject = holder.CreateChild("note");
    auto& note = noteObject.AddComponent<engine::BoxCollider2D>();
    noteObject.AddComponent<TriggerJournal>(j);
    Tick();
    // Besides making sure that the note is inside, the exact match shows that clearing the
    // previous case's scene left no report in the journal.
    ASSERT_EQ(Take(), (Journal{"area enter note", "note enter area"}));
    c.change(note, holder);
    Tick(2);
    EXPECT_EQ(Take(), c.expected);
  }
}

// ColliderCount takes in colliders on inactive objects, while WorkingSetSize counts those that
// passes have to consider. The pooled boxes are deactivated before the first tick, so no pass has
// seen them active.
TEST_F(TriggerTest, PooledObjectsThatWereNeverUsedStayOutOfTheWorkingSet) {
  Box("area", {0, 0}, true);
  std::vector<engine::BoxCollider2D*> pool;
  for (int i = 0; i < 5; ++i) {
    pool.push_back(&Box("pooled" + std::to_string(i), {0, 0}));
    pool.back()->GetGameObject().SetActive(false);
  }
  Tick();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(triggers.ColliderCount(), 6u);
  EXPECT_EQ(triggers.WorkingSetSize(), 1u);
  // Taken from the pool inside the area: it enters; put back: it leaves.
  pool[3]->GetGameObject().SetActive(true);
  Tick();
  EXPECT_EQ(Take(), (Journal{"area enter pooled3", "pooled3 enter area"}));
  EXPECT_EQ(triggers.WorkingSetSize(), 2u);
  pool[3]->GetGameObject().SetActive(false);
  Tick();
  EXPECT_EQ(Take(), Journal{"area leave pooled3"});
  // The pass that reports the leave also drops the collider from the working set; no extra tick is
  // needed.
  EXPECT_EQ(triggers.WorkingSetSize(), 1u);
}

// The farthest boxes are 0.6 apart on each axis, less than their size of 1, so all six pairs
// overlap. The pair n1 and n2 has no trigger, which leaves five contacts and ten lines.
TEST_F(TriggerTest, ReportsFollowCreationOrderWhateverTheBoxesPositions) {
  // All overlapping, created right to left and top to bottom, so that the sweep meets them in
  // the reverse of creation order.
  Box("n1", {0.6f, 0.6f});
  Box("n2", {0.4f, 0.4f});
  Box("t1", {0.2f, 0.2f}, true);
  Box("t2", {0, 0}, true);
  Tick();
  EXPECT_EQ(Take(),
            (Journal{"n1 enter t1", "t1 enter n1", "n1 enter t2", "t2 enter n1", "n2 enter t1",
                     "t1 enter n2", "n2 enter t2", "t2 enter n2", "t1 enter t2", "t2 enter t1"}));
}

// Both colliders are triggers, so what keeps them apart is that they share an object.
TEST_F(TriggerTest, CollidersOfOneObjectNeverMeetEachOther) {
  auto& box = Box("both", {0, 0}, true);
  box.GetGameObject().AddComponent<engine::BoxCollider2D>().isTrigger = true;
  Tick(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(triggers.ContactCount(), 0u);
}

// The contacts after each pass are those a check of every pair finds, while boxes move, spread
// along one axis and then the other, and are disabled, deactivated and destroyed at random.
TEST_F(TriggerTest, ContactsMatchACheckOfEveryPairThroughRandomMovesAndSwitches) {
  // The fixed seed repeats the same scene on each run with the same standard library; the standard
  // leaves the distribution's exact results to the implementation.
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<engine::BoxCollider2D*> boxes;
  engine::GameObject& group = engine.CreateObject("group");
  for (int i = 0; i < 48; ++i) {
    // Every sixth object hangs under the group, eight of the 48, so that switching the group
    // changes several colliders at once through their parent.
    engine::GameObject& parent = i % 6 == 0 ? group : engine.CreateObject("root");
    engine::GameObject& obj = parent.CreateChild("b" + std::to_string(i));
    auto& box = obj.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = i % 4 == 0;
    box.size = {0.5f + 2.0f * unit(rng), 0.5f + 2.0f * unit(rng)};
    boxes.push_back(&box);
    // A second box on some objects, which must never meet its neighbour.
    if (i % 7 == 0) boxes.push_back(&obj.AddComponent<engine::BoxCollider2D>());
  }
  std::size_t checked = 0;
  for (int pass = 0; pass < 300; ++pass) {
    // Every 60 passes the scene swaps which axis it is spread along.
    const bool wide = (pass / 60) % 2 == 0;
    for (engine::BoxCollider2D* box : boxes) {
      engine::GameObject& obj = box->GetGameObject();
      // The test calls Detect and steps no frames, and it goes on reading destroyed objects
      // through these pointers, here and in the pair check. Stepping a frame in this loop could
      // remove them and leave the pointers dangling.
      if (obj.IsDestroyed()) continue;
      // One draw picks at most one action: 30% move, 6% switch the collider, 6% the object, 1% the
      // group and 0.05% destroy. With 55 boxes over 300 passes that is about eight destructions at
      // most, so the scene stays populated.
      const float r = unit(rng);
      if (r < 0.3f) {
        obj.localPosition = {unit(rng) * (wide ? 24.0f : 4.0f), unit(rng) * (wide ? 4.0f : 24.0f),
                             0};
      } else if (r < 0.36f) {
        box->SetEnabled(!box->Enabled());
      } else if (r < 0.42f) {
        obj.SetActive(!obj.ActiveSelf());
      } else if (r < 0.43f) {
        group.SetActive(!group.ActiveSelf());
      } else if (r < 0.4305f) {
        engine.Destroy(obj);
      }
    }
    triggers.Detect();
    std::size_t expected = 0;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const engine::BoxCollider2D& p = *boxes[a];
        const engine::BoxCollider2D& q = *boxes[b];
        const bool contact =
            p.IsActiveAndEnabled() && q.IsActiveAndEnabled() && (p.isTrigger || q.isTrigger) &&
            &p.GetGameObject() != &q.GetGameObject() && p.WorldBounds().Overlaps(q.WorldBounds());
        if (contact) ++expected;
        // Checks absent contacts as well as present ones and stops at the first mismatch, naming
        // the pass and the pair.
        ASSERT_EQ(triggers.InContact(p, q), contact) << "pass " << pass << ": " << a << "-" << b;
      }
    }
    // The pair checks cannot see a contact counted twice or one kept for something outside the
    // list; the total can.
    EXPECT_EQ(triggers.ContactCount(), expected) << "pass " << pass;
    checked += expected;
  }
  EXPECT_GT(checked, 500u);  // the scene was busy enough to mean something
}
