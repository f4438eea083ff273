// Count-down and count-up labels on real time, and the clock texts they show.
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "profile/CountUpTimerControll.h"
#include "profile/TimeExtension.h"
#include "profile/Timer.h"
#include "ui/Text.h"

using game::TimeExtension;

// Checks the clock texts for fixed second counts, then drives the count-down and count-up
// components through an engine stepped by hand. TimerFixture starts the profile, slows the game
// clock and puts a label and a Timer on one panel. Run steps real time and records label changes
// in shown, while the callbacks raise finished, so a test can compare both what was displayed and
// how often the count ended.
TEST(TimeExtension, ClockTexts) {
  struct Case {
    int second;
    const char* hour;
    const char* minute;
  };
  // The minute form has no hour part, so its minutes run past 59: 86399 s is 1439 * 60 + 59, hence
  // "1439:59". Hours are padded to two digits but may grow to three, as 360000 / 3600 = 100 shows.
  const Case cases[] = {
      {0, "00:00:00", "00:00"},         {9, "00:00:09", "00:09"},
      {59, "00:00:59", "00:59"},        {599, "00:09:59", "09:59"},
      {600, "00:10:00", "10:00"},       {3599, "00:59:59", "59:59"},
      {3600, "01:00:00", "60:00"},      {6000, "01:40:00", "100:00"},
      {7200, "02:00:00", "120:00"},     {35999, "09:59:59", "599:59"},
      {36000, "10:00:00", "600:00"},    {86399, "23:59:59", "1439:59"},
      {360000, "100:00:00", "6000:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeExtension::GetHourFormat(c.second), c.hour) << c.second;
    EXPECT_EQ(TimeExtension::GetMinuteFormat(c.second), c.minute) << c.second;
  }
  EXPECT_EQ(TimeExtension::GetSecondFormat(5), "05");
  EXPECT_EQ(TimeExtension::GetSecondFormat(10), "10");
  // The second type prints the bare number, without the zero that GetSecondFormat(5) puts in
  // front.
  EXPECT_EQ(game::Timer::GetCountDownFormat(5, game::TimerType::second), "5");
  EXPECT_EQ(game::Timer::GetCountDownFormat(7200, game::TimerType::hour), "02:00:00");
  EXPECT_EQ(game::Timer::GetCountDownFormat(59, game::TimerType::minute), "00:59");
}

// A timer on a panel of its own, counting on the profile; the game runs at a tenth of real speed
// to show that the counters follow real time.
class TimerFixture : public ProfileFixture {
 protected:
  TimerFixture() {
    Begin();
    // A 0.1 s step now moves game time by only 0.01 s, so a counter that followed game time would
    // not get through a 3 s count in these tests.
    engine.SetTimeScale(0.1f);
    panel = &engine.CreateObject("SpinPanel");
    label = &panel->AddComponent<engine::Text>();
    timer = &panel->AddComponent<game::Timer>();
  }
  // Steps `seconds` of real time in 0.1 s frames, noting every label change.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so a product just under a whole number does
    // not lose a frame; 2.9 s makes 29 steps.
    for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
      engine.Step(0.1f);
      if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    }
  }
  engine::GameObject* panel = nullptr;
  engine::Text* label = nullptr;
  game::Timer* timer = nullptr;
  std::vector<std::string> shown;
  int finished = 0;
};

TEST_F(TimerFixture, CountsDownOnRealTimeAndFinishesOnce) {
  timer->CountDown(3, [&] { ++finished; });
  // CountDown writes the first text at once, so "3" is noted before any frame runs.
  shown.push_back(label->text);
  Run(2.9f);
  EXPECT_EQ(finished, 0);
  Run(0.4f);
  EXPECT_EQ(finished, 1);
  Run(2.0f);
  EXPECT_EQ(finished, 1);
  // The label is left at "1" when the count ends; "0" is not shown.
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(timer->CurrentSecond(), 0);
}

TEST_F(TimerFixture, ZeroFinishesAtOnceAndLeavesTheLabel) {
  label->text = "ready";
  timer->CountDown(0, [&] { ++finished; });
  // The callback ran inside CountDown itself, as no frame has been stepped.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->text, "ready");
}

TEST_F(TimerFixture, RestartReplacesTheEarlierCount) {
  int first = 0;
  timer->CountDown(2, [&] { ++first; });
  Run(1.0f);
  timer->CountDown(3, [&] { ++finished; });
  Run(5.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimerFixture, PauseAndAddedSecondsDelayTheFinish) {
  timer->CountDown(3, [&] { ++finished; });
  Run(0.5f);
  timer->StopCountDown(false);
  Run(3.0f);  // the second under way ends, then the count waits
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(label->text, "3");
  timer->ContinueCountDown();
  timer->AddSecond(2);
  // At most 3 s could remain without the added two, so no finish by 3.8 s shows that they counted.
  // The end must then come within 5.2 s of continuing.
  Run(3.8f);
  EXPECT_EQ(finished, 0);
  Run(1.4f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimerFixture, KeepsCountingWhileItsPanelIsHiddenAndStopsWhenStopped) {
  timer->CountDown(2, [&] { ++finished; });
  panel->SetActive(false);
  Run(2.5f);
  EXPECT_EQ(finished, 1);

  panel->SetActive(true);
  timer->CountDown(2, [&] { ++finished; });
  // With true the count is dropped for good: 3 s pass and its callback does not run.
  timer->StopCountDown(true);
  Run(3.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimerFixture, ADestroyedTimerEndsItsCount) {
  timer->CountDown(2, [&] { ++finished; });
  engine.Destroy(*panel);
  // Thirty steps make 3 s, longer than the 2 s count. Run is not used because it reads the label.
  for (int i = 0; i < 30; ++i) engine.Step(0.1f);  // the label went with the panel
  EXPECT_EQ(finished, 0);
}

TEST_F(TimerFixture, CountUpStepsEachSecondAndStopsWhenHidden) {
  auto& lobby = engine.CreateObject("Lobby");
  auto& text = lobby.AddComponent<engine::Text>();
  auto& counter = lobby.AddComponent<game::CountUpTimerControll>();
  counter.countText = &text;
  counter.StartCount();
  EXPECT_EQ(text.text, "00:00");
  // 2.5 s lies midway between two changes, so small rounding in the steps cannot alter the text.
  for (int i = 0; i < 25; ++i) engine.Step(0.1f);
  EXPECT_EQ(text.text, "00:02");
  lobby.SetActive(false);
  // Hiding the object ends the count, and 0 stands for no count under way.
  EXPECT_EQ(counter.countDown, 0u);
  lobby.SetActive(true);
  for (int i = 0; i < 20; ++i) engine.Step(0.1f);
  EXPECT_EQ(text.text, "00:02");  // not restarted until asked
  counter.StartCount();
  EXPECT_EQ(text.text, "00:00");
}
