// Mixed-character matches on the real play field: the turn area's changes of opponent, the skins,
// icons and backgrounds they bring in while a chart plays, refused records, and what a normal
// match before or after leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "characters/GameAnimationController.h"
#include "match/CheckMixCharControll.h"
#include "physics2d/BoxCollider2D.h"
#include "profile/Constants.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/Skin.h"
#include "ui/Image.h"
#include "ui/SpriteRenderer.h"

namespace matchtest {
namespace {

// One slot, a skin per rival; just enough animations for the match to play.
constexpr const char* kRivals = R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "body" } ],
  "skins": {
    "default": { "body": { "body": { "type": "rectangle", "width": 60, "height": 80 } } },
    "a": { "body": { "body": { "type": "rectangle", "width": 60, "height": 80 } } },
    "b": { "body": { "body": { "type": "rectangle", "width": 60, "height": 80 } } },
    "c": { "body": { "body": { "type": "rectangle", "width": 60, "height": 80 } } }
  },
  "animations": { "idle": { "duration": 1.0 }, "left": { "duration": 0.3 },
                  "down": { "duration": 0.3 }, "up": { "duration": 0.3 },
                  "right": { "duration": 0.3 } }
})";

// Every picture file gets this same content, so pictures differ by path and not by look.
constexpr const char* kSprite =
    R"({"size": [8, 8], "shapes": [{"kind": "rectangle", "min": [0, 0], "max": [4, 4]}]})";

// Builds a stage with three characters and a valid three-rival record on top of the match fixture.
// Tests change the record, start a match and ask OnStage which rival is showing, which also checks
// that skin, icons and background changed together.
class MixCharTest : public MatchFixture {
 protected:
  MixCharTest() {
    std::ofstream(root / "rivals.json") << kRivals;
    // Three pictures per rival, nine in all: for "a" they are icons/a.json, icons/a_hurt.json and
    // stages/a.json.
    for (const char* name : {"a", "b", "c"}) {
      for (const std::string& path : {Icon(name), Hurt(name), Stage(name)}) Write(path);
    }
    for (const char* path : {"boy.json", "boy_hurt.json", "song_bg.json"}) Write(path);

    engine::GameObject& stageObject = engine.CreateObject("Stage");
    anim = &stageObject.AddComponent<game::GameAnimationController>();
    anim->boyAnim = &Character(stageObject, "Boy");
    anim->opponentAnim = &Character(stageObject, "Opponent");
    anim->girlAnim = &Character(stageObject, "Girl");
    background = &stageObject.CreateChild("Background").AddComponent<engine::SpriteRenderer>();
    // The driver and OnStage share this renderer, so the test sees the background the match really
    // sets.
    driver->BGSpiteRenderer = background;

    // The record must exist before Rivals runs, because Rivals writes through it and an empty
    // optional may not be dereferenced.
    mix.emplace();
    mix->data = "chart.json";
    mix->sectionTime = 2.4f;
    mix->unitSlide = 5.0f;
    Rivals({"a", "b", "c"});
    mix->iconBoy = "boy.json";
    mix->iconBoyAttacked = "boy_hurt.json";
    // All three characters use one skeleton file whose skins are named after the rivals, so a
    // change of opponent shows as a change of skin.
    mix->opponentAnim = mix->boyAnim = mix->girlAnim = "rivals.json";
    mix->scaleBoy = mix->scaleGirl = mix->scaleOpponent = {1.0f, 1.0f, 1.0f};
    // Both links read the member when they are called, so a record edited by a test after this
    // constructor is the one the next match gets.
    driver->links.loadSongMixChar = [this](int) { return mix; };
    driver->links.currentSongMixChar = [this] { return mix; };
    choice.CurGameMode = game::GameMode::MixChar;
  }

  // Rebuilds the turn order and its three picture lists together, because they are matched by
  // position: entry k of each list belongs to rival k. Clearing first matters, since the
  // constructor has already filled them with three rivals; Rivals({"a", "b"}) must leave two
  // entries in each.
  void Rivals(const std::vector<std::string>& names) {
    mix->charOrder = names;
    mix->iconRapper.clear();
    mix->iconRapperAttacked.clear();
    mix->BGSprites.clear();
    for (const std::string& name : names) {
      mix->iconRapper.push_back(Icon(name));
      mix->iconRapperAttacked.push_back(Hurt(name));
      mix->BGSprites.push_back(Stage(name));
    }
  }
  static std::string Icon(const std::string& name) { return "icons/" + name + ".json"; }
  static std::string Hurt(const std::string& name) { return "icons/" + name + "_hurt.json"; }
  static std::string Stage(const std::string& name) { return "stages/" + name + ".json"; }
  void Write(const std::string& path) {
    // An output stream does not create missing folders, so "icons" and "stages" have to be made
    // before the file is opened.
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << kSprite;
  }
  engine::SkeletonAnimation& Character(engine::GameObject& stageObject, const char* name) {
    return stageObject.CreateChild(std::string(name) + "Slot")
        .CreateChild(name)
        .AddComponent<engine::SkeletonAnimation>();
  }
  // Charts keep the chart file of the mix record.
  void WriteMixChart(const std::string& sections) {
    WriteChart(sections);
    // Copied after WriteChart, so that the mix record names the same chart file as the normal song
    // record.
    mix->data = song->data;
  }
  std::string OpponentSkin() const { return anim->opponentAnim->GetSkeleton()->CurrentSkin().name; }
  // The rival whose icons, background and skin are on stage, or "mixed" when they disagree.
  // Hits and misses swap the icon between the pair.
  std::string OnStage() {
    // The skin decides which rival to expect, and the pictures are then compared with that rival's
    // paths. Skin "b" beside icons/a.json gives "mixed", so a change that is only half applied
    // cannot pass for a rival.
    const std::string skin = OpponentSkin();
    const auto& pair = driver->SpriteOpponent();
    const bool icons =
        pair[0] == assets->LoadSprite(Icon(skin)) && pair[1] == assets->LoadSprite(Hurt(skin)) &&
        (driver->iconOpponent->sprite == pair[0] || driver->iconOpponent->sprite == pair[1]);
    const bool stage = background->sprite == assets->LoadSprite(Stage(skin));
    return icons && stage ? skin : "mixed";
  }
  // Steps tick by tick until the match clock reaches t. The check on isPlayGame ends the loop when
  // the match is over, as the clock might then never get to t.
  void UntilClock(float t) {
    while (driver->Timer() < t && driver->isPlayGame) Ticks(1);
  }

  game::GameAnimationController* anim = nullptr;
  engine::SpriteRenderer* background = nullptr;
  std::optional<game::InGameSongDataMixChar> mix;
};

// Feeds tags straight into the turn area, without falling notes, to pin down when it changes the
// opponent. An opponent head changes it only if it is the first since the start or since a player
// head; further opponent heads, hold-line ends and the wall do nothing.
TEST_F(MixCharTest, TurnAreaBringsInTheNextOpponentAtEachOpponentTurn) {
  // One player note is enough here: the chart is only needed for the match to start, since a chart
  // without player notes is refused.
  WriteMixChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0]]})");
  struct Case {
    std::vector<std::string> names;
    std::string tags;  // P a player head, O an opponent head, L a hold-line end, W the wall
    std::vector<std::string> applied;
  };
  // In "OOOPPPO" the first O brings in a, the next two belong to the same turn, the Ps give the
  // turn back and the last O brings in b. "OPOPO" with two rivals gives a, b, a because the order
  // starts again after its last name. In "OLWPLWLW" no O follows the P, so a stays the only
  // change.
  const std::vector<Case> cases = {
      {{"a", "b"}, "OPOPO", {"a", "b", "a"}},
      {{"a", "b", "c"}, "OOOPPPO", {"a", "b"}},
      {{"a", "b", "c"}, "PPO", {"a"}},
      {{"a", "b", "c"}, "OPOPOPOPO", {"a", "b", "c", "a", "b"}},
      {{"a", "b", "c"}, "OLWPLWLW", {"a"}},
  };
  auto& area = *driver->checkMixCharObj.at(0)->GetComponent<game::CheckMixCharControll>();
  // One object stands for every note; only its tag changes between calls.
  engine::GameObject& note = engine.CreateObject("Note");
  auto& collider = note.AddComponent<engine::BoxCollider2D>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tags);
    Rivals(c.names);
    ASSERT_TRUE(StartMatch());
    // Each case relies on the new match resetting both values. Without that, a case would begin in
    // the middle of the previous one's turn order, and its first O might not count as a new turn.
    EXPECT_EQ(driver->stageIndex, 0);
    EXPECT_TRUE(driver->turnPlayer);
    std::vector<std::string> applied;
    for (const char tag : c.tags) {
      // A change is recognised by a new log entry and not by the pictures, because rival a is
      // already on stage before the first note and bringing it in again would look like no change.
      const int before =
          engine.Log().CountCapturedContaining(engine::LogLevel::Info, "Change char font");
      // The lookup uses at(), so a letter missing from this table throws instead of sending an
      // empty tag.
      const std::map<char, std::string_view> tags = {{'P', game::Constants::TAG_ARROW},
                                                     {'O', game::Constants::TAG_ARROW_OPPONENT},
                                                     {'L', game::Constants::TAG_LINE_ARROW},
                                                     {'W', game::Constants::TAG_WALL_ARROW}};
      note.SetTag(std::string(tags.at(tag)));
      area.OnTriggerEnter2D(collider);
      if (engine.Log().CountCapturedContaining(engine::LogLevel::Info, "Change char font") >
          before) {
        // Recording OnStage, and not just the fact of a change, makes a partly applied one appear
        // as "mixed" in the comparison.
        applied.push_back(OnStage());
      }
    }
    EXPECT_EQ(applied, c.applied);
    // Closes the match screen so that the next StartMatch opens it again and runs the whole
    // set-up.
    panel->SetActive(false);
  }
}

// The same rule as the tag test, but driven by real notes falling through the area under
// auto-play, with the stage sampled between the turns.
TEST_F(MixCharTest, FallingNotesChangeSkinIconsAndBackgroundAtTheFirstNoteOfEachOpponentTurn) {
  // Opponent turn, player turn, opponent, player, opponent, player: rivals a, b, c in turn.
  WriteMixChart(R"({"mustHitSection":false,"sectionNotes":[[1000,0,0],[1300,1,0]]},
      {"mustHitSection":true,"sectionNotes":[[2000,2,0],[2300,3,0]]},
      {"mustHitSection":false,"sectionNotes":[[3000,0,0],[3300,1,0]]},
      {"mustHitSection":true,"sectionNotes":[[4000,0,0]]},
      {"mustHitSection":false,"sectionNotes":[[5000,2,0]]},
      {"mustHitSection":true,"sectionNotes":[[6000,1,0]]})");
  ASSERT_TRUE(StartMatch(true));
  EXPECT_TRUE(driver->checkMixCharObj.at(0)->ActiveSelf());
  // Before the first note: rival a's pictures are set up, its skin too.
  EXPECT_EQ(OnStage(), "a");
  // The samples also show that a rival does not change when its first note spawns. The note at 3.0
  // s spawns one second early, at clock 2.0, yet a is still on stage at 2.5 and b is there at 3.5.
  // The same holds for c, whose note spawns at 4.0 while b is still showing at 4.5.
  const std::vector<std::pair<float, std::string>> expected = {
      {1.5f, "a"}, {2.5f, "a"}, {3.5f, "b"}, {4.5f, "b"}, {5.5f, "c"}, {6.5f, "c"}};
  for (const auto& [clock, rival] : expected) {
    SCOPED_TRACE(clock);
    UntilClock(clock);
    EXPECT_EQ(OnStage(), rival);
  }
  // Three changes for three opponent turns: the first turn counts too, although it brings in the
  // rival that was already set up.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "Change char font"), 3);
  // Leaves time after the last sample at clock 6.5 for the win sequence to start.
  Seconds(4.0f);
  EXPECT_EQ(driver->WinGameStarts(), 1);
  EXPECT_EQ(driver->Misses(), 0);
}

// Each case spoils a good record in one way, then expects one error and a match that never starts.
TEST_F(MixCharTest, RecordsThatCannotStageEveryOpponentAreRefusedBeforeTheMatchStarts) {
  WriteMixChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0]]})");
  // Each entry pairs a piece of the expected error text with the change that should cause it.
  const std::vector<std::pair<std::string, std::function<void(game::InGameSongDataMixChar&)>>>
      cases = {
          {"names no opponents",
           [](auto& r) {
             // All four lists are emptied so that their lengths still agree; the only thing wrong
             // is that there is nobody to stage.
             r.charOrder.clear();
             r.iconRapper.clear();
             r.iconRapperAttacked.clear();
             r.BGSprites.clear();
           }},
          {"not one icon", [](auto& r) { r.iconRapper.pop_back(); }},
          {"not one icon", [](auto& r) { r.iconRapperAttacked.pop_back(); }},
          {"not one icon", [](auto& r) { r.BGSprites.pop_back(); }},
          {"has no skin \"d\"", [](auto& r) { r.charOrder.back() = "d"; }},
      };
  // Every case starts again from this copy. Without it the damage would add up, and after the
  // first case pop_back would run on an empty vector, which is undefined.
  const game::InGameSongDataMixChar good = *mix;
  for (const auto& [message, change] : cases) {
    SCOPED_TRACE(message);
    mix = good;
    change(*mix);
    // Three cases expect the same text, so errors of earlier cases must be dropped for the count
    // of one to hold.
    engine.Log().ClearCaptured();
    EXPECT_FALSE(StartMatch());
    EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, message), 1);
    EXPECT_FALSE(driver->isPlayGame);
    // The ticks go on after the refusal, so a set-up left half done would have to survive running
    // frames.
    Seconds(1.0f);
    panel->SetActive(false);
  }
}

// These checks act on the record's text alone, before any match or asset is involved.
TEST_F(MixCharTest, TheRecordReaderRefusesListsShorterThanTheTurnOrder) {
  // Everything except the three picture lists, without the outer braces, so that the lists can be
  // appended. The turn order names two rivals, so each list needs two entries.
  const std::string full = R"("beat":"b.ogg","lyric":"v.ogg","data":"n.json","dataEasy":"e.json",
      "dataHard":"h.json","sectionTime":2.0,"accuracyOpponent":0,"unitSlide":20.0,
      "charOrder":["a","b"],"iconBoy":"","iconBoyAttacked":"","opponentAnim":"r.json",
      "boyAnim":"r.json","girlAnim":"r.json","scaleBoy":[1,1,1],"scaleGirl":[1,1,1],
      "scaleOpponent":[1,1,1])";
  std::string error;
  // The complete record must be read first; otherwise a later refusal might come from some other
  // field.
  ASSERT_TRUE(game::InGameSongDataMixChar::FromText(
      "{" + full +
          R"(,"iconRapper":["x","y"],"iconRapperAttacked":["x","y"],"BGSprites":["x","y"]})",
      "Mix.json", error))
      << error;
  for (const char* key : {"iconRapper", "iconRapperAttacked", "BGSprites"}) {
    SCOPED_TRACE(key);
    std::string lists;
    for (const char* other : {"iconRapper", "iconRapperAttacked", "BGSprites"}) {
      lists += std::string(",\"") + other + (other == key ? R"(":["x"])" : R"(":["x","y"])");
    }
    EXPECT_FALSE(
        game::InGameSongDataMixChar::FromText("{" + full + lists + "}", "Mix.json", error));
    // The error has to name both the file and the offending list, for example "Mix.json:
    // BGSprites".
    EXPECT_NE(error.find(std::string("Mix.json: ") + key), std::string::npos) << error;
  }
}

// Plays normal, mixed and normal matches on one driver, because what one match sets up stays in
// the scene unless the next one replaces or removes it.
TEST_F(MixCharTest, NormalMatchesAroundAMixMatchKeepTheirOwnStage) {
  WriteMixChart(R"({"mustHitSection":true,"sectionNotes":[[1000,0,0]]})");
  song->BGSprite = "song_bg.json";
  song->opponentAnim = song->boyAnim = song->girlAnim = "rivals.json";
  song->Decor = "lights";
  // The stub accepts any decoration name and builds nothing, so the test needs no decoration
  // assets.
  driver->decorTemplates = [](const std::string&, engine::GameObject&) { return true; };
  choice.CurGameMode = game::GameMode::Normal;
  ASSERT_TRUE(StartMatch());
  EXPECT_NE(driver->decor, nullptr);
  EXPECT_FALSE(driver->checkMixCharObj.at(0)->ActiveSelf());
  panel->SetActive(false);

  choice.CurGameMode = game::GameMode::MixChar;
  ASSERT_TRUE(StartMatch());
  // The decoration of the normal match before must be gone, or it would stand in front of the
  // rivals' stages.
  EXPECT_EQ(driver->decor, nullptr);
  EXPECT_TRUE(driver->checkMixCharObj.at(0)->ActiveSelf());
  EXPECT_EQ(OnStage(), "a");
  panel->SetActive(false);

  choice.CurGameMode = game::GameMode::Normal;
  ASSERT_TRUE(StartMatch());
  // With the turn area off, opponent notes of a normal match cannot bring in a rival.
  EXPECT_FALSE(driver->checkMixCharObj.at(0)->ActiveSelf());
  // The mixed match left stages/a.json on this renderer, so the song's own background has to be
  // set again.
  EXPECT_EQ(background->sprite, assets->LoadSprite("song_bg.json"));
}

}  // namespace
}  // namespace matchtest
