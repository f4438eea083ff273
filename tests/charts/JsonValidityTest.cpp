// A chart reads as JSON exactly when a general JSON parser takes the text: odd and damaged
// texts must not slip through the reader's own scan, nor good ones be refused.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <random>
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

  // Compares the reader's verdict on `text` with the general parser's.
  void Expect(const std::string& text) {
    simdjson::dom::element root;
    const bool json = parser.parse(text).get(root) == simdjson::SUCCESS;
    reader.Read("json", text, out, log);
    const bool refused = reader.LastError().find("is not JSON") != std::string::npos;
    EXPECT_EQ(json, !refused) << "text: " << text << "\nreader: " << reader.LastError();
  }

  simdjson::dom::parser parser;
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
  const std::vector<std::string> values = {"0",
                                           "-0",
                                           "-0.0",
                                           "01",
                                           "1.",
                                           ".5",
                                           "-",
                                           "+1",
                                           "1e",
                                           "1e+",
                                           "1E5",
                                           "1e-400",
                                           "1e400",
                                           "-1e400",
                                           "1.7976931348623157e308",
                                           "1.7976931348623159e308",
                                           "4.9e-324",
                                           "2e-324",
                                           "0e99999",
                                           "1e-99999999999999999999",
                                           "123456789012345678901234567890.5",
                                           "0.00000000000000000000000000000000000000000000001",
                                           "9223372036854775807",
                                           "9223372036854775808",
                                           "-9223372036854775808",
                                           "-9223372036854775809",
                                           "18446744073709551615",
                                           "18446744073709551616",
                                           "99999999999999999999",
                                           "100000000000000000000",
                                           "-99999999999999999999",
                                           "12345678901234567890.1",
                                           "9007199254740993.5",
                                           "1.5x",
                                           "true",
                                           "tru",
                                           "truex",
                                           "false",
                                           "fals",
                                           "null",
                                           "nul",
                                           "nulls",
                                           "\"\"",
                                           "\"a\\\"b\"",
                                           "\"\\u0000\"",
                                           "\"\\u00e9\"",
                                           "\"\\uD83D\\uDE00\"",
                                           "\"\\uD83D\"",
                                           "\"\\uDE00\"",
                                           "\"\\uD83Dx\"",
                                           "\"\\uD83D\\u0041\"",
                                           "\"\\u12\"",
                                           "\"\\x\"",
                                           "\"\\/\"",
                                           "\"tab\tin\"",
                                           "\"\xc3\xa9\"",
                                           "\"\xc3\"",
                                           "\"\xff\"",
                                           "\"\xed\xa0\x80\"",
                                           "\"\xf4\x90\x80\x80\"",
                                           "[]",
                                           "[1,]",
                                           "[,1]",
                                           "[1 2]",
                                           "{}",
                                           "{\"a\"}",
                                           "{\"a\":}",
                                           "{\"a\":1,}",
                                           "{,}",
                                           "{1:2}",
                                           "{\"a\" : 1 , \"b\" : [ ] }",
                                           "[\f1]",
                                           "[\v1]",
                                           "[\r\n\t 1]",
                                           "\xef\xbb\xbf{}"};
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    // As an unknown root value, an unknown section value, note elements, the whole text and
    // the value of every key read.
    Expect("{\"x\":" + value + ",\"song\":{\"notes\":[]}}");
    Expect(testing::ChartJson(testing::SectionJson(true, "[100,1,0]") + ",{\"x\":" + value +
                              ",\"sectionNotes\":[]}"));
    Expect(testing::ChartJson(
        testing::SectionJson(true, "[" + value + "," + value + "," + value + "," + value + "]")));
    Expect(value);
    Expect(InEveryKey(value));
  }
}

TEST_F(JsonValidity, NestingUpToAndBeyondTheLimit) {
  for (int depth = 1015; depth <= 1030; ++depth) {
    SCOPED_TRACE(depth);
    Expect(std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']'));
    Expect("{\"song\":{\"notes\":[{\"sectionNotes\":[[1,2,3," +
           std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "]]}]}}");
  }
}

TEST_F(JsonValidity, DamagedChartsAreRefusedExactlyWhenTheyAreNotJson) {
  const std::string chart = testing::ChartJson(
      testing::SectionJson(true, "[100,1,0],[250.5,5,120.25],[-0.0,2],[1e3,3,0,\"x\"]") + "," +
      testing::SectionJson(false, "[75,3,0],[1.5E2,7,1e-2]") +
      ",{\"sectionNotes\":[],\"mustHitSection\":true,\"bpm\":{\"a\":[null,true,false]}}");
  const std::string alphabet =
      std::string("{}[],:\"\\0123456789.eE-+ \t\nabfnrtu") + std::string(1, '\0') + "\x80\xc3\xff";
  std::mt19937 rng(99);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string text = chart;
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = rng() % (text.size() + 1);
      switch (rng() % 3) {
        case 0:
          if (at < text.size()) text[at] = alphabet[pick(rng)];
          break;
        case 1:
          if (at < text.size()) text.erase(at, 1);
          break;
        default:
          text.insert(at, 1, alphabet[pick(rng)]);
          break;
      }
    }
    Expect(text);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace game
