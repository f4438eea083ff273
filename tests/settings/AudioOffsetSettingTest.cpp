// The audio offset on the settings panel as the builder lays it out: the - / + buttons step it
// within its range, and the calibration proposes the median lateness of the player's taps on its
// clicks, which Accept stores.
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "audio/AudioSource.h"
#include "prefs/PreferenceStore.h"
#include "profile/AudioOffset.h"
#include "profile/Constants.h"
#include "scenes/SettingsPanelBuilder.h"
#include "settings/OffsetCalibration.h"
#include "settings/UICalibrationControll.h"
#include "settings/UISettingControll.h"
#include "ui/Button.h"
#include "ui/Text.h"

using game::OffsetCalibration;

namespace {

// Drives the built panel through its real buttons and reads results from the store and the shown
// texts, so the wiring done by the builder is tested along with the logic.
class AudioOffsetSettingTest : public SettingsFixture {
 protected:
  AudioOffsetSettingTest() {
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    panel = &game::SettingsPanelBuilder::Build(canvas, store, nullptr);
    calibration = panel->calibrationPanel->GetComponent<game::UICalibrationControll>();
  }

  // Activates the panel and runs one frame, so the checks that follow see it after it has been
  // updated once.
  void Open() {
    panel->GetGameObject().SetActive(true);
    engine.StepFrames(1);
  }
  // A button of the panel, or of the calibration over it.
  void Click(const std::string& name) const {
    // The panel's own tree is searched first, and the calibration's only if the name is not found
    // there. The ASSERTs leave just this helper, not the calling test, which goes on with its
    // failure recorded.
    engine::GameObject* object = panel->GetGameObject().Find(name);
    if (object == nullptr) object = panel->calibrationPanel->Find(name);
    ASSERT_NE(object, nullptr) << name;
    // Invoke would fire the handler of a hidden button too, so visibility is checked first to keep
    // the test to what a player could press.
    ASSERT_TRUE(object->ActiveInHierarchy()) << name << " is not shown";
    object->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // The fallback of -999 lies outside the range of -300 to 300, so it can only mean that nothing
  // has been stored.
  int Stored() const { return store->GetInt(game::Constants::AUDIO_OFFSET_MS, -999); }
  const std::string& Shown() const { return panel->offsetText->text; }

  // Steps the game until the clicks are heard `seconds` into their track.
  void HearClicksAt(double seconds) {
    const std::optional<double> heard = calibration->clickSource->HeardTime();
    ASSERT_TRUE(heard.has_value()) << "the clicks are not playing";
    // Steps by the difference to the time heard now, so small errors do not add up from tap to
    // tap. A target already passed is left alone, since time cannot go back.
    if (seconds > *heard) engine.Step(static_cast<float>(seconds - *heard));
  }

  game::UISettingControll* panel = nullptr;
  game::UICalibrationControll* calibration = nullptr;
};

TEST_F(AudioOffsetSettingTest, MinusAndPlusStepTheOffsetWithinItsRange) {
  Open();
  EXPECT_EQ(Shown(), "0 ms");
  // Each press adds 10 ms, so three give 30.
  for (int i = 0; i < 3; ++i) Click("offsetUpButton");
  EXPECT_EQ(Stored(), 30);
  EXPECT_EQ(Shown(), "+30 ms");
  Click("offsetDownButton");
  EXPECT_EQ(Shown(), "+20 ms");

  struct Case {
    int stored;
    const char* button;
    int after;
  };
  // The stored value is brought into range before the step as well as after it: 900 becomes 300
  // and then 290, whereas clamping only the result, 890, would give 300. At the other end -295 -
  // 10 = -305 stops at -300.
  for (const Case c : {Case{290, "offsetUpButton", 300}, Case{300, "offsetUpButton", 300},
                       Case{-295, "offsetDownButton", -300}, Case{900, "offsetDownButton", 290}}) {
    store->SetInt(game::Constants::AUDIO_OFFSET_MS, c.stored);
    Click(c.button);
    EXPECT_EQ(Stored(), c.after) << c.stored << " then " << c.button;
  }
  // This write goes past the panel, so the panel is hidden and opened again to make it read the
  // store.
  store->SetInt(game::Constants::AUDIO_OFFSET_MS, -4000);
  panel->GetGameObject().SetActive(false);
  Open();
  EXPECT_EQ(Shown(), "-300 ms") << "a stored value outside the range shows as its nearest end";
}

TEST_F(AudioOffsetSettingTest, CalibrationProposesTheMedianLatenessOfTheTapsAndAcceptKeepsIt) {
  Open();
  Click("calibrateButton");
  ASSERT_TRUE(panel->calibrationPanel->ActiveInHierarchy());
  ASSERT_TRUE(calibration->clickSource->IsPlaying());
  // A tap in the count-in does not count; one wild tap does not move the median.
  HearClicksAt(OffsetCalibration::BeatTime(1) + 0.3);
  Click("tapButton");
  // Sorted, the sixth and seventh of these twelve are both 0.08, so the median is 80 ms. The mean
  // would be about 94 ms, pulled up by the 0.25.
  const std::vector<double> late{0.07, 0.09, 0.08, 0.10, 0.06, 0.08,
                                 0.25, 0.08, 0.09, 0.07, 0.08, 0.08};
  ASSERT_EQ(late.size(), static_cast<std::size_t>(OffsetCalibration::kTaps));
  for (std::size_t k = 0; k < late.size(); ++k) {
    // Checked before every tap, so the proposal is shown to appear with the twelfth and no
    // earlier.
    EXPECT_FALSE(calibration->HasProposal());
    // Counted beats start after the count-in, so tap k belongs to beat kCountIn + k.
    HearClicksAt(OffsetCalibration::BeatTime(OffsetCalibration::kCountIn + static_cast<int>(k)) +
                 late[k]);
    Click("tapButton");
  }
  ASSERT_TRUE(calibration->HasProposal());
  EXPECT_EQ(calibration->ProposedMs(), 80);
  EXPECT_EQ(calibration->resultText->text, "Proposed offset: +80 ms");
  EXPECT_EQ(Stored(), -999) << "nothing is stored before Accept";
  Click("acceptButton");
  EXPECT_EQ(Stored(), 80);
  EXPECT_EQ(Shown(), "+80 ms");
  EXPECT_FALSE(panel->calibrationPanel->ActiveSelf());
  EXPECT_FALSE(calibration->clickSource->IsPlaying());
}

TEST_F(AudioOffsetSettingTest, ClicksWithoutTapsOfferAnotherTryAndCloseKeepsTheOffset) {
  store->SetInt(game::Constants::AUDIO_OFFSET_MS, 40);
  Open();
  Click("calibrateButton");
  // Runs half a second beyond the end of the last beat without a tap, so the calibration has to
  // finish by itself.
  Run(static_cast<float>(OffsetCalibration::BeatTime(OffsetCalibration::kBeats)) + 0.5f);
  EXPECT_FALSE(calibration->HasProposal());
  EXPECT_EQ(calibration->statusText->text, "Some clicks had no tap. Try again?");
  Click("retryButton");
  EXPECT_TRUE(calibration->clickSource->IsPlaying());
  Click("calibrationCloseButton");
  EXPECT_FALSE(panel->calibrationPanel->ActiveSelf());
  EXPECT_EQ(Stored(), 40);
  // The click track, seconds of samples, is held only while the calibration shows.
  EXPECT_EQ(calibration->clickSource->Clip(), nullptr);
  // The clip was let go on closing, so this second opening has to build or fetch it again before
  // it can play.
  Click("calibrateButton");
  ASSERT_NE(calibration->clickSource->Clip(), nullptr);
  EXPECT_TRUE(calibration->clickSource->IsPlaying());
}

TEST(OffsetCalibrationTest, TapsBelongToTheNearestBeatAfterTheCountIn) {
  struct Case {
    double heard;
    std::optional<int> beat;
  };
  // Beat 3 is still count-in, so a tap near it has no beat. From beat 4 on a tap may be early
  // (-0.25) or late (+0.29) and still belongs to it. Beat 15 is the last, so a tap at the time of
  // beat 16 belongs to none.
  for (const Case c : {Case{OffsetCalibration::BeatTime(3) + 0.05, std::nullopt},
                       Case{OffsetCalibration::BeatTime(4) - 0.25, 4},
                       Case{OffsetCalibration::BeatTime(4) + 0.29, 4},
                       Case{OffsetCalibration::BeatTime(15) + 0.1, 15},
                       Case{OffsetCalibration::BeatTime(16), std::nullopt}}) {
    EXPECT_EQ(OffsetCalibration::TappedBeat(c.heard), c.beat) << c.heard;
  }
  // The middle pair 0.01 and 0.03 averages to 0.02 s, which is 20 ms.
  EXPECT_EQ(OffsetCalibration::ProposedOffsetMs({0.01, 0.03}), 20) << "an even count averages";
  // The median, 0.6 s, would be 600 ms, so the proposal is held to the same upper limit as the
  // buttons.
  EXPECT_EQ(OffsetCalibration::ProposedOffsetMs({0.5, 0.6, 0.7}), game::AudioOffset::kMax);
  EXPECT_EQ(OffsetCalibration::ProposedOffsetMs({}), 0);
}

}  // namespace
