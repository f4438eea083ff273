/*
 * Drives the PvP lobby and its staged search as a chain of timed steps. OnBattleButtonClick draws
 * a song and schedules OnMatchFound, which schedules ShowEndMatchingGroup, which in turn schedules
 * WaitGoToGame to open the match. The steps share the single handle pending_, so stopping that one
 * sequence cancels the chain at whatever point it has reached. Screens, the skin loader and the
 * match choice come in as callbacks, and one that is not set is logged as an error when it is
 * needed.
 */
#include "pvp/UIPvPModeControll.h"

#include "audio/AudioManager.h"
#include "catalog/LoadListSong.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/CountUpTimerControll.h"
#include "profile/DataManager.h"
#include "pvp/HorizontalSpinControll.h"
#include "rewards/SkinPreview.h"
#include "services/AnalyticsService.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace game {

namespace {

// This helper and the two below accept null, so a widget left unset is skipped.
void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

void SetText(engine::Text* text, std::string value) {
  if (text != nullptr) text->text = std::move(value);
}

void Hook(engine::Button* button, std::function<void()> onClick) {
  if (button != nullptr) button->onClick.AddListener(std::move(onClick));
}

// Calling an empty std::function would throw, so a route that is not set is logged by name
// instead.
void Call(const std::function<void()>& route, const char* name, engine::Logger& log) {
  if (route) {
    route();
  } else {
    log.Error(std::string("UIPvPModeControll: ") + name + " is not wired");
  }
}

}  // namespace

void UIPvPModeControll::Start() {
  Hook(backButton, [this] { OnBackButtonClick(); });
  Hook(recordButton, [this] { OnRecordButtonClick(); });
  Hook(skinButton, [this] { OnSkinShopButtonClick(); });
  Hook(editButton, [this] { OnEditButtonClick(); });
  Hook(battleButton, [this] { OnBattleButtonClick(); });
  Hook(cancelButton, [this] { OnCancelButtonClick(); });
  if (userNameBox != nullptr) {
    userNameBox->onEndEdit.AddListener([this](const std::string& name) { OnEndEditName(name); });
  }
  DataManager* profile = DataManager::Ins;
  if (profile == nullptr) {
    Log().Error("UIPvPModeControll: no profile; the lobby shows no character");
    return;
  }
  // The current skin is shown directly, since the listener added next only hears of later changes.
  ShowSkin(startUserDemo, profile->GetCurrentBoySkinData());
  skinListener_ = profile->OnBoySkinChange.AddListener(
      [this](const AnimSkinData& data) { OnBoySkinChange(data); });
  // Start can return before registering, and skinListener_ is 0 until then; this flag tells
  // OnDestroy whether there is a listener to remove.
  listening_ = true;
}

void UIPvPModeControll::OnDestroy() {
  // The listener captures this component, so it must not stay registered on the profile after the
  // component is gone.
  if (listening_ && DataManager::Ins != nullptr) {
    DataManager::Ins->OnBoySkinChange.RemoveListener(skinListener_);
  }
}

void UIPvPModeControll::OnEnable() {
  if (userNameBox != nullptr && DataManager::Ins != nullptr) {
    userNameBox->SetText(DataManager::Ins->UserName());
  }
  ShowGroups(true, false, false);
}

void UIPvPModeControll::ShowGroups(bool start, bool matching, bool endMatching) {
  Show(startGroup, start);
  Show(matchingGroup, matching);
  Show(endMatchingGroup, endMatching);
}

// Without data or a skin loader the preview keeps what it shows. The player's and the opponent's
// previews both go through here.
void UIPvPModeControll::ShowSkin(engine::SkeletonAnimation* preview, const AnimSkinData* data) {
  if (data == nullptr) {
    Log().Warning("UIPvPModeControll: no boy skin to show");
    return;
  }
  if (!skinAnim) {
    Log().Error("UIPvPModeControll: skins cannot be loaded; the preview stays");
    return;
  }
  if (preview != nullptr) SkinPreview::Show(*preview, skinAnim(*data), data->SkinName, "idle");
}

void UIPvPModeControll::Click() const {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}

void UIPvPModeControll::LogEvent(const std::string& name) const {
  Log().Info(name);
  if (analytics != nullptr) analytics->LogEvent(name);
}

void UIPvPModeControll::OnBackButtonClick() {
  Click();
  // This route takes an argument, so it cannot go through Call and makes the same check itself.
  if (activeHomeUI) {
    activeHomeUI(true);
  } else {
    Log().Error("UIPvPModeControll: the home screen is not wired");
  }
}

void UIPvPModeControll::OnRecordButtonClick() {
  Click();
  Call(activePvPRecordUI, "the record panel", Log());
}

void UIPvPModeControll::OnSkinShopButtonClick() {
  Click();
  Call(activeSkinShopUI, "the skin shop", Log());
}

void UIPvPModeControll::OnEditButtonClick() {
  if (userNameBox != nullptr) userNameBox->ActivateInputField();
}

void UIPvPModeControll::OnEndEditName(const std::string& name) {
  // Stored as typed; an empty name is replaced by a new one when it is next read.
  if (DataManager::Ins != nullptr) DataManager::Ins->SetUserName(name);
}

void UIPvPModeControll::OnBoySkinChange(const AnimSkinData& data) {
  ShowSkin(startUserDemo, &data);
}

void UIPvPModeControll::OnBattleButtonClick() {
  // One search at a time: Battle only counts from the idle lobby.
  if (startGroup != nullptr && !startGroup->ActiveInHierarchy()) return;
  Click();
  LogEvent("btn_battle_pvp");
  ShowGroups(false, true, false);
  // OnMatchFound turns the effect on and hides Cancel, so both are put back for the new search.
  Show(matchFoundEffect, false);
  if (cancelButton != nullptr) cancelButton->GetGameObject().SetActive(true);
  if (countUpTimer != nullptr) countUpTimer->StartCount();
  selectedSongId = spinControll != nullptr ? spinControll->Setup() : -1;
  // Nothing is scheduled in this case: the search group stays up with no step pending, and Cancel
  // leads back to the lobby.
  if (selectedSongId < 0) {
    Log().Error("UIPvPModeControll: no song can be offered; the search finds no one");
    return;
  }
  Schedule(GetEngine().Rng().Range(kMinSearchSeconds, kMaxSearchSeconds),
           &UIPvPModeControll::OnMatchFound);
}

void UIPvPModeControll::OnCancelButtonClick() {
  Click();
  LogEvent("btn_cancel_pvp");
  // Whichever step is waiting is withdrawn here; resetting the handle makes PendingStep report 0
  // again.
  if (pending_ != 0) StopSequence(pending_);
  pending_ = 0;
  ShowGroups(true, false, false);
}

void UIPvPModeControll::OnMatchFound() {
  Show(matchFoundEffect, true);
  // From here on the match is settled: Cancel disappears and the drawn song is handed to
  // chooseSong before the announcement.
  if (cancelButton != nullptr) cancelButton->GetGameObject().SetActive(false);
  if (countUpTimer != nullptr) countUpTimer->StopCount();
  if (chooseSong) {
    chooseSong(selectedSongId);
  } else {
    Log().Error("UIPvPModeControll: the match choice is not wired");
  }
  SetMatchedData();
  // These 3 s and the 4 s of ShowEndMatchingGroup follow a search of 3 to 6 s, so the match opens
  // about 10 to 13 s after Battle.
  Schedule(kFoundSeconds, &UIPvPModeControll::ShowEndMatchingGroup);
}

void UIPvPModeControll::SetMatchedData() {
  DataManager* profile = DataManager::Ins;
  if (profile == nullptr) {
    Log().Error("UIPvPModeControll: no profile; the opponent is not drawn");
    return;
  }
  // The bot is drawn before CurBotData is read below, so the name shown belongs to this match's
  // opponent.
  profile->SetRandomBotData();
  ShowSkin(userDemo, profile->GetCurrentBoySkinData());
  SetText(userNameText, profile->UserName());
  ShowSkin(enemyDemo, profile->GetRandomBoySkinData(true));
  if (const BotData* bot = profile->CurBotData()) {
    SetText(enemyNameText, bot->Name);
  } else {
    Log().Error("UIPvPModeControll: the bot list is empty");
  }
  const LoadListSong* catalog = LoadListSong::Ins;
  // An index out of range or an empty catalog entry leaves the song label with its old text.
  if (catalog != nullptr && selectedSongId >= 0 &&
      selectedSongId < static_cast<int>(catalog->listSongUI.size()) &&
      catalog->listSongUI[static_cast<std::size_t>(selectedSongId)]) {
    SetText(songNameText, catalog->listSongUI[static_cast<std::size_t>(selectedSongId)]->nameSong);
  }
  SetText(songDiffLevelText, "NORMAL");
}

void UIPvPModeControll::ShowEndMatchingGroup() {
  Click();
  ShowGroups(false, false, true);
  Schedule(kAnnouncedSeconds, &UIPvPModeControll::WaitGoToGame);
}

void UIPvPModeControll::WaitGoToGame() {
  pending_ = 0;
  if (AudioManager::Ins != nullptr) AudioManager::Ins->MuteMusic();
  // The mode and the play count are set before the match screen opens, so both are in place when
  // it starts.
  Call(setPvPMode, "the game mode", Log());
  if (DataManager::Ins != nullptr)
    DataManager::Ins->SetNumPlayPvP(DataManager::Ins->NumPlayPvP() + 1);
  Call(activeGamePlayUI, "the match screen", Log());
}

void UIPvPModeControll::Schedule(float seconds, void (UIPvPModeControll::*step)()) {
  // A new step replaces one that is still waiting, so at most one is pending.
  if (pending_ != 0) StopSequence(pending_);
  pending_ = StartSequence(After(seconds, step));
}

engine::Sequence UIPvPModeControll::After(float seconds, void (UIPvPModeControll::*step)()) {
  co_await engine::WaitRealtime{seconds};
  // The handle is cleared before the step runs because the step may schedule the next one.
  // Otherwise Schedule would stop the very sequence that is still executing, and clearing it
  // afterwards would wipe the new step's handle, leaving Cancel nothing to stop.
  pending_ = 0;
  (this->*step)();
}

}  // namespace game
