// Loading data assets by path: extensions, caching, missing and refused paths, async completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempContent.h"
#include "assets/AssetDatabase.h"
#include "assets/AssetPath.h"
#include "core/Engine.h"

using engine::AssetDatabase;
using engine::LogLevel;

// Gives each test an engine with an asset database over its own temporary folder. The member order
// matters: members are built in the order they are declared, and db needs both the folder and the
// engine. Destruction runs the other way, so the folder is removed after the engine has gone. The
// log is captured instead of echoed, so that errors can be counted.
class AssetDatabaseTest : public ::testing::Test {
 protected:
  AssetDatabaseTest() : db(engine.AddSystem<AssetDatabase>(engine.Log(), content.Root())) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
  }
  // Counts captured errors containing `part`; comparing with an exact number catches a repeated
  // report as well as an absent one.
  int Errors(const std::string& part) {
    return engine.Log().CountCapturedContaining(LogLevel::Error, part);
  }

  TempContent content;
  engine::Engine engine;
  AssetDatabase& db;
};

TEST_F(AssetDatabaseTest, RecordLoadsWithOrWithoutItsExtensionAndIsShared) {
  content.Write("InGameSongData/Tutorial.json", R"({"id": "Tutorial", "speed": 2.5})");
  auto bare = db.LoadJson("InGameSongData/Tutorial");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ((*bare)["speed"].get<double>(), 2.5);
  EXPECT_NE(db.LoadJson("InGameSongData/Tutorial.json"), nullptr);
  // The pointers are compared, not the contents, so an equal but separately parsed document would
  // fail.
  EXPECT_EQ(db.LoadJson("InGameSongData/Tutorial"), bare) << "a second load is the cached asset";
}

TEST_F(AssetDatabaseTest, MissingOrBrokenAssetLoadsAsNoneAndLogsItsPath) {
  content.Write("Broken.json", "{ not json");
  EXPECT_EQ(db.LoadJson("InGameSongData/Nowhere"), nullptr);
  EXPECT_EQ(Errors("InGameSongData/Nowhere"), 1);
  // A file that exists but does not parse gives the same null result as one that is absent.
  EXPECT_EQ(db.LoadJson("Broken"), nullptr);
  EXPECT_EQ(Errors("Broken"), 1);
  EXPECT_EQ(db.LoadText("Nothing"), nullptr);
  EXPECT_EQ(db.ResolveFile("Audio/None.ogg"), std::nullopt);
  EXPECT_EQ(Errors("Audio/None.ogg"), 1);
}

TEST_F(AssetDatabaseTest, PathsThatCouldLeaveTheContentFolderAreRefusedUnopened) {
  // The file really exists outside the content folder, so a loader that followed "../secret" would
  // find it and return a document instead of null.
  content.Write("secret.json", R"({"leaked": true})", /*outside=*/true);
  // The list covers parent steps, an absolute path, backslashes, an embedded zero byte and an
  // empty path. The explicit length 28 counts 14 characters before the zero, the zero itself and
  // 13 after it; without it the string would end at "Songs/Tutorial" and lose the part under test.
  const std::vector<std::string> refused{"../secret",
                                         "Songs/../../secret",
                                         "..",
                                         (content.Base() / "secret").string(),
                                         "Songs\\..\\secret",
                                         std::string("Songs/Tutorial\0/../../secret", 28),
                                         ""};
  for (const auto& path : refused) {
    engine.Log().ClearCaptured();
    EXPECT_EQ(db.LoadJson(path), nullptr) << path;
    EXPECT_EQ(db.LoadBytes(path), nullptr) << path;
    // LoadJson and LoadBytes each log one refusal, and the capture is cleared on every pass, so
    // exactly two are expected per path.
    EXPECT_EQ(Errors("Refused asset path"), 2) << path;
    EXPECT_FALSE(db.Exists(path)) << path;
  }
}

// Two dots matter only when they make up a whole path component: "..hidden" and "c..d.json" merely
// contain them. No value from CheckAssetPath means no objection.
TEST(AssetPath, OrdinaryNamesWithDotsArePermitted) {
  for (const char* path : {"Songs/..hidden", "a.b/c..d.json", "./Songs/Tutorial", "Songs/"}) {
    EXPECT_EQ(engine::CheckAssetPath(path), std::nullopt) << path;
  }
}

TEST(AssetPath, AnAssetIsNamedByItsFilesStem) {
  // Folders and extensions go, including both parts of ".skeleton.json". The dot in the folder
  // "a.b" does not end the name, and the leading dot of ".hidden" stays part of it.
  const std::pair<const char*, const char*> cases[] = {
      {"characters/boy_SkeletonData.skeleton.json", "boy_SkeletonData"},
      {"boy_SkeletonData", "boy_SkeletonData"},
      {"a.b/c/5_2023_RoadTrip.json", "5_2023_RoadTrip"},
      {"Songs/.hidden.json", ".hidden"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(engine::AssetName(path), name) << path;
}

TEST_F(AssetDatabaseTest, TextAndBytesKeepTheFileWhole) {
  // The length is given because the text holds a zero byte: 9 characters with the first newline,
  // then "line", put the zero at index 13 and the 't' of "two" at 14, for 18 bytes in all.
  const std::string raw("line one\nline\0two\n", 18);
  content.Write("Notes/Credits.txt", raw);
  auto text = db.LoadText("Notes/Credits");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->name, "Notes/Credits");
  EXPECT_EQ(text->text, raw);
  auto bytes = db.LoadBytes("Notes/Credits.txt");
  ASSERT_NE(bytes, nullptr);
  ASSERT_EQ(bytes->size(), raw.size());
  EXPECT_EQ((*bytes)[13], std::byte{0});
  EXPECT_EQ((*bytes)[14], std::byte{'t'});
}

TEST_F(AssetDatabaseTest, AsyncLoadCompletesOnALaterFrameAndRunsCallbacksOnce) {
  content.Write("InGameSongData/Tutorial.json", R"({"id": "Tutorial"})");
  auto request = db.LoadJsonAsync("InGameSongData/Tutorial");
  auto missing = db.LoadJsonAsync("InGameSongData/Nowhere");
  std::vector<std::string> seen;
  request->OnCompleted(
      [&](const auto& doc) { seen.push_back((*doc)["id"].template get<std::string>()); });
  missing->OnCompleted([&](const auto& doc) { seen.push_back(doc ? "found" : "none"); });
  // Neither the flag nor a callback may change before a frame is stepped, even though the file is
  // already there.
  EXPECT_FALSE(request->done);
  EXPECT_TRUE(seen.empty());

  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(request->done);
  EXPECT_TRUE(missing->done);
  EXPECT_EQ(missing->asset, nullptr);
  // One step completes both requests, and their callbacks run in the order the loads were
  // requested. The missing asset completes too, with a null document.
  EXPECT_EQ(seen, (std::vector<std::string>{"Tutorial", "none"}));

  engine.Step(1.0f / 60.0f);
  // A further frame must not run the same callbacks again.
  EXPECT_EQ(seen.size(), 2u);
  request->OnCompleted([&](const auto&) { seen.push_back("late"); });
  EXPECT_EQ(seen.back(), "late") << "a callback added after completion runs at once";
}
