// The coin bar counts to each new balance while it is seen and lands on the exact number.
#include <cmath>
#include <string>

#include "SettingsFixture.h"
#include "scenes/SettingsPanelBuilder.h"
#include "settings/RotateAnim.h"
#include "settings/UICoinBarControll.h"
#include "ui/Text.h"

namespace {

class UICoinBarControllTest : public SettingsFixture {
 protected:
  // The panel is switched off before the bar is built on it, so the bar stays unseen until Show,
  // and a test can set the balance first.
  UICoinBarControllTest() {
    panel = &engine.CreateObject("HomeUI");
    panel->SetActive(false);
    bar = &game::SettingsPanelBuilder::CoinBar(*panel, profile, {});
  }

  void Show() {
    panel->SetActive(true);
    engine.StepFrames(1);
  }
  // std::stoi throws on text that does not start with a number, so the bar must have written its
  // text before this is called.
  int Shown() const { return std::stoi(bar->coinText->text); }
  // Hides the inherited Run to step in fixed 0.01 s frames, fine enough to land between the start
  // and the end of a count.
  void Run(float seconds) { engine.StepSeconds(seconds, 0.01f); }

  engine::GameObject* panel = nullptr;
  game::UICoinBarControll* bar = nullptr;
};

TEST_F(UICoinBarControllTest, FirstShowingCountsUpFromZeroToTheBalance) {
  profile->SetCoin(1000);
  Show();
  EXPECT_LT(Shown(), 1000);
  // A count takes about two seconds: after one it is on its way, and after 2.1 it has to be
  // finished.
  Run(1.0f);
  EXPECT_GT(Shown(), 0);
  EXPECT_LT(Shown(), 1000);
  Run(1.1f);
  EXPECT_EQ(bar->coinText->text, "1000");
}

TEST_F(UICoinBarControllTest, EachChangeCountsFromTheOldBalanceToTheExactNewOne) {
  const struct {
    int from;
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so a count that ended on a
    // float would show 16777216. The step from 5 to -40 crosses zero.
    int to;
  } cases[] = {{1000, 700}, {700, 1300}, {5, -40}, {0, 16777217}};
  profile->SetCoin(cases[0].from);
  Show();
  Run(2.1f);
  for (const auto& c : cases) {
    profile->SetCoin(c.from);
    // Lets the count to the starting balance finish, so the next change starts from a settled
    // number.
    Run(2.1f);
    profile->SetCoin(c.to);
    EXPECT_EQ(Shown(), c.from) << c.from << " -> " << c.to;  // the old balance at once
    Run(1.0f);
    const int mid = Shown();
    // The sign factor makes one check serve both directions: from 1000 to 700 a middle of 850
    // gives -150 * -1 = 150, which is positive as it is for a rising count.
    EXPECT_TRUE(mid != c.from && mid != c.to && (mid - c.from) * (c.to > c.from ? 1 : -1) > 0)
        << c.from << " -> " << c.to << " shows " << mid;
    Run(1.1f);
    EXPECT_EQ(bar->coinText->text, std::to_string(c.to)) << c.from << " -> " << c.to;
  }
}

TEST_F(UICoinBarControllTest, HiddenBarTakesTheNewBalanceDirectly) {
  profile->SetCoin(1000);
  Show();
  Run(2.1f);
  panel->SetActive(false);
  profile->SetCoin(700);
  EXPECT_EQ(bar->coinText->text, "700");
  // Showing the bar again must not start a count for a change that was already taken over while
  // hidden.
  panel->SetActive(true);
  Run(0.5f);
  EXPECT_EQ(bar->coinText->text, "700");
}

TEST_F(UICoinBarControllTest, ALaterChangeWithinTheCountHasTheLastWord) {
  profile->SetCoin(1000);
  Show();
  Run(2.1f);
  profile->SetCoin(700);
  Run(1.0f);
  profile->SetCoin(500);
  // The counts overlap: the first runs from 0 to 2 s and the second from 1 to 3 s. At 2.05 s only
  // the second is left, and at 3.05 s it has landed on 500.
  Run(1.05f);  // the first count has ended on 700; the second goes on
  EXPECT_LT(Shown(), 700);
  Run(1.0f);
  EXPECT_EQ(bar->coinText->text, "500");
}

TEST_F(UICoinBarControllTest, DestroyedBarStopsListening) {
  Show();
  const auto before = profile->OnCoinChange.ListenerCount();
  engine.Destroy(bar->GetGameObject());
  // The count is read a frame after Destroy, when the bar is gone and must have taken its listener
  // with it.
  engine.StepFrames(1);
  EXPECT_EQ(profile->OnCoinChange.ListenerCount(), before - 1);
  profile->SetCoin(50);  // no call into the gone bar
}

TEST_F(UICoinBarControllTest, DecorationTurnsOnRealTimeWhateverTheTimeScale) {
  engine::GameObject& gear = engine.CreateObject("Gear");
  gear.AddComponent<game::RotateAnim>();
  engine.SetTimeScale(0.0f);
  engine.StepFrames(1);
  Run(2.5f);
  // Half a turn in 2.5 s means a full one in 5 s, so the next 5 s bring it back to the same angle.
  // The fmod below allows for a rotation that keeps growing past 360.
  EXPECT_NEAR(gear.Rotation(), 180.0f, 2.0f);
  Run(5.0f);  // restarts without end
  EXPECT_NEAR(std::fmod(gear.Rotation(), 360.0f), 180.0f, 2.0f);
}

}  // namespace
