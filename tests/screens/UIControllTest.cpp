// The router's show and hide table over plain panels.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/MemoryPreferenceStore.h"
#include "screens/UIControll.h"

namespace {

using Op = void (*)(game::UIControll&);

// Runs the router's screen operations against bare panels and compares each panel's active state
// with a table. A row names an operation, the panels it must show and those it must hide; a panel
// in neither set must keep its state. The fixture wires the router to an in-memory store and one
// child object per panel, and further tests cover what the router does on its first frame and how
// it treats the daily notice.
struct Row {
  const char* name;
  Op op;
  std::set<std::string> shown;
  std::set<std::string> hidden;
};

class UIControllTest : public testing::Test {
 protected:
  // The store takes the engine's log, so `engine` has to stay declared before `store`: members are
  // constructed in declaration order.
  UIControllTest() : store(engine.Log()) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    // Makes this a later launch, which the start test needs in order to land on the home screen.
    store.SetInt("firsttime", 1);
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    // The canvas stays inactive while the router is added and its fields are filled, so nothing
    // that runs on activation meets a null store or panel.
    canvas.SetActive(false);
    router = &canvas.AddComponent<game::UIControll>();
    router->prefs = &store;
    for (auto [name, slot] : std::vector<std::pair<std::string, engine::GameObject**>>{
             {"GamePlayUI", &router->GamePlayUI},
             {"HomeUI", &router->HomeUI},
             {"StoryModeUI", &router->StoryModeUI},
             {"FreeModeUI", &router->FreeModeUI},
             {"PvPModeUI", &router->PvPModeUI},
             {"MixModeUI", &router->MixModeUI},
             {"SettingUI", &router->SettingUI},
             {"ShopUI", &router->ShopUI},
             {"DailyRewardUI", &router->DailyRewardUI},
             {"SpinUI", &router->SpinUI},
             {"PvPRecordUI", &router->PvPRecordUI}}) {
      *slot = &canvas.CreateChild(name);
      // The same objects are kept by name, so a test can also check the panels that an operation
      // should not touch.
      panels[name] = *slot;
    }
    canvas.SetActive(true);
  }

  engine::Engine engine;
  engine::MemoryPreferenceStore store;
  game::UIControll* router = nullptr;
  std::map<std::string, engine::GameObject*> panels;
};

TEST_F(UIControllTest, EachOperationShowsAndHidesItsPanelsAndLeavesTheRest) {
  const std::set<std::string> modes{"FreeModeUI", "PvPModeUI", "MixModeUI"};
  // The free, mix and pvp rows do not list StoryModeUI, so those operations must leave it as it
  // was; only home and match hide it.
  const std::vector<Row> rows{
      {"home",
       [](game::UIControll& r) { r.ActiveHomeUI(true); },
       {"HomeUI"},
       {"FreeModeUI", "PvPModeUI", "StoryModeUI", "GamePlayUI", "MixModeUI"}},
      {"story",
       [](game::UIControll& r) { r.ActiveStoryModeUI(); },
       {"StoryModeUI"},
       {"HomeUI", "GamePlayUI"}},
      {"free",
       [](game::UIControll& r) { r.ActiveFreeModeUI(); },
       {"FreeModeUI"},
       {"HomeUI", "GamePlayUI", "PvPModeUI", "MixModeUI"}},
      {"mix",
       [](game::UIControll& r) { r.ActiveMixModeUI(); },
       {"MixModeUI"},
       {"FreeModeUI", "HomeUI", "GamePlayUI", "PvPModeUI"}},
      {"pvp",
       [](game::UIControll& r) { r.ActivePvPUI(); },
       {"PvPModeUI"},
       {"FreeModeUI", "HomeUI", "GamePlayUI", "MixModeUI"}},
      {"match",
       [](game::UIControll& r) { r.ActiveGamePlayUI(); },
       {"GamePlayUI"},
       {"FreeModeUI", "StoryModeUI", "MixModeUI", "PvPModeUI"}},
      {"select song", [](game::UIControll& r) { r.ActiveSelectSongUI(); }, {}, {"GamePlayUI"}},
      {"daily", [](game::UIControll& r) { r.ActiveDailyRewardUI(); }, {"DailyRewardUI"}, {}},
      {"shop", [](game::UIControll& r) { r.ActiveShopUI(); }, {"ShopUI"}, {}},
      {"skin shop", [](game::UIControll& r) { r.ActiveSkinShopUI(); }, {"ShopUI"}, {}},
      {"spin", [](game::UIControll& r) { r.ActiveSpinUI(); }, {"SpinUI"}, {}},
      {"lucky spin", [](game::UIControll& r) { r.ActiveLuckySpinUI(); }, {"SpinUI"}, {}},
      {"settings", [](game::UIControll& r) { r.ActiveSettingUI(); }, {"SettingUI"}, {}},
      {"pvp record", [](game::UIControll& r) { r.ActivePvPRecordUI(); }, {"PvPRecordUI"}, {}},
  };
  // Both starting states are needed: from all active a missing hide is caught, from all inactive a
  // missing show. The story row, started active, must leave HomeUI and GamePlayUI off and ShopUI
  // on; started inactive, only StoryModeUI ends up on.
  for (const bool startActive : {true, false}) {
    for (const Row& row : rows) {
      // Resets the panels before each row, so no row depends on what the one before it left
      // behind.
      for (auto& [name, panel] : panels) panel->SetActive(startActive);
      row.op(*router);
      for (const auto& [name, panel] : panels) {
        const bool expected = row.shown.contains(name)    ? true
                              : row.hidden.contains(name) ? false
                                                          : startActive;
        EXPECT_EQ(panel->ActiveSelf(), expected) << row.name << ": " << name;
      }
    }
  }
}

TEST_F(UIControllTest, StartAimsAtSixtyFramesAndALaterLaunchOpensHome) {
  for (auto& [name, panel] : panels) panel->SetActive(false);
  // One frame is enough for the router's start to run, and the panels were all switched off first,
  // so HomeUI can only be on because the router opened it.
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(engine.GetTime().targetFrameRate, 60);
  EXPECT_TRUE(router->HomeUI->ActiveSelf());
  EXPECT_FALSE(router->GamePlayUI->ActiveSelf());
}

TEST_F(UIControllTest, DailyNoticeWaitsForTheProfileThenFollowsTheNewDayCheck) {
  engine::GameObject& notice = engine.CreateObject("DailyNoti");
  router->DailyNoti = &notice;
  bool loaded = false;
  router->isDataLoaded = [&] { return loaded; };
  // No new day, so the notice must go off, but only once the profile is loaded.
  router->checkNewDay = [] { return false; };
  router->ActiveHomeUI(true);
  engine.StepFrames(5);
  EXPECT_TRUE(notice.ActiveSelf());  // untouched while the profile loads
  loaded = true;
  // Leaves the router's wait a frame or two to see that the flag has changed.
  engine.StepFrames(2);
  EXPECT_FALSE(notice.ActiveSelf());
}

}  // namespace
