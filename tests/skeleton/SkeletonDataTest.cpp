// Reading skeleton assets: the fixture character, faults reported by key path, shapes, keys.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonDataAsset.h"
#include "skeleton/Timeline.h"
#include "skeleton/Triangulate.h"

using engine::Logger;
using engine::SkeletonData;
using nlohmann::json;

namespace {

// The macro has to expand to a string literal, because the path is formed by joining adjacent
// literals at compile time.
const char* kHeroPath = SINGBACK_SOURCE_DIR "/tests/skeleton/hero.json";

// Capture has to be on before a loader runs, since the tests read its messages back through
// Captured().
Logger QuietLog() {
  Logger log;
  log.SetEcho(false);
  log.StartCapture();
  return log;
}

// A valid document that the tests then edit. Each call parses it afresh, so one test's edits never
// reach another. The fault cases depend on its layout: "arm" is bone 1 and slot 0, and its rotate
// keys lie at 0 and 0.75.
json Minimal() {
  return json::parse(R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
    "slots": [{"name": "arm", "bone": "arm", "attachment": "a"}],
    "skins": {"default": {"arm": {"a": {"type": "rectangle", "width": 2, "height": 2}}}},
    "animations": {"wave": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 0.75, "angle": 30}]}}}}
  })");
}

// Adds up half the absolute cross product of each triangle, so winding does not matter and
// overlapping triangles add to the sum instead of cancelling out. The indices in t must come in
// whole triples, or t[i + 2] reads past the end.
float TriangleArea(const std::vector<engine::Vec2>& v, const std::vector<std::uint16_t>& t) {
  float area = 0.0f;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const auto a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0f;
  }
  return area;
}

}  // namespace

TEST(SkeletonData, ReadsTheFixtureCharacter) {
  Logger log = QuietLog();
  auto data = SkeletonData::FromFile(kHeroPath, "hero", log);
  ASSERT_NE(data, nullptr);
  // Nothing at all may be captured here, so even a warning fails the test.
  EXPECT_TRUE(log.Captured().empty());
  EXPECT_EQ(data->Name(), "hero");
  EXPECT_EQ(data->Bones().size(), 6u);
  // FindBone gives an index into Bones(), the same kind of number that a bone stores as its
  // parent.
  EXPECT_EQ(data->Bones()[data->FindBone("head")].parent, data->FindBone("torso"));
  EXPECT_EQ(data->Slots().back().name, "armFront");
  EXPECT_TRUE(data->Slots().back().separator);
  ASSERT_NE(data->FindSkin("blue"), nullptr);
  EXPECT_EQ(data->DefaultSkin().name, "default");
  for (const char* name : {"idle", "left", "down", "up", "right", "m-down", "win"}) {
    EXPECT_NE(data->FindAnimation(name), nullptr) << name;
  }
  EXPECT_FLOAT_EQ(data->FindAnimation("m-down")->duration, 0.4f);
  // The slot colour without alpha reads as opaque.
  EXPECT_FLOAT_EQ(data->Slots()[0].color.a, 1.0f);
  // The red byte 0xd0 is 208, and channels are scaled to 0..1, so about 0.816 is expected.
  EXPECT_NEAR(data->Slots()[0].color.r, 0xd0 / 255.0f, 1e-6);
}

// "wave" states no duration, so its last rotate key at 0.75 supplies it. With the skins erased, a
// default skin must still be there but hold nothing: slot 0 goes on naming attachment "a", the
// lookup finds none, and the load does not fail over it.
TEST(SkeletonData, DurationDefaultsToTheLastKeyAndDefaultSkinAlwaysExists) {
  Logger log = QuietLog();
  json j = Minimal();
  j.erase("skins");
  auto data = SkeletonData::FromJson(j, "m", log);
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->FindAnimation("wave")->duration, 0.75f);
  ASSERT_NE(data->FindSkin("default"), nullptr);
  EXPECT_EQ(data->DefaultSkin().Find(0, "a"), nullptr);
}

// The fault is placed by a slash-separated JSON pointer, while the loader reports it as a dotted
// path with indices in brackets. The value is parsed as JSON, so a string needs its own escaped
// quotes.
struct BadCase {
  const char* jsonPointer;  // where the fault is put
  const char* value;        // JSON text put there
  const char* reported;     // key path (and reason) the error must name
};

class SkeletonDataFaults : public testing::TestWithParam<BadCase> {};

TEST_P(SkeletonDataFaults, AreLoggedWithAssetNameAndKeyPathAndLoadAsNone) {
  const BadCase& c = GetParam();
  json j = Minimal();
  // Indexing by pointer creates a member that does not exist yet, so a case can add something new,
  // such as /skins/blue, as well as overwrite what Minimal() has.
  j[json::json_pointer(c.jsonPointer)] = json::parse(c.value);
  Logger log = QuietLog();
  EXPECT_EQ(SkeletonData::FromJson(j, "hero_SkeletonData", log), nullptr);
  // One fault gives exactly one message, with no follow-on errors. The assertion also guards the
  // index 0 used below.
  ASSERT_EQ(log.Captured().size(), 1u);
  const std::string& line = log.Captured()[0].text;
  EXPECT_EQ(log.Captured()[0].level, engine::LogLevel::Error);
  EXPECT_NE(line.find("\"hero_SkeletonData\""), std::string::npos) << line;
  // Matched as a substring, so a case may leave out the front of the path or the reason.
  EXPECT_NE(line.find(c.reported), std::string::npos) << line;
}

// The reported place is not always the edited one: moving rotate key 0 to time 1 puts it after key
// 1 at 0.75, and the error names key 1, the first one out of order. The polygon (0,0), (1,1),
// (2,2) lies on a single line, which is why it has no area. Cases that set /animations/wave/slots
// add a whole timeline group that Minimal() lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonDataFaults,
    testing::Values(
        BadCase{"/bones", "[]", "bones: needs at least the root bone"},
        BadCase{"/bones/1/parent", "\"leg\"", "bones[1].parent: no earlier bone named \"leg\""},
        BadCase{"/bones/1/name", "\"root\"", "bones[1].name: duplicate name"},
        BadCase{"/bones/1/x", "\"3\"", "bones[1].x: expected a number"},
        BadCase{"/slots/0/bone", "\"tail\"", "slots[0].bone: no bone named \"tail\""},
        BadCase{"/slots/0/color", "\"red\"", "slots[0].color: expected a colour"},
        BadCase{"/skins/default/arm/a/type", "\"star\"", "skins.default.arm.a.type"},
        BadCase{"/skins/default/arm/a/width", "-1",
                "skins.default.arm.a.width: must not be negative"},
        BadCase{"/skins/blue", "{\"leg\": {}}", "skins.blue.leg: no slot named \"leg\""},
        BadCase{"/skins/default/arm/b",
                "{\"type\": \"polygon\", \"vertices\": [[0,0],[1,1],[2,2]]}",
                "skins.default.arm.b.vertices: outline has no area"},
        BadCase{"/skins/default/arm/c", "{\"type\": \"sprite\", \"width\": 1, \"height\": 1}",
                "skins.default.arm.c.path: missing"},
        BadCase{"/animations/wave/bones/arm/rotate/1/time", "-0.5",
                "animations.wave.bones.arm.rotate[1].time"},
        BadCase{"/animations/wave/bones/arm/rotate/0/time", "1",
                "rotate[1].time: keys must be in time order"},
        BadCase{"/animations/wave/bones/arm/rotate/0/curve", "\"bezier\"", "rotate[0].curve"},
        BadCase{"/animations/wave/bones/arm/spin", "[{}]", "animations.wave.bones.arm.spin"},
        BadCase{"/animations/wave/bones/arm/scale", "[]",
                "bones.arm.scale: needs at least one key"},
        BadCase{"/animations/wave/slots", "{\"arm\": {\"attachment\": [{\"time\": 0}]}}",
                "animations.wave.slots.arm.attachment[0].name: missing"},
        BadCase{"/animations/wave/slots", "{\"arm\": {\"color\": [{\"color\": \"#12\"}]}}",
                "animations.wave.slots.arm.color[0].color"},
        BadCase{"/animations/wave/duration", "-1",
                "animations.wave.duration: must not be negative"}));

// One failure for each way in: text cut off in mid-array, a file that does not exist, and valid
// JSON whose top level is an array. The last has no key to name, so its path reads "(root)".
// Messages are checked by index, in the order of the calls.
TEST(SkeletonData, UnreadableSourcesLogAndLoadAsNone) {
  Logger log = QuietLog();
  EXPECT_EQ(SkeletonData::FromText("{ \"bones\": [", "broken", log), nullptr);
  EXPECT_EQ(SkeletonData::FromFile("/nonexistent/x.json", "gone", log), nullptr);
  EXPECT_EQ(SkeletonData::FromJson(json::array(), "list", log), nullptr);
  ASSERT_EQ(log.Captured().size(), 3u);
  EXPECT_NE(log.Captured()[0].text.find("\"broken\": not valid JSON"), std::string::npos);
  EXPECT_NE(log.Captured()[1].text.find("\"gone\": cannot read"), std::string::npos);
  EXPECT_NE(log.Captured()[2].text.find("\"list\": (root): expected an object"), std::string::npos);
}

TEST(SkeletonDataAsset, ClearMakesTheNextUseReadTheSourceAfresh) {
  Logger log = QuietLog();
  // After Clear() the asset must parse again without being given anything new, so it has to keep
  // its source.
  auto asset = engine::SkeletonDataAsset::FromText("m", Minimal().dump());
  auto first = asset->GetSkeletonData(log);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(asset->GetSkeletonData(log), first);
  asset->Clear();
  auto second = asset->GetSkeletonData(log);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(asset->Name(), "m");
}

// The L is a 2 by 1 bar with a unit square on its left end, so its area is 2 + 1 = 3. Its inward
// corner is (1,1), and (1,0) lies on the straight edge from (0,0) to (2,0), where a corner has no
// area of its own.
TEST(Triangulate, SplitsConcaveOutlinesOfEitherWindingWithoutLosingArea) {
  // An L shape of area 3, clockwise and counter-clockwise, with a straight-through vertex.
  std::vector<engine::Vec2> ccw{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<engine::Vec2> cw(ccw.rbegin(), ccw.rend());
  for (const auto* outline : {&ccw, &cw}) {
    std::vector<std::uint16_t> tris;
    ASSERT_TRUE(engine::Triangulate(*outline, tris));
    EXPECT_EQ(tris.size() % 3, 0u);
    EXPECT_NEAR(TriangleArea(*outline, tris), 3.0f, 1e-5);
  }
  std::vector<std::uint16_t> tris;
  // The edges (0,0)-(1,1) and (1,0)-(0,1) cross at (0.5,0.5). Such an outline is refused, and no
  // partial triangles are left in the output.
  EXPECT_FALSE(engine::Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, tris));  // a bow tie
  EXPECT_TRUE(tris.empty());
}

// The flag on a key governs the stretch after it. At 0.25 the value is a quarter of the way from 0
// to 10, so 2.5. The key at 1 is stepped, so 1.99 still gives 10 and the jump to 30 comes exactly
// at 2. Times before the first key or after the last give that key's value.
TEST(Timeline, LinearKeysBlendSteppedKeysHoldAndEndsClamp) {
  const std::vector<engine::Vec2Key> keys{
      {0.0f, {0, 0}, false}, {1.0f, {10, 20}, true}, {2.0f, {30, 0}, false}};
  struct Case {
    float time;
    float x;
  };
  for (Case c : {Case{-1.0f, 0}, Case{0.25f, 2.5f}, Case{1.0f, 10}, Case{1.99f, 10}, Case{2.0f, 30},
                 Case{5.0f, 30}}) {
    EXPECT_FLOAT_EQ(engine::Sample(keys, c.time).x, c.x) << "at " << c.time;
  }
  // Names cannot blend, so each one holds until the time of the next key, which already counts as
  // the new one. An empty name is a value in its own right and does not mean "keep the last name".
  const std::vector<engine::AttachmentKey> names{{0.0f, "a"}, {0.5f, ""}, {1.0f, "b"}};
  EXPECT_EQ(engine::Sample(names, 0.49f), "a");
  EXPECT_EQ(engine::Sample(names, 0.5f), "");
  EXPECT_EQ(engine::Sample(names, 3.0f), "b");
}
