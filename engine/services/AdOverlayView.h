#pragma once

#include "core/Component.h"

namespace engine {

class AdOverlay;
class Button;
class GameObject;
class HouseAdNetwork;
class HouseDisplayAds;
class Text;

// Puts the house networks' full-screen advertisement on screen: shows `panel` (a full-screen
// image that catches touches, so nothing under the ad can be pressed) while either network has
// an overlay, keeps the countdown and consent texts current, and closes the ad from the close
// button. The scene builder creates the widgets and wires them here; any may be left unset.
// Texts are refreshed every frame after the networks have advanced their countdowns.
class AdOverlayView : public Component {
 public:
  HouseAdNetwork* mediation = nullptr;
  HouseDisplayAds* display = nullptr;

  GameObject* panel = nullptr;
  Text* countdown = nullptr;
  Text* consent = nullptr;  // in a corner of the panel
  Button* closeButton = nullptr;

  // The advertisement on screen, or nullptr.
  const AdOverlay* Current() const;
  void Close();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace engine
