// Where the chart reader draws the line between JSON and not JSON. The expectations are JSON's
// own grammar: a text that is JSON reads whatever its values, one that is not is refused as
// "not JSON". Where the grammar leaves a choice to the reader (lone surrogates, nesting depth,
// a leading byte-order mark) the expectation says what the reader does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartText.h"
#include "charts/ChartReader.h"
#include "core/Logger.h"

namespace game {
namespace {

class JsonValidity : public ::testing::Test {
 protected:
  JsonValidity() { log.SetEcho(false); }

  // True when the reader refused `text` as not JSON (other refusals, such as a chart without
  // notes, are JSON).
  bool RefusedAsNotJson(const std::string& text) {
    reader.Read("json", text, out, log);
    return reader.LastError().find("is not JSON") != std::string::npos;
  }
  // The player's and the opponent's notes, as read from `text`.
  std::vector<Notes> Read(const std::string& text) {
    EXPECT_TRUE(reader.Read("json", text, out, log)) << reader.LastError();
    std::vector<Notes> all(out.dataSong.begin(), out.dataSong.end());
    all.insert(all.end(), out.dataSongOpponent.begin(), out.dataSongOpponent.end());
    return all;
  }

  engine::Logger log;
  ChartReader reader;
  ChartSchedule out;
};

// `value` under every key the reader reads.
std::string InEveryKey(const std::string& value) {
  return "{\"bpm\":" + value + ",\"sections\":" + value + ",\"song\":{\"song\":" + value +
         ",\"needsVoices\":" + value + ",\"speed\":" + value +
         ",\"notes\":[{\"mustHitSection\":" + value + ",\"sectionNotes\":[]}]}}";
}

TEST_F(JsonValidity, OddValuesAnywhereInTheChart) {
  const std::string digits400(400, '9');
  const struct {
    std::string text;
    bool json;
  } values[] = {
      // Numbers: JSON sets no limit on their size or precision.
      {"0", true},
      {"-0", true},
      {"-0.0", true},
      {"1E5", true},
      {"1E+400", true},
      {"1e-400", true},
      {"1e400", true},
      {"-1e400", true},
      {"1e99999999999999999999", true},
      {"1e-99999999999999999999", true},
      {"0e99999", true},
      {"1.7976931348623157e308", true},
      {"1.7976931348623159e308", true},
      {"4.9e-324", true},
      {"2e-324", true},
      {"123456789012345678901234567890.5", true},
      {"0.00000000000000000000000000000000000000000000001", true},
      {"9223372036854775807", true},
      {"9223372036854775808", true},
      {"-9223372036854775808", true},
      {"-9223372036854775809", true},
      {"18446744073709551615", true},
      {"18446744073709551616", true},
      {"99999999999999999999", true},
      {"-99999999999999999999", true},
      {"12345678901234567890.1", true},
      {"9007199254740993.5", true},
      {digits400, true},
      {"-" + digits400 + ".5e3", true},
      {"01", false},
      {"-01", false},
      {"1.", false},
      {"1.e5", false},
      {".5", false},
      {"-", false},
      {"--1", false},
      {"+1", false},
      {"1e", false},
      {"1e+", false},
      {"1.5x", false},
      {"1e400x", false},
      {digits400 + "x", false},
      // Literals.
      {"true", true},
      {"false", true},
      {"null", true},
      {"tru", false},
      {"truex", false},
      {"fals", false},
      {"nul", false},
      {"nulls", false},
      // Strings: escapes, and UTF-8 that stands for Unicode characters.
      {"\"\"", true},
      {"\"a\\\"b\"", true},
      {"\"\\u0000\"", true},
      {"\"\\u00e9\"", true},
      {"\"\\uD83D\\uDE00\"", true},
      {"\"\\/\"", true},
      {"\"1e400\"", true},
      {"\"\xc3\xa9\"", true},
      {"\"\\u12\"", false},
      {"\"\\x\"", false},
      {"\"tab\tin\"", false},
      {"\"\xc3\"", false},
      {"\"\xff\"", false},
      {"\"\xed\xa0\x80\"", false},
      {"\"\xf4\x90\x80\x80\"", false},
      // A surrogate half alone is no character: refused.
      {"\"\\uD83D\"", false},
      {"\"\\uDE00\"", false},
      {"\"\\uD83Dx\"", false},
      {"\"\\uD83D\\u0041\"", false},
      // Arrays, objects and white space.
      {"[]", true},
      {"{}", true},
      {"{\"a\" : 1 , \"b\" : [ ] }", true},
      {"[\r\n\t 1]", true},
      {"[1,]", false},
      {"[,1]", false},
      {"[1 2]", false},
      {"{\"a\"}", false},
      {"{\"a\":}", false},
      {"{\"a\":1,}", false},
      {"{,}", false},
      {"{1:2}", false},
      {"[\f1]", false},
      {"[\v1]", false},
  };
  for (const auto& [value, json] : values) {
    SCOPED_TRACE(value);
    // As an unknown root value, an unknown section value, note elements, the whole text and
    // the value of every key read.
    for (const std::string& text :
         {"{\"x\":" + value + ",\"song\":{\"notes\":[]}}",
          testing::ChartJson(testing::SectionJson(true, "[100,1,0]") + ",{\"x\":" + value +
                             ",\"sectionNotes\":[]}"),
          testing::ChartJson(testing::SectionJson(
              true, "[" + value + "," + value + "," + value + "," + value + "]")),
          value, InEveryKey(value)}) {
      EXPECT_EQ(RefusedAsNotJson(text), !json)
          << "text: " << text << "\nreader: " << reader.LastError();
    }
  }
}

// The keys and elements the reader ignores may hold any number: the chart reads as without them.
TEST_F(JsonValidity, HugeNumbersWhereTheReaderDoesNotLookLeaveTheChartAsItIs) {
  const std::string plain =
      testing::ChartJson(testing::SectionJson(true, "[100,1,20],[250.5,5,0]") + "," +
                         testing::SectionJson(false, "[75,3,0]"));
  const std::vector<Notes> expected = {{100, 1, 20}, {75, 3, 0}, {250.5f, 5, 0}};
  EXPECT_EQ(Read(plain), expected);
  const std::string huge = "{\"a\":1e400,\"b\":-99999999999999999999,\"c\":[18446744073709551616]";
  const std::string odd =
      "{\"x\":1e400,\"song\":{\"song\":\"Take \\\"1e400\\\" 18446744073709551616\","
      "\"y\":-1e99999,\"speed\":2.5,\"notes\":[{\"mustHitSection\":true,"
      "\"big\":" +
      huge +
      "},\"sectionNotes\":[[100,1,20,1e400],[250.5,5,0,"
      "-9223372036854775809]]},{\"mustHitSection\":false,\"sectionNotes\":[[75,3,0,"
      "99999999999999999999,1.7976931348623159e308]],\"lengthInSteps\":1e400}]},"
      "\"bpm\":150,\"sections\":4,\"z\":[" +
      std::string(400, '7') + "]}";
  EXPECT_EQ(Read(odd), expected);
  EXPECT_EQ(out.mySong.bpm, 150);
  EXPECT_EQ(out.song.speed, 2.5f);
  EXPECT_EQ(out.song.song, "Take \"1e400\" 18446744073709551616");  // numbers in text stay text
}

TEST_F(JsonValidity, ALeadingByteOrderMarkIsSkipped) {
  const std::string chart = testing::ChartJson(testing::SectionJson(true, "[100,1,0]"));
  EXPECT_EQ(Read("\xef\xbb\xbf" + chart), (std::vector<Notes>{{100, 1, 0}}));
  EXPECT_TRUE(RefusedAsNotJson("\xef\xbb\xbf\xef\xbb\xbf" + chart));
  EXPECT_TRUE(RefusedAsNotJson(" \xef\xbb\xbf" + chart));
  EXPECT_TRUE(RefusedAsNotJson("{\"x\":\xef\xbb\xbf{}," + chart.substr(1)));
}

// Deep nesting is JSON; the reader takes it up to a limit well above any chart's and refuses
// beyond it as it refuses other text it cannot read, without running out of stack.
TEST_F(JsonValidity, DeepNestingReadsUpToTheLimitAndIsRefusedBeyond) {
  const auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
  };
  const std::string chart = testing::ChartJson(testing::SectionJson(true, "[100,1,0]"));
  const auto inChart = [&](int depth) { return "{\"x\":" + nested(depth) + "," + chart.substr(1); };
  EXPECT_EQ(Read(inChart(1000)), (std::vector<Notes>{{100, 1, 0}}));
  EXPECT_FALSE(RefusedAsNotJson(nested(1000)));
  for (int depth : {5000, 100000}) {
    EXPECT_TRUE(RefusedAsNotJson(inChart(depth))) << depth;
    EXPECT_TRUE(RefusedAsNotJson(nested(depth))) << depth;
  }
}

// A chart cut short, or missing one bracket, brace or quote, is never JSON (the chart's strings
// hold none of these).
TEST_F(JsonValidity, DamagedChartsAreRefused) {
  const std::string chart = testing::ChartJson(
      testing::SectionJson(true, "[100,1,0],[250.5,5,120.25],[-0.0,2],[1e3,3,0,\"x\"]") + "," +
      testing::SectionJson(false, "[75,3,0],[1.5E2,7,1e-2]") +
      ",{\"sectionNotes\":[],\"mustHitSection\":true,\"bpm\":{\"a\":[null,true,false]}}");
  ASSERT_FALSE(RefusedAsNotJson(chart));
  for (std::size_t n = 0; n < chart.size(); ++n) {
    EXPECT_TRUE(RefusedAsNotJson(chart.substr(0, n))) << "first " << n << " bytes";
  }
  for (std::size_t at = 0; at < chart.size(); ++at) {
    if (std::string("{}[]\"").find(chart[at]) == std::string::npos) continue;
    std::string damaged = chart;
    damaged.erase(at, 1);
    EXPECT_TRUE(RefusedAsNotJson(damaged)) << damaged;
  }
}

}  // namespace
}  // namespace game
