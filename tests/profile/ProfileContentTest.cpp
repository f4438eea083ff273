// The shipped skin, arrow, reward, spin and bot lists, read from the built content root.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "profile/AnimSkinDatabase.h"
#include "profile/ArrowSkinDatabase.h"
#include "profile/BotDatabase.h"
#include "profile/DailyRewardDatabase.h"
#include "profile/SpinDatabase.h"

namespace {

// Loads the five profile lists from JSON under kRoot and checks them against each other and
// against the art on disk. Each test builds its own Lists, whose members go through Load and
// ReadJson, so a list that will not parse records a failure and is then checked as a
// default-constructed one. The first test checks ids, bot names, reward days and spin slots, and
// sends each prize through ExpectPrizeExists. The second gathers the picture paths into one set
// and looks for the files, and skips itself when the art folders are absent.
const std::filesystem::path kRoot = SINGBACK_CONTENT_DIR;

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions off, a missing or malformed file gives a discarded value instead of a throw,
  // so callers have to test what they get.
  return nlohmann::json::parse(in, nullptr, false);
}

template <class T>
T Load(const std::string& name) {
  const nlohmann::json json = ReadJson(kRoot / (name + ".json"));
  std::string error;
  std::optional<T> list = T::FromJson(json, name + ".json", error);
  // A non-fatal failure, because the fatal assertions return void and cannot be used in a function
  // that returns a value.
  if (!list) ADD_FAILURE() << error;
  return list.value_or(T{});
}

template <class Record>
void ExpectIdsUniqueWithZero(const std::vector<Record>& list, const char* what) {
  std::set<int> ids;
  // insert().second is false when the id is already in the set, so the second record of a
  // duplicated pair is the one reported.
  for (const Record& r : list) EXPECT_TRUE(ids.insert(r.SkinId).second) << what << " " << r.SkinId;
  EXPECT_TRUE(ids.count(0)) << what << ": a new player's equipped id 0 is missing";
  for (const Record& r : list) {
    // Compared both ways: id 0 must be unlocked by default, and no other id may be.
    EXPECT_EQ(r.UnlockType == game::SkinUnlockType::Default, r.SkinId == 0) << what << r.SkinId;
  }
}

template <class Record>
bool HasSkin(const std::vector<Record>& list, int id) {
  for (const Record& r : list) {
    if (r.SkinId == id) return true;
  }
  return false;
}

struct Lists {
  game::AnimSkinDatabase skins = Load<game::AnimSkinDatabase>("AnimSkinDatabase");
  game::ArrowSkinDatabase arrows = Load<game::ArrowSkinDatabase>("ArrowSkinDatabase");
  game::DailyRewardDatabase days = Load<game::DailyRewardDatabase>("DailyRewardDatabase");
  game::SpinDatabase spins = Load<game::SpinDatabase>("SpinDatabase");
  game::BotDatabase bots = Load<game::BotDatabase>("BotDatabase");
};

// A prize's skin must exist in its kind's list, or the reward would have nothing to give.
template <class Prize>
void ExpectPrizeExists(const Lists& l, const Prize& p, const std::string& where) {
  // Value is an amount for Coin and a skin id for the other kinds. Coin returns early, because the
  // fallback check after the switch concerns only skins.
  switch (p.PrizeType) {
    case game::PrizeType::Coin:
      EXPECT_GT(p.Value, 0) << where;
      return;
    case game::PrizeType::SkinBoy:
      EXPECT_TRUE(HasSkin(l.skins.BoySkinData, p.Value)) << where;
      break;
    case game::PrizeType::SkinGirl:
      EXPECT_TRUE(HasSkin(l.skins.GirlSkinData, p.Value)) << where;
      break;
    case game::PrizeType::SkinArrow:
      EXPECT_TRUE(HasSkin(l.arrows.ArrowData, p.Value)) << where;
      break;
  }
  EXPECT_GT(p.FallbackPrizeValue, 0) << where << ": an owned skin must still pay coins";
}

}  // namespace

TEST(ProfileContent, ListsAreCompleteAndConsistent) {
  const Lists l;
  EXPECT_GE(l.skins.BoySkinData.size(), 6u);
  EXPECT_GE(l.skins.GirlSkinData.size(), 3u);
  EXPECT_GE(l.arrows.ArrowData.size(), 4u);
  ExpectIdsUniqueWithZero(l.skins.BoySkinData, "boy");
  ExpectIdsUniqueWithZero(l.skins.GirlSkinData, "girl");
  ExpectIdsUniqueWithZero(l.arrows.ArrowData, "arrow");

  std::set<std::string> names;
  for (const auto& bot : l.bots.BotData) EXPECT_TRUE(names.insert(bot.Name).second) << bot.Name;
  EXPECT_GE(names.size(), 20u);

  // Fatal, since the loop below indexes eight entries and would read past the end of a shorter
  // list.
  ASSERT_EQ(l.days.DailyRewardData.size(), 8u);
  std::set<game::PrizeType> kinds;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& day = l.days.DailyRewardData[i];
    EXPECT_EQ(day.Day, static_cast<int>(i) + 1);
    kinds.insert(day.PrizeType);
    ExpectPrizeExists(l, day, "day " + std::to_string(day.Day));
  }
  EXPECT_EQ(kinds.size(), 4u) << "the calendar gives coins and a skin of every kind";

  ASSERT_EQ(l.spins.SpinPrizeData.size(), 8u);
  float previous = 0.0f;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& slot = l.spins.SpinPrizeData[i];
    // Strictly rising from 0 to exactly 1 gives each slot a share of its own: thresholds 0.2 and
    // then 0.35 leave the second slot 0.15.
    EXPECT_GT(slot.Chance, previous) << "slot " << i << ": thresholds rise along the wheel";
    previous = slot.Chance;
    ExpectPrizeExists(l, slot, "slot " + std::to_string(i));
  }
  EXPECT_EQ(previous, 1.0f);
}

TEST(ProfileContent, EveryReferencedPictureAndSkeletonExists) {
  if (!std::filesystem::exists(kRoot / "characters") ||
      !std::filesystem::exists(kRoot / "sprites" / "arrows")) {
    GTEST_SKIP() << "the art has not been generated into " << kRoot << " (build content_art)";
  }
  const Lists l;
  std::set<std::string> sprites;
  const auto add = [&](const std::vector<std::string>& paths) {
    sprites.insert(paths.begin(), paths.end());
  };
  for (const auto* list : {&l.skins.BoySkinData, &l.skins.GirlSkinData}) {
    for (const auto& skin : *list) {
      add(skin.ExtraImage);
      const nlohmann::json skeleton = ReadJson(kRoot / skin.SkinAnimAsset);
      // ReadJson's discarded value is not an object, so an absent skeleton file stops the test
      // here, before it is indexed.
      ASSERT_TRUE(skeleton.is_object()) << skin.SkinAnimAsset;
      // The order matters: operator[] on a const json must not be given a missing key, so
      // contains("skins") has to run first.
      EXPECT_TRUE(skeleton.contains("skins") && skeleton["skins"].contains(skin.SkinName))
          << skin.SkinAnimAsset << " has no skin \"" << skin.SkinName << "\"";
    }
  }
  for (const auto& arrow : l.arrows.ArrowData) {
    add(arrow.ArrowSprite);
    add(arrow.LineSprite);
    add(arrow.OpponentArrowSprite);
    add(arrow.OpponentLineSprite);
    sprites.insert(arrow.ShopIcon);
  }
  for (const auto& day : l.days.DailyRewardData) sprites.insert({day.Icon, day.FallbackIcon});
  for (const auto& slot : l.spins.SpinPrizeData) sprites.insert({slot.Icon, slot.FallbackIcon});
  for (const std::string& path : sprites) {
    // is_regular_file rather than exists, so a path that names a folder fails too.
    EXPECT_TRUE(std::filesystem::is_regular_file(kRoot / path)) << path;
  }
}
