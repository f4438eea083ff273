// The contract both stores keep: defaults, kinds, odd keys, batches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempFolder.h"
#include "prefs/MemoryPreferenceStore.h"
#include "prefs/SqlitePreferenceStore.h"

using engine::PreferenceStore;
using engine::PrefWrite;

namespace {

// Runs the same expectations against the in-memory store and the SQLite store, so that either can
// stand in for the other. The bool parameter picks the store in SetUp, and the tests then reach it
// only through the PreferenceStore interface. Each test gets a new fixture, hence an empty store
// and an empty log.
class StoreContract : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    log_.SetEcho(false);
    log_.StartCapture();
    if (GetParam()) {
      store_ = engine::SqlitePreferenceStore::Open(folder_.Path(), log_);
    } else {
      store_ = std::make_unique<engine::MemoryPreferenceStore>(log_);
    }
  }
  PreferenceStore& Store() { return *store_; }
  int Errors() const { return log_.CountCapturedContaining(engine::LogLevel::Error, ""); }

  TempFolder folder_;
  engine::Logger log_;
  // Declared last so that it is destroyed first, while the logger and the folder it was given
  // still exist.
  std::unique_ptr<PreferenceStore> store_;
};

// Replaces the default numeric suffix, so a failing test's name tells which store broke the
// contract.
std::string ParamName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Sqlite" : "Memory";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Bool(), ParamName);

TEST_P(StoreContract, AbsentKeysReadTheirDefaultsAndNothingIsWritten) {
  EXPECT_EQ(Store().GetInt("coint"), 0);
  EXPECT_EQ(Store().GetInt("BGM", 1), 1);
  EXPECT_EQ(Store().GetString("USER_NAME"), "");
  EXPECT_EQ(Store().GetString("USER_NAME", "USER7"), "USER7");
  EXPECT_FALSE(Store().HasKey("coint"));
  // Reading "BGM" with a default of 1 must not store that 1.
  EXPECT_TRUE(Store().Entries().empty());
  EXPECT_EQ(Errors(), 0);
}

TEST_P(StoreContract, WritesAreVisibleToTheNextReadWithTheirFullRange) {
  ASSERT_TRUE(Store().SetInt("coint", 2147483647));
  ASSERT_TRUE(Store().SetInt("low", -2147483647 - 1));
  ASSERT_TRUE(Store().SetString("name", ""));
  EXPECT_EQ(Store().GetInt("coint"), 2147483647);
  EXPECT_EQ(Store().GetInt("low", 5), -2147483647 - 1);
  EXPECT_TRUE(Store().HasKey("name"));  // an empty string is a value, not an absent key
  EXPECT_EQ(Store().GetString("name", "default"), "");
  ASSERT_TRUE(Store().SetInt("coint", 3));
  EXPECT_EQ(Store().GetInt("coint"), 3);
  ASSERT_TRUE(Store().DeleteKey("coint"));
  // Deleting a key that does not exist counts as success.
  ASSERT_TRUE(Store().DeleteKey("never-there"));
  EXPECT_EQ(Store().GetInt("coint", -1), -1);
}

TEST_P(StoreContract, KeysAndTextsAreArbitraryBytes) {
  // Quotes and SQL text would break statements built by joining strings. The last two keys share
  // the bytes before their NUL, so a store that stops there would merge them and the 8 would
  // overwrite the 7.
  const std::string keys[] = {
      "statusSongOf Road Trip",
      "it's \"quoted\"",
      "100% sure_%s%n",
      "highscoreOfĐêm Trăng 月",
      "'); DROP TABLE prefs; --",
      "",
      std::string("nul\0inside", 10),
      std::string("nul\0other", 9),
  };
  int n = 0;
  for (const std::string& key : keys) ASSERT_TRUE(Store().SetInt(key, ++n)) << key;
  ASSERT_TRUE(Store().SetString("text", std::string("a\0b 'c' 🎵", 13)));
  // Restarted so that each key is checked against the number it was given, 1 to 8 in array order.
  n = 0;
  for (const std::string& key : keys) EXPECT_EQ(Store().GetInt(key), ++n) << key;
  EXPECT_EQ(Store().GetString("text"), std::string("a\0b 'c' 🎵", 13));
  // This key would exist if a key had been cut at its NUL.
  EXPECT_FALSE(Store().HasKey("nul"));
  EXPECT_EQ(Store().Entries().size(), std::size(keys) + 1);
}

TEST_P(StoreContract, AValueOfTheOtherKindIsAnErrorAndReadsTheDefault) {
  // Text that looks like a number is still text: "12" is not converted, and GetInt gives the
  // default 7.
  ASSERT_TRUE(Store().SetString("coint", "12"));
  ASSERT_TRUE(Store().SetInt("USER_NAME", 12));
  EXPECT_EQ(Store().GetInt("coint", 7), 7);
  EXPECT_EQ(Store().GetString("USER_NAME", "x"), "x");
  EXPECT_EQ(Errors(), 2);
  EXPECT_EQ(Store().Read("coint")->text, "12");  // left as it was
}

TEST_P(StoreContract, ABatchWritesEveryKey) {
  const std::string text = "bought";
  // The string_view only borrows its bytes, so text must live until SetMany returns.
  const PrefWrite writes[] = {{"a", 1}, {"b", std::string_view(text)}, {"a", 2}};
  ASSERT_TRUE(Store().SetMany(writes));
  EXPECT_EQ(Store().GetInt("a"), 2);  // later writes of a batch win
  EXPECT_EQ(Store().GetString("b"), "bought");
}
