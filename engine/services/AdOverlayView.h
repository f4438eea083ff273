#pragma once

#include <functional>

#include "core/Component.h"

namespace engine {

class AdOverlay;
class Button;
class GameObject;
class HouseAdNetwork;
class HouseDisplayAds;
class Image;
class Text;

// Puts the house networks' full-screen advertisement on screen: shows `panel` (a full-screen
// image that catches touches, so nothing under the ad can be pressed) while either network has
// an overlay, keeps the countdown, progress and consent current, shows the close button once the
// ad may be closed, and closes the ad from it. A rewarded video closed before its end shows
// `earlyCloseNotice` (outside the panel) for `noticeSeconds` of real time. The scene builder
// creates the widgets and wires them here; any may be left unset. Widgets are refreshed every
// frame after the networks have advanced their clocks.
class AdOverlayView : public Component {
 public:
  HouseAdNetwork* mediation = nullptr;
  HouseDisplayAds* display = nullptr;

  GameObject* panel = nullptr;
  Text* countdown = nullptr;
  GameObject* countdownPanel = nullptr;  // behind the countdown; hidden when it has no text
  Text* consent = nullptr;               // in a corner of the panel
  GameObject* progressBar = nullptr;     // shown for ads with a countdown
  Image* progress = nullptr;             // filled as the video plays
  Button* closeButton = nullptr;
  GameObject* earlyCloseNotice = nullptr;
  float noticeSeconds = 2.5f;

  // Told when an advertisement comes on screen and when it has gone, so the game can play its
  // promotion (animation, sound) and duck its own music meanwhile.
  std::function<void(const AdOverlay&)> onShown;
  std::function<void()> onHidden;

  // The advertisement on screen, or nullptr.
  const AdOverlay* Current() const;
  void Close();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Refresh();

  const AdOverlay* shown_ = nullptr;
  double noticeUntil_ = -1.0;
};

}  // namespace engine
