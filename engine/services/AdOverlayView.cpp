#include "services/AdOverlayView.h"

#include "core/GameObject.h"
#include "services/AdOverlay.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseDisplayAds.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace engine {

const AdOverlay* AdOverlayView::Current() const {
  if (mediation != nullptr && mediation->Overlay() != nullptr) return mediation->Overlay();
  if (display != nullptr) return display->Overlay();
  return nullptr;
}

void AdOverlayView::Close() {
  if (mediation != nullptr && mediation->Overlay() != nullptr) {
    mediation->CloseOverlay();
  } else if (display != nullptr) {
    display->CloseOverlay();
  }
  Update();
}

void AdOverlayView::Start() {
  if (closeButton != nullptr) {
    // The button may outlive this view: it then closes nothing.
    closeButton->onClick.AddListener([this, alive = LifeToken()] {
      if (!alive.expired()) Close();
    });
  }
  Update();
}

void AdOverlayView::Update() {
  const AdOverlay* ad = Current();
  if (panel != nullptr && panel->ActiveSelf() != (ad != nullptr)) panel->SetActive(ad != nullptr);
  if (ad == nullptr) return;
  if (countdown != nullptr) countdown->text = ad->CountdownText();
  if (consent != nullptr) consent->text = ad->ConsentText();
}

}  // namespace engine
