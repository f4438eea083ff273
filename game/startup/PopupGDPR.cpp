/*
 * Turns a tap on either consent button into one shared path: the answer goes to the store and the
 * mediation network, the popup hides, and the loading screen is told to start. SetUp must have run
 * first, or taps on the buttons reach nothing.
 */
#include "startup/PopupGDPR.h"

#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "services/HouseAdNetwork.h"
#include "startup/UIFakeLoadingControll.h"
#include "ui/Button.h"

namespace game {

void PopupGDPR::SetUp() {
  if (hooked_) return;
  hooked_ = true;
  if (btnAgree != nullptr) btnAgree->onClick.AddListener([this] { OnClickAgree(); });
  if (btnNoAgree != nullptr) btnNoAgree->onClick.AddListener([this] { OnClikNoAgree(); });
}

void PopupGDPR::OnClickAgree() {
  Answer(kAgreed, true);
}

void PopupGDPR::OnClikNoAgree() {
  Answer(kRefused, false);
}

void PopupGDPR::Answer(int value, bool consent) {
  if (prefs != nullptr) {
    prefs->SetInt(kAgreeKey, value);
  } else {
    Log().Error("PopupGDPR: no preference store; the answer is not kept");
  }
  // Consent is passed on before Init below, which is what starts the advertising services.
  if (mediation != nullptr) mediation->SetConsent(consent);
  GetGameObject().SetActive(false);
  if (LoadingManager != nullptr) {
    LoadingManager->Init();
  } else {
    Log().Error("PopupGDPR: no loading screen to continue with");
  }
}

}  // namespace game
