// Remote configuration stand-in: defaults, delayed fetch from a file, activation, conversions.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "core/Engine.h"
#include "services/RemoteConfigService.h"

using engine::Engine;
using engine::RemoteConfigService;
using engine::RemoteConfigValue;

namespace {
class RemoteConfigServiceTest : public testing::Test {
 protected:
  RemoteConfigServiceTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
  }
  // Registers a service with a 0.5 s fetch delay and two defaults. They differ from the values in
  // the tests' files, so a read tells which source answered.
  RemoteConfigService& Service(const std::filesystem::path& file) {
    auto& s = engine.AddSystem<RemoteConfigService>(engine.Log(), engine.GetTime(),
                                                    engine::RemoteConfigSettings{file, 0.5f});
    s.SetDefaults({{"music", 1.0}, {"flag", false}}, nullptr);
    return s;
  }
  TempDir dir;
  Engine engine;
};
}  // namespace

TEST_F(RemoteConfigServiceTest, FetchedValuesCountOnlyAfterTheDelayAndActivation) {
  auto& s = Service(dir.Write("remote.json", R"({"music": 2.9, "flag": true, "extra": "7"})"));
  int calls = 0;
  bool result = false;
  // The callback writes to locals by reference and runs during a later engine step, so those
  // locals must outlive the stepping below.
  s.Fetch([&](bool ok) {
    ++calls;
    result = ok;
  });
  // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s brings the total to 0.55 s, just
  // past it.
  engine.StepSeconds(0.45f);
  EXPECT_EQ(calls, 0);
  engine.StepSeconds(0.1f);
  ASSERT_EQ(calls, 1);
  EXPECT_TRUE(result);
  EXPECT_DOUBLE_EQ(s.GetNumber("music"), 1.0);  // fetched but not active yet
  s.Activate(nullptr);
  EXPECT_DOUBLE_EQ(s.GetNumber("music"), 2.9);
  EXPECT_TRUE(s.GetBool("flag"));
  // "extra" has no default and is a string in the file, yet it can be read as the number 7. A key
  // found in neither place reads as 0.
  EXPECT_DOUBLE_EQ(s.GetNumber("extra"), 7.0);
  EXPECT_DOUBLE_EQ(s.GetNumber("unknown"), 0.0);
}

TEST_F(RemoteConfigServiceTest, FetchDelayRunsOnRealTimeNotGameTime) {
  auto& s = Service(dir.Write("remote.json", R"({"music": 3})"));
  // With the scale at zero, game time stands still, so only a delay counted in real time can run
  // out.
  engine.SetTimeScale(0.0f);
  bool done = false;
  s.Fetch([&](bool) { done = true; });
  engine.StepSeconds(0.6f);
  EXPECT_TRUE(done);
}

TEST_F(RemoteConfigServiceTest, MissingOrMalformedFilesKeepTheDefaults) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    int warnings;
  };
  // An absent file is a normal state and logs nothing, while a file that is there but unusable
  // logs one warning. Both report a failed fetch.
  for (const Case& c : {Case{"missing", nullptr, 0}, Case{"not json", "{music: 2", 1},
                        Case{"not an object", "[1, 2]", 1}}) {
    SCOPED_TRACE(c.name);
    // A separate engine per case keeps one case's warnings out of the next case's count.
    Engine local;
    local.Log().SetEcho(false);
    local.Log().StartCapture();
    const auto file = c.text ? dir.Write("bad.json", c.text) : dir.Path() / "absent.json";
    auto& s = local.AddSystem<RemoteConfigService>(local.Log(), local.GetTime(),
                                                   engine::RemoteConfigSettings{file, 0.1f});
    s.SetDefaults({{"music", 1.0}}, nullptr);
    // Starts as true so that a false afterwards proves the callback ran and reported failure.
    bool ok = true;
    s.Fetch([&](bool r) { ok = r; });
    local.StepSeconds(0.2f);
    // Activating after a failed fetch must not wipe the default, so "music" still reads 1.0.
    s.Activate(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(s.GetNumber("music"), 1.0);
    EXPECT_EQ(local.Log().CountCapturedContaining(engine::LogLevel::Warning, "Remote"), c.warnings);
  }
}

TEST(RemoteConfigValue, ReadsAsNumberAndBoolean) {
  struct Case {
    RemoteConfigValue value;
    double number;
    bool boolean;
  };
  // A string counts as a number only if all of it parses: "12" gives 12, but "1x" gives 0, not 1.
  // Number and boolean are read independently, so "12" is not true although the number 2.9 is, and
  // "TRUE" is true although its number is 0.
  const Case cases[] = {
      {2.9, 2.9, true},
      {0.0, 0.0, false},
      {true, 1.0, true},
      {std::string("12"), 12.0, false},
      {std::string("TRUE"), 0.0, true},
      {std::string("1x"), 0.0, false},
      {std::string(""), 0.0, false},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(engine::RemoteConfigNumber(c.value), c.number);
    EXPECT_EQ(engine::RemoteConfigBool(c.value), c.boolean);
  }
}
