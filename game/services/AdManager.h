#pragma once

#include <functional>
#include <string>

#include "core/Component.h"

namespace game {

class IMediationManager;

// The one facade every screen shows advertisements through. It only reports whether a show was
// started and, for rewarded videos, calls the caller back when the reward is earned; capping and
// pacing are the callers' business. The first facade to wake becomes `Instance` and is kept
// across scene loads; a later one destroys its own object. Nothing may be shown before Init
// (called by the start-up screen after consent): until then every operation logs an error and
// reports that nothing was shown.
class AdManager : public engine::Component {
 public:
  static inline AdManager* Instance = nullptr;

  IMediationManager* mediation = nullptr;

  // Callback slots, replaced by every successful ShowRewardedAd, so they speak to whoever
  // started the latest rewarded show. The back end calls onGetReward (with 1, once per reward
  // the network reports; never cleared) and onClosed once when a rewarded video has left the
  // screen, watched or not, or could not be shown after all (cleared as it is called).
  std::function<void()> onLoaded;
  std::function<void(const std::string&)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void()> onClosed;
  std::function<void()> onAdClicked;
  std::function<void(int)> onGetReward;

  // Binds the IMediationManager of the first child and starts it.
  void Init();

  // Shows the ready interstitial, or asks for one to load and returns false.
  bool ShowInterstitialAd(const std::string& placement);
  // False at once, never calling `onRewarded`, when no video is ready: the caller then shows the
  // no-ads notice. `onClosed` runs when the video has gone, after the reward if one was earned.
  bool ShowRewardedAd(std::function<void(int)> onRewarded, const std::string& placement,
                      std::function<void()> onClosed = {});
  // `id` is an AdsType: 1 and 2 show (true); 0 shows nothing and is true; others are false.
  bool ShowAd(const std::string& placement, int id);
  bool ShowAd(const std::string& placement, int id, std::function<void()> onOpened,
              std::function<void()> onClosedAd, std::function<void()> onClicked,
              std::function<void(int)> onReward);
  void RegisterInterstitialListener(std::function<void()> onOpened,
                                    std::function<void()> onClosedAd,
                                    std::function<void()> onClicked,
                                    std::function<void(int)> onReward);
  // `bannerId` is ignored (callers pass 1). A failure inside the back end is logged and is false.
  bool ShowBanner(int bannerId);
  bool HideBanner(int bannerId);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Bound(const char* operation);
};

}  // namespace game
