// A JSON text read through a JsonDocument (simdjson, nlohmann where simdjson refuses) answers as
// the same text's nlohmann tree does: the same texts taken and refused, the same values, an
// object's repeated key giving its last value, members in key order.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "json/JsonDocument.h"
#include "json/JsonView.h"

namespace {

std::string Dump(const engine::JsonView& v);

// A value's kind, and a scalar's value.
std::string Shallow(const engine::JsonView& v) {
  if (v.IsArray()) return "array";
  if (v.IsObject()) return "object";
  return Dump(v);
}

// Everything a reader can ask of a value, written out; numbers by their bits.
std::string Dump(const engine::JsonView& v) {
  if (v.IsNull()) return "null";
  if (v.IsBool()) return v.Bool() ? "true" : "false";
  if (v.IsNumber()) return "#" + std::to_string(std::bit_cast<std::uint32_t>(v.Float()));
  if (v.IsString()) return "\"" + v.String() + "\"";
  std::string out;
  if (v.IsArray()) {
    out = "[" + std::to_string(v.Size()) + ":";
    for (const engine::JsonView& e : v.Elements()) out += Dump(e) + ",";
    if (v.Size() > 0) out += "first " + Shallow(v.At(0)) + " last " + Shallow(v.At(v.Size() - 1));
    return out + "]";
  }
  out = "{";
  for (const auto& [key, value] : v.Members()) {
    const auto found = v.Find(key);
    out += key + "=" + Dump(value) + (found ? "/" + Shallow(*found) : "/absent") + ",";
  }
  return out + (v.Find("no such key") ? "?" : "") + "}";
}

// The text through both, with whether it was taken.
void ExpectReadAlike(const std::string& text) {
  SCOPED_TRACE(text.substr(0, 80));
  const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
  engine::JsonDocument document;
  const bool taken = document.Parse(text);
  ASSERT_EQ(taken, !tree.is_discarded());
  if (taken) {
    EXPECT_EQ(Dump(document.Root()), Dump(engine::JsonView(tree)));
  }
}

TEST(JsonViewTest, ReadsEveryKindOfValueAsTheTreeDoes) {
  const std::vector<std::string> texts = {
      R"({"b": 1, "a": [true, false, null], "c": {"z": "x", "y": -2.5}, "": {}})",
      R"([0, -0, -0.0, 1e-400, -1e-400, 1E5, 0.1e1, 3.4028235e38, 1e39, 123456789012])",
      R"([9223372036854775807, -9223372036854775808, 18446744073709551615])",
      R"(["\u00e9\n\t\"\\\/", "\ud83c\udfb5", "\u0000", "plain"])",
      R"([[], {}, [[[1]]], {"a": {"b": {"c": [2]}}}])",
      "  \n\t[1]  \n",
      "17",
      "\"alone\"",
  };
  for (const std::string& text : texts) ExpectReadAlike(text);
}

TEST(JsonViewTest, ARepeatedKeyGivesItsLastValueAndMembersComeInKeyOrder) {
  const std::string text = R"({"zeta": 1, "alpha": 2, "zeta": 3, "mid": {"k": 1, "k": [4]}})";
  ExpectReadAlike(text);
  engine::JsonDocument document;
  ASSERT_TRUE(document.Parse(text));
  const auto members = document.Root().Members();
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].first, "alpha");
  EXPECT_EQ(members[1].first, "mid");
  EXPECT_EQ(members[2].first, "zeta");
  EXPECT_EQ(members[2].second.Float(), 3.0f);
  EXPECT_EQ(document.Root().Find("zeta")->Float(), 3.0f);
  EXPECT_TRUE(document.Root().Find("mid")->Find("k")->IsArray());

  // Several keys in one pass answer as Find does, from the text and from the tree.
  const nlohmann::json tree = nlohmann::json::parse(text);
  for (const engine::JsonView root : {document.Root(), engine::JsonView(tree)}) {
    const std::array<std::string_view, 4> keys{"zeta", "absent", "alpha", "mid"};
    std::array<engine::JsonView, 4> values;
    values[1] = root;  // overwritten: an absent key reads as null
    root.FindEach(keys, values);
    EXPECT_EQ(values[0].Float(), 3.0f);
    EXPECT_TRUE(values[1].IsNull());
    EXPECT_EQ(values[2].Float(), 2.0f);
    EXPECT_TRUE(values[3].Find("k")->IsArray());
  }
}

TEST(JsonViewTest, TextsOnlyTheTreesParserTakesAreTakenWithItsValues) {
  // simdjson refuses these; nlohmann takes them, so the document does too.
  const std::vector<std::string> texts = {
      "\xEF\xBB\xBF{\"bom\": 1}",
      "[100000000000000000000, -9223372036854775809]",
      std::string("[1]\0", 4),
      std::string(2000, '[') + std::string(2000, ']'),
  };
  for (const std::string& text : texts) ExpectReadAlike(text);
}

TEST(JsonViewTest, TextsThatAreNotJsonAreRefusedAsTheTreesParserRefusesThem) {
  const std::vector<std::string> texts = {
      "",           "{",       "[1,]",  "{\"a\" 1}",     "[01]",
      "[1.]",       "[1e400]", "[NaN]", "[\"\\ud800\"]", "[\"tab\there\"]",
      "// no\n[1]", "[1] [2]", "\xff",
  };
  for (const std::string& text : texts) ExpectReadAlike(text);
}

TEST(JsonViewTest, ADocumentParsedAgainHoldsOnlyTheNewText) {
  engine::JsonDocument document;
  ASSERT_TRUE(document.Parse(R"({"first": [1, 2, 3]})"));
  ASSERT_TRUE(document.Parse("\xEF\xBB\xBF[\"second\"]"));  // the other parser's
  EXPECT_EQ(Dump(document.Root()), R"([1:"second",first "second" last "second"])");
  ASSERT_TRUE(document.Parse(R"({"third": true})"));
  EXPECT_TRUE(document.Root().Find("third")->Bool());
  EXPECT_FALSE(document.Root().Find("first"));
  EXPECT_FALSE(document.Parse("nope"));
}

}  // namespace
