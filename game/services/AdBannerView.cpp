/*
 * Each frame, switches the banner widgets on or off to match what the ad networks report, and
 * remembers whether the player has folded the collapsible one.
 */
#include "services/AdBannerView.h"

#include "core/GameObject.h"
#include "services/BannerAdManager.h"
#include "services/BannerView.h"
#include "services/HouseAdNetwork.h"
#include "ui/Button.h"

namespace game {

namespace {
void Show(engine::GameObject* object, bool on) {
  // Called every frame, so SetActive runs only on a real change.
  if (object != nullptr && object->ActiveSelf() != on) object->SetActive(on);
}
}  // namespace

bool AdBannerView::StandardShown() const {
  return mediation != nullptr && mediation->IsBannerOnScreen();
}

bool AdBannerView::CollapsibleShown() const {
  const BannerAdManager* holder = BannerAdManager::Instance;
  return holder != nullptr && holder->ad != nullptr && holder->ad->OnScreen();
}

void AdBannerView::Start() {
  if (collapseButton != nullptr) {
    collapseButton->onClick.AddListener([this, alive = LifeToken()] {
      // Checked before `this` is touched, since the listener may outlast the component.
      if (alive.expired()) return;
      folded_ = true;
      Show(expanded, false);
    });
  }
  Update();
}

void AdBannerView::Update() {
  Show(standard, StandardShown());
  const bool collapsibleShown = CollapsibleShown();
  // Only the change from hidden to shown unfolds the panel; otherwise the player's fold would last
  // one frame.
  if (collapsibleShown && !collapsibleWasShown_) folded_ = false;
  collapsibleWasShown_ = collapsibleShown;
  Show(collapsible, collapsibleShown);
  Show(expanded, !folded_ && (!roomForExpanded || roomForExpanded()));
}

}  // namespace game
