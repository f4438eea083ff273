#include "services/NoAds.h"

#include "core/GameObject.h"

namespace game {

void NoAds::Start() {
  if (hookCloseButton) hookCloseButton([this] { OnClickClose(); });
}

void NoAds::OnClickClose() {
  GetGameObject().SetActive(false);
}

}  // namespace game
