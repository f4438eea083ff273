/*
 * Fills the PvP record overlay from the profile whenever the panel is enabled, so counts changed
 * by a match appear at the next opening. Closing only deactivates the object, which is what lets
 * the next activation refresh it.
 */
#include "pvp/UIRecordPvPControll.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/DataManager.h"
#include "rewards/SkinPreview.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

namespace {
void SetText(engine::Text* text, std::string value) {
  if (text != nullptr) text->text = std::move(value);
}
}  // namespace

void UIRecordPvPControll::Start() {
  if (closeButton != nullptr) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
}

void UIRecordPvPControll::OnEnable() {
  DataManager* profile = DataManager::Ins;
  if (profile == nullptr) {
    Log().Error("UIRecordPvPControll: no profile; the record stays as it was");
    return;
  }
  SetText(userNameText, profile->UserName());
  SetText(totalNumText, std::to_string(profile->NumPlayPvP()));
  SetText(winNumText, std::to_string(profile->NumWinPvP()));
  SetText(loseNumText, std::to_string(profile->NumLosePvP()));
  const AnimSkinData* skin = profile->GetCurrentBoySkinData();
  // An empty `skinAnim` has to be caught here, since calling an empty std::function throws. A
  // loader that returns null needs no check: the preview is then cleared.
  if (skin != nullptr && skinAnim && demoAnim != nullptr) {
    SkinPreview::Show(*demoAnim, skinAnim(*skin), skin->SkinName, "idle");
  }
}

void UIRecordPvPControll::OnCloseButtonClick() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
  GetGameObject().SetActive(false);
}

}  // namespace game
