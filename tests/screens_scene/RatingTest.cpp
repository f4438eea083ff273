// Rating from the prompt the match opens and from the home screen: the store page opens through
// the app store and "IsRate" is written only once it has.
#include <functional>
#include <string>
#include <vector>

#include "flow/SceneFixture.h"
#include "panels/UIRateControll.h"
#include "ui/Button.h"

namespace flowtest {

namespace {

class RatingTest : public SceneFixture {
 protected:
  RatingTest() {
    Open(Chart("[1000,0,0],[1400,1,0],[1400,4,0]"), true);
    InitAds();
  }

  // The third win of a run, which opens the prompt; true once it is up.
  bool PromptAfterAWin() {
    driver->numLevelPlay = 2;
    if (!Play(kSong)) return false;
    for (int i = 0; i < 1000 && !Shown(&driver->RatePopup->GetGameObject()); ++i) Ticks(1);
    if (net->Overlay() != nullptr) net->CloseOverlay();  // the win interstitial, 2 s before
    Ticks(1);
    return Shown(&driver->RatePopup->GetGameObject());
  }

  // Rates through one way in; true when the way ended where it should: the prompt's win
  // sequence carried on to the win screen, the home screen stayed.
  struct Way {
    const char* name;
    std::function<bool(RatingTest&)> rate;
  };
  static std::vector<Way> Ways() {
    return {
        {"prompt",
         [](RatingTest& t) {
           if (!t.PromptAfterAWin()) return false;
           game::UIRateControll& prompt = *t.driver->RatePopup;
           t.Click(prompt.RateButton->GetGameObject());
           return t.Shown(t.driver->WinUI) && !t.Shown(&prompt.GetGameObject());
         }},
        {"home",
         [](RatingTest& t) {
           t.scene.router->ActiveHomeUI(true);
           t.Click(*t.scene.router->HomeUI->Find("rateButton"));
           return t.Shown(t.scene.router->HomeUI);
         }},
    };
  }
};

TEST_F(RatingTest, EachWayInOpensTheStorePageAndRecordsTheRating) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    store->SetInt("IsRate", 0);
    const std::size_t before = appStore.Opened().size();
    EXPECT_TRUE(way.rate(*this));
    ASSERT_EQ(appStore.Opened().size(), before + 1);
    EXPECT_EQ(appStore.Opened().back(), game::StaticClass::kStorePage);
    EXPECT_EQ(store->GetInt("IsRate", 0), 1);
  }
}

TEST_F(RatingTest, APageThatCannotOpenRecordsNothingSoThePlayerIsAskedAgain) {
  appStore.SetStoreUrl("file:///etc/passwd");  // refused: not an http(s) page
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    EXPECT_TRUE(way.rate(*this));
    EXPECT_TRUE(appStore.Opened().empty());
    EXPECT_FALSE(store->HasKey("IsRate"));
  }
}

TEST_F(RatingTest, LaterClosesThePromptAndLeavesTheRatingAlone) {
  ASSERT_TRUE(PromptAfterAWin());
  game::UIRateControll& prompt = *driver->RatePopup;
  Click(prompt.LaterButton->GetGameObject());
  EXPECT_FALSE(Shown(&prompt.GetGameObject()));
  EXPECT_TRUE(Shown(driver->WinUI));
  EXPECT_TRUE(appStore.Opened().empty());
  EXPECT_FALSE(store->HasKey("IsRate"));
}

}  // namespace

}  // namespace flowtest
