#pragma once

#include <functional>

#include "core/Component.h"

namespace engine {
class Button;
class GameObject;
class HouseAdNetwork;
}  // namespace engine

namespace game {

// Draws the two bottom banners while their networks have them on screen: the mediation
// network's standard banner (`standard`, a strip at the bottom edge) and the display network's
// collapsible banner (BannerAdManager's view, `collapsible`). A collapsible banner comes in
// expanded (`expanded`, a larger panel above its strip) each time it appears and folds down to
// the strip from `collapseButton`. The panel is laid out for the screen it comes in over; while
// `roomForExpanded` says that screen is not in front (an overlay would lie under the panel), it
// waits folded and comes back with the screen. Refreshed every frame; widgets are wired by the
// builder.
class AdBannerView : public engine::Component {
 public:
  engine::HouseAdNetwork* mediation = nullptr;

  engine::GameObject* standard = nullptr;
  engine::GameObject* collapsible = nullptr;
  engine::GameObject* expanded = nullptr;
  engine::Button* collapseButton = nullptr;
  // Unset: there is always room.
  std::function<bool()> roomForExpanded;

  bool StandardShown() const;
  bool CollapsibleShown() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool collapsibleWasShown_ = false;
  bool folded_ = false;  // by the player, until the banner next appears
};

}  // namespace game
