// What the lane buttons' outcomes do on the whole scene: the characters' animations by lane, the
// boy's own down-miss, the miss sound and vibration, and the rating popups.
#include "SceneFixture.h"
#include "match/ObjectPooler.h"

namespace flowtest {
namespace {

using game::CharacterType;
using game::GameMode;

// Keep the clock running with lanes 0-2 free.
constexpr const char* kLateNotes = "[9000,3,0],[9000,7,0]";

struct AnimationCase {
  GameMode mode;
  std::vector<std::string> opponent;
};
void PrintTo(const AnimationCase& c, std::ostream* os) {
  *os << (c.mode == GameMode::PvP ? "PvP" : "Normal");
}

class LaneAnimationTest : public SceneFixture, public testing::WithParamInterface<AnimationCase> {};

// Auto-play plays the player's taps in lanes 0-3, then holds in lanes 1, 0, 3, 2; the player
// touches each tap's lane again once its note is gone; the opponent sings taps and holds in the
// same lane orders. What each character plays, idle left out, must follow the lanes.
TEST_P(LaneAnimationTest, EachCharacterSingsAndMissesByLane) {
  Open(Chart(R"([1000,0,0],[1600,1,0],[2200,2,0],[2800,3,0],
      [3400,1,300],[4000,0,300],[4600,3,300],[5200,2,300],
      [1300,4,0],[1900,5,0],[2500,6,0],[3100,7,0],
      [3700,5,300],[4300,4,300],[4900,7,300],[5500,6,300])"),
       true);
  ASSERT_TRUE(Play(kSong, GetParam().mode));
  std::vector<std::string> boy;
  std::vector<std::string> opponent;
  const auto note = [](std::vector<std::string>& seen, const std::string& name) {
    if (name != "idle" && !name.empty() && (seen.empty() || seen.back() != name)) {
      seen.push_back(name);
    }
  };
  // The last notes reach the buttons after the clock has stopped for the win: 9 s in all.
  int nextMiss = 0;
  for (int i = 0; i < 450; ++i) {
    if (nextMiss < 4 && driver->Timer() >= 1.15f + 0.6f * static_cast<float>(nextMiss)) {
      Touch(nextMiss++);
    } else {
      Ticks(1);
    }
    note(boy, Animation(CharacterType::boy));
    note(opponent, Animation(CharacterType::opponent));
  }
  EXPECT_EQ(driver->Misses(), 4);
  EXPECT_EQ(
      boy, (std::vector<std::string>{"n-left", "m-left", "n-down", "m-dow", "n-up", "m-up",
                                     "n-right", "m-right", "n-down", "n-left", "n-right", "n-up"}));
  EXPECT_EQ(opponent, GetParam().opponent);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LaneAnimationTest,
    testing::Values(AnimationCase{GameMode::Normal,
                                  {"left", "down", "up", "right", "down", "right", "left", "up"}},
                    AnimationCase{GameMode::PvP,
                                  {"n-left", "n-down", "n-up", "n-right", "n-down", "n-right",
                                   "n-left", "n-up"}}),
    [](const auto& info) { return info.param.mode == GameMode::PvP ? "PvP" : "Normal"; });

struct LoadingPath {
  const char* name;
  GameMode mode;
  const char* song;
};
void PrintTo(const LoadingPath& p, std::ostream* os) {
  *os << p.name;
}

class BoysOwnAssetTest : public SceneFixture, public testing::WithParamInterface<LoadingPath> {};

// The player's character comes from the equipped skin in free and PvP matches and from the
// song's record in mixed-character ones; both name the boy's own skeleton file.
TEST_P(BoysOwnAssetTest, PlaysMDowForADownMiss) {
  Open(Chart(kLateNotes));
  ASSERT_TRUE(Play(GetParam().song, GetParam().mode));
  Touch(1);
  EXPECT_EQ(Animation(CharacterType::boy), "m-dow");
  Touch(2);
  EXPECT_EQ(Animation(CharacterType::boy), "m-up");
}

INSTANTIATE_TEST_SUITE_P(Paths, BoysOwnAssetTest,
                         testing::Values(LoadingPath{"EquippedSkin", GameMode::Normal, kSong},
                                         LoadingPath{"MixSongRecord", GameMode::MixChar,
                                                     "Mix_RelayRiot"}),
                         [](const auto& info) { return std::string(info.param.name); });

using LaneOutcomeTest = SceneFixture;

TEST_F(LaneOutcomeTest, AnEmptyLaneSoundsAMissAndVibratesAPassedNoteOnlyVibrates) {
  store->SetInt("VIB", 1);
  Open(Chart(std::string("[2000,0,0],") + kLateNotes));
  ASSERT_TRUE(Play(kSong));
  struct Row {
    const char* what;
    float until;  // match clock
    int touchLane;
    std::size_t missSounds;
    int vibrations;
  };
  const Row rows[] = {{"touch on an empty lane", 0.5f, 2, 1, 1},
                      {"note passed unhit", 1.8f, -1, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Clock(row.until);
    device->ClearJournal();
    vibrations = 0;
    const int misses = driver->Misses();
    if (row.touchLane >= 0) {
      Touch(row.touchLane);
    } else {
      Seconds(1.0f);
    }
    EXPECT_EQ(driver->Misses(), misses + 1);
    const auto sounds = Heard("Miss", engine::AudioEventKind::Play);
    EXPECT_EQ(sounds.size(), row.missSounds);
    for (const auto& sound : sounds) EXPECT_EQ(sound.clip.rfind("miss", 0), 0u) << sound.clip;
    EXPECT_EQ(vibrations, row.vibrations);
  }
}

TEST_F(LaneOutcomeTest, ARatingGrowsAndRisesFromItsAnchorAndHidesHalfASecondLater) {
  Open(Chart(kLateNotes));
  ASSERT_TRUE(Play(kSong));
  Touch(0);
  engine::GameObject* popup = nullptr;
  for (engine::GameObject* p : scene.stage.pooler->listT) {
    if (p->ActiveSelf()) popup = p;
  }
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Parent(), scene.stage.talkPos);
  Seconds(0.44f);
  ASSERT_TRUE(popup->ActiveSelf());
  EXPECT_NEAR(popup->localPosition.x, 0.0f, 1e-5f);
  EXPECT_NEAR(popup->localPosition.y, 0.2f, 1e-5f);
  EXPECT_NEAR(popup->localPosition.z, 5.0f, 1e-5f);
  EXPECT_NEAR(popup->localScale.x, 1.0f, 1e-5f);
  EXPECT_NEAR(popup->localScale.y, 1.0f, 1e-5f);
  Seconds(0.08f);
  EXPECT_FALSE(popup->ActiveSelf());
}

}  // namespace
}  // namespace flowtest
