/*
 * Polls both networks for an open overlay and mirrors it into the widgets. Start, Update and Close
 * go through Refresh, which compares the current ad with shown_ to decide when onHidden and
 * onShown fire. The mediation network's ad wins when both have one.
 */
#include "services/AdOverlayView.h"

#include <string>

#include "core/GameObject.h"
#include "core/Time.h"
#include "services/AdOverlay.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseDisplayAds.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace engine {

namespace {
void Show(GameObject* object, bool on) {
  // Refresh runs every frame, so SetActive is called only on a change of state; unset widgets are
  // skipped.
  if (object != nullptr && object->ActiveSelf() != on) object->SetActive(on);
}
}  // namespace

const AdOverlay* AdOverlayView::Current() const {
  if (mediation != nullptr && mediation->Overlay() != nullptr) return mediation->Overlay();
  if (display != nullptr) return display->Overlay();
  return nullptr;
}

void AdOverlayView::Close() {
  const AdOverlay* ad = Current();
  if (ad == nullptr) return;
  // Taken before the close, since HouseAdNetwork destroys its overlay inside CloseOverlay and ad
  // must not be read afterwards.
  const bool early = ad->GetKind() == AdOverlay::Kind::RewardedVideo && !ad->CountdownFinished();
  if (mediation != nullptr && mediation->Overlay() == ad) {
    mediation->CloseOverlay();
  } else if (display != nullptr) {
    display->CloseOverlay();
  }
  // A refused close leaves the same ad current, and then no notice is due.
  if (early && Current() != ad) noticeUntil_ = GetTime().realtimeExact + noticeSeconds;
  Refresh();
}

void AdOverlayView::Start() {
  if (closeButton != nullptr) {
    // The button may outlive this view: it then closes nothing.
    closeButton->onClick.AddListener([this, alive = LifeToken()] {
      if (!alive.expired()) Close();
    });
  }
  Refresh();
}

void AdOverlayView::Update() {
  Refresh();
}

void AdOverlayView::OnDestroy() {
  // Balances the earlier onShown when the view goes away while an ad is still up.
  if (shown_ != nullptr && onHidden) onHidden();
  shown_ = nullptr;
}

void AdOverlayView::Refresh() {
  const AdOverlay* ad = Current();
  Show(earlyCloseNotice, ad == nullptr && GetTime().realtimeExact < noticeUntil_);
  if (ad != shown_) {
    // One ad may follow another in the same frame: the first is reported gone first.
    const bool wasShown = shown_ != nullptr;
    // Recorded before the callbacks, so a Refresh re-entered from a handler does not report the
    // same change again.
    shown_ = ad;
    if (wasShown && onHidden) onHidden();
    // On screen before it is told, so what it starts under the panel is active.
    Show(panel, ad != nullptr);
    if (ad != nullptr && onShown) onShown(*ad);
  }
  Show(panel, ad != nullptr);
  if (ad == nullptr) return;
  const std::string counting = ad->CountdownText();
  if (countdown != nullptr) countdown->text = counting;
  Show(countdownPanel, !counting.empty());
  if (consent != nullptr) consent->text = ad->ConsentText();
  Show(progressBar, ad->HasCountdown());
  if (progress != nullptr) progress->SetFillAmount(ad->Progress());
  if (closeButton != nullptr) Show(&closeButton->GetGameObject(), ad->CanClose());
}

}  // namespace engine
