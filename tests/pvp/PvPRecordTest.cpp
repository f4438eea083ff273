// The PvP record overlay after matches started from the lobby and played to their result panels.
#include <gtest/gtest.h>

#include "PvPFixture.h"
#include "match/ArrowAutoPlayControll.h"
#include "pvp/UIRecordPvPControll.h"
#include "screens/UIControll.h"
#include "ui/Text.h"

namespace pvptest {
namespace {

// Twenty player notes from 3 s on and three of the opponent's.
std::string ShortBattle() {
  std::string notes = "[3200,4,0],[5200,5,0],[7200,6,0]";
  for (int i = 0; i < 20; ++i)
    notes += ",[" + std::to_string(3000 + 400 * i) + "," + std::to_string(i % 4) + ",0]";
  return flowtest::Chart(notes);
}

class PvPRecordFixture : public PvPFixture {
 protected:
  void SetUp() override { OpenLobby(ShortBattle(), true); }

  // Battle, the search and the announcement in real time, then the match to its result panel.
  void BattleToResult(float hitRate) {
    for (game::ArrowAutoPlayControll* lane : scene.stage.autoPlay) lane->hitRate = hitRate;
    ASSERT_TRUE(Press("battleButton"));
    for (int i = 0; i < 700 && !Shown(scene.router->GamePlayUI); ++i) Real(0.02f);
    ASSERT_TRUE(Shown(scene.router->GamePlayUI));
    engine.SetTimeScale(1.0f);
    for (int i = 0; i < 3000 && !Shown(driver->winPvP) && !Shown(driver->losePvP); ++i) Ticks(1);
    Ticks(5);
  }
  std::string Texts() {
    scene.router->ActivePvPRecordUI();
    engine.Step(0.02f);
    auto* record = scene.router->PvPRecordUI->GetComponent<game::UIRecordPvPControll>();
    const std::string texts = record->totalNumText->text + " " + record->winNumText->text + " " +
                              record->loseNumText->text + " " + record->userNameText->text;
    Press("closeButton");
    return texts;
  }
};

TEST_F(PvPRecordFixture, TheRecordCountsMatchesStartedWonAndLost) {
  const std::string name = profile->UserName();
  EXPECT_EQ(Texts(), "0 0 0 " + name);

  BattleToResult(1.0f);
  ASSERT_TRUE(Shown(driver->winPvP));
  ASSERT_TRUE(Press("nextButton"));
  EXPECT_TRUE(Shown(scene.router->PvPModeUI));
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Texts(), "1 1 0 " + name);

  BattleToResult(0.0f);
  ASSERT_TRUE(Shown(driver->losePvP)) << "no hit loses on the bar";
  EXPECT_LT(driver->Timer(), 10.0f) << "before the last note";
  ASSERT_TRUE(Press("nextButton"));
  EXPECT_EQ(Texts(), "2 1 1 " + name);

  // A search cancelled counts nothing.
  ASSERT_TRUE(Press("battleButton"));
  Real(1.0f);
  ASSERT_TRUE(Press("cancelButton"));
  EXPECT_EQ(Texts(), "2 1 1 " + name);
}

}  // namespace
}  // namespace pvptest
