// The player's own songs in the free list of the whole scene: after the shipped songs, marked
// custom and open from the start, a missing chart's difficulty skipped by the arrows, a broken
// folder greyed with its reason, and the shipped rows and the story list as they were.
#include "../customsongs/SongFolderCases.h"
#include "MenuFixture.h"
#include "assets/AssetDatabase.h"
#include "customsongs/CustomSongReader.h"

namespace menutest {
namespace {

using songfolders::BrokenCase;

std::string N(const char* field, int row) {
  return std::string(field) + "." + std::to_string(row);
}

class CustomSongListTest : public MenuFixture {
 protected:
  CustomSongListTest()
      : folder("menus-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Where the game's systems mount a data folder's songs.
    engine.GetSystem<engine::AssetDatabase>()->Mount(game::CustomSongReader::kAssetFolder,
                                                     folder.Songs());
  }
  // Free-list row of a custom song: the shipped rows come first, then the folders by id.
  int CustomRow(const std::string& id) const {
    const auto& custom = scene.catalog->listCustomSong;
    for (std::size_t k = 0; k < custom.size(); ++k) {
      if (custom[k].id == id) return static_cast<int>(scene.catalog->listSongName.size() + k);
    }
    ADD_FAILURE() << id << " is not listed";
    return 0;
  }

  void ScrollToEnd() {
    input->QueueScroll(engine::Vec2{960.0f, 540.0f}, -1000.0f);
    Ticks(1);
  }

  songfolders::SongsFolder folder;
};

TEST_F(CustomSongListTest, OwnSongsFollowTheShippedOnesOpenAndMarked) {
  folder.Add(songfolders::kExampleId);
  const auto noHard = folder.Add("NoHard");
  std::filesystem::remove(noHard / "hard.json");
  OpenMenus();
  ToFree();
  const std::size_t shipped = scene.catalog->listSongName.size();
  ASSERT_EQ(scene.catalog->listCustomSong.size(), 2u);
  EXPECT_EQ(CustomRow("NightBus"), static_cast<int>(shipped));  // by id: NightBus, NoHard
  EXPECT_EQ(scene.catalog->listSongUI.size(), shipped);         // the story list is as it was

  const int row = CustomRow("NightBus");
  game::UISongItemControll& item = Item(row);
  EXPECT_EQ(item.nameSong->text, "Night Bus");
  EXPECT_EQ(item.nameRapper->text, "Marlo Quay");
  EXPECT_TRUE(Shown(item.customTag));
  EXPECT_TRUE(ShownNamed(N("playBtn", row)));
  EXPECT_FALSE(ShownNamed(N("buyBtn", row)));
  EXPECT_FALSE(ShownNamed(N("tryBtn", row)));
  EXPECT_NE(item.rapperImage->sprite, nullptr);
  EXPECT_FALSE(Shown(Item(0).customTag));

  // The list has grown by the custom rows: scrolled to its end, the last ones are in view.
  ScrollToEnd();
  // Without a hard chart the arrows go easy ↔ normal.
  const int partial = CustomRow("NoHard");
  std::vector<std::string> right;
  for (int i = 0; i < 3; ++i) {
    Tap(N("btnR", partial));
    right.push_back(Item(partial).difText->text);
  }
  EXPECT_EQ(right, (std::vector<std::string>{"EASY", "NORMAL", "EASY"}));

  // Its best score is kept under its id.
  store->SetInt("highscoreOfNightBus", 1234);
  scene.router->FreeModeUI->SetActive(false);
  scene.router->ActiveFreeModeUI();
  Seconds(game::UIFreeModeControll::kFadeSeconds);
  EXPECT_EQ(Item(row).highScore->text, "1234");
  ScrollToEnd();

  Tap(N("btnR", row));  // hard
  Tap(N("playBtn", row));
  EXPECT_EQ(scene.router->currentSongIndex, row);
  EXPECT_EQ(scene.router->freeDiff, 2);
  EXPECT_EQ(scene.router->CurGameMode, game::GameMode::Normal);
  for (int i = 0; i < 1000 && !driver->isPlayGame; ++i) Ticks(1);
  ASSERT_TRUE(driver->isPlayGame);
  ASSERT_TRUE(scene.catalog->SongInGamePlayCurrent.has_value());
  EXPECT_EQ(scene.catalog->SongInGamePlayCurrent->beast, "customsongs/NightBus/music.ogg");
  EXPECT_EQ(scene.catalog->SongInGamePlayCurrent->dataHard, "customsongs/NightBus/hard.json");
  EXPECT_EQ(scene.catalog->SongInGamePlayCurrent->opponentAnim, "characters/marlo.skeleton.json");
}

TEST_F(CustomSongListTest, BrokenFoldersAreGreyedWithTheirReasonAndHarmNothingElse) {
  folder.Add(songfolders::kExampleId);
  folder.AddAllBroken();
  OpenMenus();
  ToFree();
  const std::size_t shipped = scene.catalog->listSongName.size();
  EXPECT_EQ(scene.catalog->listSongUI.size(), shipped);
  EXPECT_EQ(scene.catalog->listCustomSong.size(), songfolders::BrokenCases().size() + 1);
  for (const BrokenCase& c : songfolders::BrokenCases()) {
    SCOPED_TRACE(c.id);
    const int row = CustomRow(c.id);
    game::UISongItemControll& item = Item(row);
    EXPECT_TRUE(Shown(&item.GetGameObject()));
    EXPECT_EQ(item.nameSong->text, c.id);
    EXPECT_EQ(item.reasonText->text.rfind(c.reason, 0), 0u) << item.reasonText->text;
    EXPECT_TRUE(Shown(&item.reasonText->GetGameObject()));
    EXPECT_LT(item.frame->color.r, 1.0f);  // greyed
    for (const char* button : {"playBtn", "tryBtn", "buyBtn", "outOfCointBtn", "btnL", "btnR"}) {
      EXPECT_FALSE(ShownNamed(N(button, row))) << button;
    }
    EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error,
                                                   "Custom song \"" + c.id + "\""),
              1);
  }
  // The sound one and the shipped ones play as before.
  EXPECT_TRUE(ShownNamed(N("playBtn", CustomRow("NightBus"))));
  EXPECT_EQ(Item(CustomRow("NightBus")).frame->color.r, 1.0f);
  EXPECT_TRUE(ShownNamed(N("playBtn", Row("Tutorial"))));
  EXPECT_FALSE(Shown(&Item(Row("Tutorial")).reasonText->GetGameObject()));
  Tap(N("playBtn", Row("Tutorial")));
  for (int i = 0; i < 1000 && !driver->isPlayGame; ++i) Ticks(1);
  EXPECT_TRUE(driver->isPlayGame);
}

}  // namespace
}  // namespace menutest
