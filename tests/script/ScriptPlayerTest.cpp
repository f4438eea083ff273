// The script player against a canvas of buttons: when events fire, in which order, where a
// click lands, and how a script fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "script/InputScriptReader.h"
#include "script/QueuedScriptInput.h"
#include "script/ScriptPlayer.h"
#include "script/SongClock.h"

namespace game {
namespace {

class ScriptPlayerTest : public ScriptFixture {
 protected:
  std::vector<ScriptEvent> Script(const std::string& text) {
    const auto script = InputScriptReader::ReadText(text, "play.jsonl");
    EXPECT_EQ(script.error, "");
    return script.events;
  }
  // Runs `frames` frames, asking the player before each; returns the last frame's asks.
  ScriptPlayer::Asks Run(ScriptPlayer& player, int frames, bool matchOnItsWay = false) {
    ScriptPlayer::Asks asks;
    for (int i = 0; i < frames; ++i) {
      asks = player.Advance(engine.GetTime().realtimeExact, clock, matchOnItsWay);
      engine.Step(1.0f / 60.0f);
    }
    return asks;
  }

  QueuedScriptInput queued{input};
  SongClock clock;  // no match in this scene
};

TEST_F(ScriptPlayerTest, EventsFireOnTheFirstFrameAtOrAfterTheirTimeAndInFileOrder) {
  ButtonAt("left", {300, 300});
  ButtonAt("right", {900, 300});
  // Script points are from the top left: canvas y 300 is script y 780.
  ScriptPlayer player(Script(R"({"at": 0, "pointer": [300, 780], "down": true}
{"at": 0, "pointer": [300, 780], "down": false}
{"at": 0.5, "click": "right"}
{"at": 0.2, "click": "left"}
{"at": 0.6, "pointer": [900, 780], "down": true, "finger": 2}
{"at": 0.6, "pointer": [900, 780], "down": true, "finger": 2}
{"at": 0.7, "pointer": [900, 780], "down": false, "finger": 2}
)"),
                      "play.jsonl", engine, queued);
  Run(player, 50);
  // Frame 31 is the first to start at 0.5 s or later. The second click comes in file order,
  // and a frame later: it looks for its button once the click before it has landed. A second
  // press of a finger already down is dropped, as the window drops it.
  EXPECT_EQ(clicks, (std::vector<std::string>{"left@1", "right@31", "left@32", "right@43"}));
  EXPECT_TRUE(player.Finished());
  EXPECT_EQ(player.Executed(), 7u);
}

TEST_F(ScriptPlayerTest, AClickFindsTheFirstActiveInteractableButtonOfItsName) {
  ButtonAt("backButton", {300, 300}).GetGameObject().SetActive(false);
  ButtonAt("backButton", {900, 300}, {100, 400});
  ButtonAt("backButton", {1500, 300});
  ScriptPlayer player(Script(R"({"at": 0, "click": "backButton"})"), "play.jsonl", engine, queued);
  std::vector<engine::Vec2> downs;
  input.onQueued.AddListener([&](const engine::PointerInput::Queued& q) {
    if (q.kind == engine::PointerInput::Queued::Kind::PointerDown) downs.push_back(q.position);
  });
  Run(player, 2);
  ASSERT_EQ(clicks, (std::vector<std::string>{"backButton@1"}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_FLOAT_EQ(downs[0].x, 900.0f);
  EXPECT_FLOAT_EQ(downs[0].y, 300.0f);
}

TEST_F(ScriptPlayerTest, AMissingButtonFailsTheScriptAtItsLine) {
  ButtonAt("hidden", {300, 300}).GetGameObject().SetActive(false);
  ButtonAt("locked", {900, 300}).interactable = false;
  ButtonAt("open", {1500, 300});
  for (const std::string name : {"hidden", "locked", "nowhere"}) {
    SCOPED_TRACE(name);
    clicks.clear();
    engine.Log().ClearCaptured();
    ScriptPlayer player(Script("{\"at\": 0, \"click\": \"open\"}\n{\"at\": 0.1, \"click\": \"" +
                               name + "\"}\n{\"at\": 0.2, \"click\": \"open\"}"),
                        "play.jsonl", engine, queued);
    Run(player, 20);
    EXPECT_TRUE(player.Failed());
    EXPECT_EQ(player.Executed(), 1u);
    EXPECT_EQ(clicks.size(), 1u);  // nothing after the failure fires
    EXPECT_TRUE(engine.Log().HasCaptured("play.jsonl:2: no active, interactable button named \"" +
                                         name + "\""));
  }
}

TEST_F(ScriptPlayerTest, ASongTimeWaitsForAMatchOnItsWayAndFailsWithoutOne) {
  const std::string text = R"({"at": 0.1, "screenshot": "before.png"}
{"song": -1, "key": "D", "down": true})";
  ScriptPlayer waiting(Script(text), "play.jsonl", engine, queued);
  Run(waiting, 30, true);
  EXPECT_FALSE(waiting.Failed());
  EXPECT_EQ(waiting.Executed(), 1u);

  // It looks for the match on a frame after the event before it.
  ScriptPlayer failing(Script(text), "play.jsonl", engine, queued);
  Run(failing, 1);
  EXPECT_FALSE(failing.Failed());
  Run(failing, 1);
  EXPECT_TRUE(failing.Failed());
  EXPECT_TRUE(engine.Log().HasCaptured("play.jsonl:2: a \"song\" time, but no match runs"));
}

TEST_F(ScriptPlayerTest, ScreenshotsAndQuittingAreAskedOfTheComingFrame) {
  ScriptPlayer player(Script(R"({"at": 0.25, "screenshot": "a.png"}
{"at": 0.25, "screenshot": "b.png"}
{"at": 0.25, "quit": true})"),
                      "play.jsonl", engine, queued);
  EXPECT_TRUE(Run(player, 15).screenshots.empty());
  const ScriptPlayer::Asks asks = Run(player, 1);
  EXPECT_EQ(asks.screenshots, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(asks.quit);
}

}  // namespace
}  // namespace game
