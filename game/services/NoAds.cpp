#include "services/NoAds.h"

#include "core/GameObject.h"
#include "ui/Button.h"

namespace game {

void NoAds::Start() {
  if (closeButton == nullptr) return;
  // The button may outlive this component: it then does nothing.
  closeButton->onClick.AddListener([this, alive = LifeToken()] {
    if (!alive.expired()) OnClickClose();
  });
}

void NoAds::OnClickClose() {
  GetGameObject().SetActive(false);
}

}  // namespace game
