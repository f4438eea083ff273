// The recorder writes what the game is given as a script the reader takes back unchanged,
// flushed line by line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ScriptFixture.h"
#include "script/InputRecorder.h"
#include "script/InputScriptReader.h"
#include "script/SongClock.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Adds to the shared engine fixture a recording file, and a song clock that the recorder needs to
// choose between song time and loop time.
class InputRecorderTest : public ScriptFixture {
 protected:
  // The process id in the name keeps test processes running side by side from writing to one file.
  InputRecorderTest()
      : file_(fs::temp_directory_path() / ("recorder-" + std::to_string(getpid()) + ".jsonl")) {}
  ~InputRecorderTest() override { fs::remove(file_); }

  std::unique_ptr<InputRecorder> Open(std::string& error) {
    // The lambda reads the engine's time whenever the recorder calls it, so the recorder must not
    // outlive this fixture; each test holds it in a local, which goes first.
    return InputRecorder::Open(
        file_, input, clock, [this] { return engine.GetTime().realtimeExact; },
        "recorded for a test", engine.Log(), error);
  }
  // Opens the file anew on each call, so it sees only what has reached the file, not what a stream
  // still buffers.
  std::string Text() const {
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path file_;
  SongClock clock;  // no match: every time is loop time
};

TEST_F(InputRecorderTest, WritesTheInputAsAScriptThatReadsBackTheSame) {
  std::string error;
  std::unique_ptr<InputRecorder> recorder = Open(error);
  ASSERT_NE(recorder, nullptr) << error;
  // Steps come before the input so that the times differ: 3 x 0.016667 = 0.050001 for the key,
  // then 5 x 0.016667 = 0.083335 for the mouse.
  engine.StepFrames(3);
  input.QueueKey({engine::KeyCode::D, true, false});
  input.QueueKey({engine::KeyCode::D, true, true});  // a held key's repeat is not kept
  engine.StepFrames(2);
  input.QueuePointerDown(engine::PointerEvent::kMouse, {100.25f, 1000.0f});
  input.QueuePointerMove(engine::PointerEvent::kMouse, {120.0f, 990.0f});  // nor are moves
  input.QueuePointerUp(2, {1919.0f, 0.5f});
  input.QueueText("Zoë \"Z\"");
  input.QueueKey({engine::KeyCode::D, false, false});

  // Every line is in the file before the recorder is closed.
  const auto script = InputScriptReader::ReadText(Text(), "recording");
  ASSERT_EQ(script.error, "");
  EXPECT_TRUE(Text().starts_with("# recorded for a test\n"));
  // Seven inputs were queued; the repeat and the move drop out, and the other five keep the order
  // they were queued in.
  ASSERT_EQ(script.events.size(), 5u);
  EXPECT_EQ(recorder->Written(), 5u);
  for (const ScriptEvent& event : script.events) EXPECT_EQ(event.clock, ScriptEvent::Clock::Loop);
  EXPECT_DOUBLE_EQ(script.events[0].time, 0.050001);  // three frames of 16667 us
  EXPECT_DOUBLE_EQ(script.events[1].time, 0.083335);

  const auto& key = std::get<ScriptEvent::Key>(script.events[0].action);
  EXPECT_EQ(key.key, engine::KeyCode::D);
  EXPECT_TRUE(key.down);
  const auto& mouse = std::get<ScriptEvent::Pointer>(script.events[1].action);
  EXPECT_EQ(mouse.finger, ScriptEvent::Pointer::kMouse);
  EXPECT_TRUE(mouse.down);
  EXPECT_FLOAT_EQ(mouse.position.x, 100.25f);
  // Queued positions have y up and script positions y down on a canvas 1080 high: 1080 - 1000 =
  // 80, and 1080 - 0.5 = 1079.5 for the finger below.
  EXPECT_FLOAT_EQ(mouse.position.y, 80.0f);  // from the top left
  const auto& finger = std::get<ScriptEvent::Pointer>(script.events[2].action);
  EXPECT_EQ(finger.finger, 2);
  EXPECT_FALSE(finger.down);
  EXPECT_FLOAT_EQ(finger.position.x, 1919.0f);
  EXPECT_FLOAT_EQ(finger.position.y, 1079.5f);
  EXPECT_EQ(std::get<ScriptEvent::Type>(script.events[3].action).text, "Zoë \"Z\"");
  EXPECT_FALSE(std::get<ScriptEvent::Key>(script.events[4].action).down);

  // Closed, it stops listening.
  recorder.reset();
  input.QueueKey({engine::KeyCode::F, true, false});
  EXPECT_EQ(InputScriptReader::ReadText(Text(), "recording").events.size(), 5u);
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsNamed) {
  // Set before Open, which passes on the path as it stands then. The missing parent folder makes
  // the system answer with the text in brackets.
  file_ = fs::temp_directory_path() / "no-such-folder-for-recordings" / "r.jsonl";
  std::string error;
  EXPECT_EQ(Open(error), nullptr);
  EXPECT_EQ(error, file_.string() + ": cannot be written (No such file or directory)");
}

}  // namespace
}  // namespace game
