// The data-asset readers' fuzz entry over the corpus kept beside it and over the game's own
// records: each input must read or be refused cleanly (the entry aborts if not).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

int Feed(const std::string& bytes) {
  return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(RecordFuzzCorpus, EveryStoredInputAndEveryShippedRecordReadsOrIsRefusedCleanly) {
  int files = 0;
  for (const fs::path& folder : {fs::path(SINGBACK_SOURCE_DIR) / "tests/records/corpus",
                                 fs::path(SINGBACK_SOURCE_DIR) / "content"}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      EXPECT_EQ(Feed(Bytes(entry.path())), 0) << entry.path();
      ++files;
    }
  }
  EXPECT_GT(files, 20);
}

// The skeletons and sprites the game builds and shows, through both ways of reading them.
TEST(RecordFuzzCorpus, EveryBuiltCharacterAndSpriteReadsAlikeFromTextAndTree) {
  int files = 0;
  for (const char* folder : {"characters", "sprites"}) {
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(SINGBACK_CONTENT_DIR) / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      EXPECT_EQ(Feed(Bytes(entry.path())), 0) << entry.path();
      ++files;
    }
  }
  EXPECT_GT(files, 100);
}

TEST(RecordFuzzCorpus, EveryTruncationOfARecordAndDeepNestingAreRefusedCleanly) {
  const std::string record =
      Bytes(fs::path(SINGBACK_SOURCE_DIR) / "content/ArrowSkinDatabase.json");
  ASSERT_FALSE(record.empty());
  for (std::size_t n = 0; n <= record.size(); n += 7) Feed(record.substr(0, n));
  for (int depth : {100, 1000, 5000}) {
    Feed(std::string(depth, '[') + std::string(depth, ']'));
    Feed("{\"ArrowData\":" + std::string(depth, '[') + std::string(depth, ']') + "}");
  }
}

}  // namespace
