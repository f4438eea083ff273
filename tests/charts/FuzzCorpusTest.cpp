// Odd inputs through the fuzz entry: each must read or fail cleanly (the entry aborts if not).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ChartText.h"

// Runs the libFuzzer entry point inside an ordinary test program, on the stored corpus files, on
// each prefix of a small chart and on deeply nested arrays. Feed hands over the bytes with their
// length, so null bytes inside them count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

int Feed(const std::string& bytes) {
  return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(ChartFuzzCorpus, EveryStoredInputReadsOrFailsCleanly) {
  const std::filesystem::path corpus =
      std::filesystem::path(SINGBACK_SOURCE_DIR) / "tests/charts/corpus";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(Feed(bytes.str()), 0) << entry.path();
    ++files;
  }
  // Without this, an empty corpus directory would pass with nothing checked.
  EXPECT_GT(files, 5);
}

TEST(ChartFuzzCorpus, EveryTruncationOfAChartAndDeepNestingFailCleanly) {
  const std::string chart =
      game::testing::ChartJson(game::testing::SectionJson(true, "[100,1,0],[100,5,20],[50.5,2]") +
                               "," + game::testing::SectionJson(false, "[75,3,0],[1e38,7,1e39]"));
  // Runs from the empty text to the whole chart, both included.
  for (std::size_t n = 0; n <= chart.size(); ++n) Feed(chart.substr(0, n));
  // Each depth is tried as the whole text and again inside "sectionNotes", where the reader
  // expects note entries.
  for (int depth : {100, 1000, 5000}) {
    Feed(std::string(depth, '[') + std::string(depth, ']'));
    Feed("{\"song\":{\"notes\":[{\"sectionNotes\":[" + std::string(depth, '[') + "1" +
         std::string(depth, ']') + "]}]}}");
  }
}

}  // namespace
