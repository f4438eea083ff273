// Analytics events as JSON lines in a file and in the log.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "core/Engine.h"
#include "services/AnalyticsService.h"

using engine::AnalyticsService;
using engine::Engine;

namespace {
// Parses each line as a document of its own, keeping the key order. A missing file gives an empty
// list, because the stream fails to open and the loop does not run.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(nlohmann::ordered_json::parse(line));  // throws on a malformed line
  }
  return lines;
}

class AnalyticsServiceTest : public testing::Test {
 protected:
  AnalyticsServiceTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
  }
  // Declared before the engine and so destroyed after it: the analytics system is gone before the
  // folder object that its file lies in.
  TempDir dir;
  Engine engine;
};
}  // namespace

TEST_F(AnalyticsServiceTest, EventsAreJsonLinesWithParametersInTheirOrder) {
  // The test does not create "nested"; the service has to make missing folders itself.
  const auto file = dir.Path() / "nested" / "analytics.jsonl";
  auto& analytics = engine.AddSystem<AnalyticsService>(engine.Log(), engine.GetTime(), file);
  engine.StepSeconds(1.5f);
  analytics.LogEvent("win_song_week_1");
  // The names are out of alphabetical order on purpose of the check below: sorted keys would start
  // with a_last. The line break inside the value must be escaped, or the record would spread over
  // two lines and ReadLines would throw.
  analytics.LogEvent("ad_Impression_mediation",
                     {{"z_first", "a \"quoted\"\nline"}, {"value", 0.25}, {"a_last", "x"}});

  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "win_song_week_1");
  // An event without parameters has no "params" key at all, rather than an empty object.
  EXPECT_FALSE(lines[0].contains("params"));
  EXPECT_NEAR(lines[0]["time"].get<double>(), 1.5, 1e-3);
  const auto& params = lines[1]["params"];
  std::vector<std::string> keys;
  for (const auto& [key, value] : params.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"z_first", "value", "a_last"}));
  EXPECT_EQ(params["z_first"], "a \"quoted\"\nline");
  EXPECT_DOUBLE_EQ(params["value"].get<double>(), 0.25);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "win_song_week_1"), 1);
}

TEST_F(AnalyticsServiceTest, InvalidUtf8NeitherThrowsNorBreaksTheLine) {
  const auto file = dir.Path() / "analytics.jsonl";
  auto& analytics = engine.AddSystem<AnalyticsService>(engine.Log(), engine.GetTime(), file);
  // The bytes ff and fe do not occur in UTF-8, and c3 opens a two-byte character that ends here.
  // The JSON library throws on such text by default when writing, so the service has to deal with
  // it.
  analytics.LogEvent(std::string("song_\xff\xfe"), {{"name", std::string("\xc3")}});
  EXPECT_EQ(ReadLines(file).size(), 1u);
}

TEST_F(AnalyticsServiceTest, AnUnwritableFileWarnsOnceAndKeepsEventsInTheLog) {
  // A folder where the file should be: it cannot be opened for appending.
  const auto file = dir.Path() / "taken";
  std::filesystem::create_directories(file);
  auto& analytics = engine.AddSystem<AnalyticsService>(engine.Log(), engine.GetTime(), file);
  analytics.LogEvent("one");
  analytics.LogEvent("two");
  // Two events but one warning: the failure is reported once, not per event.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "cannot be written"),
            1);
  // The second event comes after the warning and still reaches the log.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Info, "\"two\""), 1);
}
