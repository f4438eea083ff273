/*
 * Holds the behaviour of a PvP result panel: ShowResult makes it visible and fills in names,
 * scores and characters, and the two buttons log an event, play a sound and leave through a
 * callback. The names come from the profile, while the scores and animation data are passed in by
 * the caller.
 */
#include "pvp/UIPvPResultControll.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/DataManager.h"
#include "rewards/SkinPreview.h"
#include "services/AnalyticsService.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

namespace {

void SetText(engine::Text* text, std::string value) {
  if (text != nullptr) text->text = std::move(value);
}

void Confirm() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("confirm");
}

}  // namespace

void UIPvPResultControll::Start() {
  if (homeButton != nullptr) homeButton->onClick.AddListener([this] { OnHomeButtonClick(); });
  if (nextButton != nullptr) nextButton->onClick.AddListener([this] { OnNextButtonClick(); });
}

void UIPvPResultControll::ShowResult(
    int playerScore, int enemyScore,
    const std::shared_ptr<engine::SkeletonDataAsset>& playerAnimData,
    const std::shared_ptr<engine::SkeletonDataAsset>& enemyAnimData) {
  GetGameObject().SetActive(true);
  if (DataManager* profile = DataManager::Ins) {
    SetText(userNameText, profile->UserName());
    // With no current bot the opponent's label keeps its old text.
    if (const BotData* bot = profile->CurBotData()) SetText(enemyNameText, bot->Name);
  } else {
    Log().Error("PvP result: no profile; the names stay as they were");
  }
  SetText(userScoreText, "Score: " + std::to_string(playerScore));
  SetText(enemyScoreText, "Score: " + std::to_string(enemyScore));
  // This is only a warning: names and scores are already set, and both previews below are still
  // called, each with its own data.
  if (playerAnimData == nullptr || enemyAnimData == nullptr) {
    Log().Warning("PvP result: a character's animation data is missing; its preview stays");
  }
  if (playerAnim != nullptr) SkinPreview::Show(*playerAnim, playerAnimData, "default", "idle");
  if (enemyAnim != nullptr) SkinPreview::Show(*enemyAnim, enemyAnimData, "default", "idle");
}

void UIPvPResultControll::LogEvent(const std::string& name) const {
  Log().Info(name);
  // The event is written to the log even when no analytics service is set.
  if (analytics != nullptr) analytics->LogEvent(name);
}

void UIPvPResultControll::OnHomeButtonClick() {
  LogEvent("btn_home_pvp");
  Confirm();
  if (activeHomeUI) {
    activeHomeUI(true);
  } else {
    Log().Error("PvP result: no home screen is wired");
  }
}

void UIPvPResultControll::OnNextButtonClick() {
  LogEvent("btn_next_pvp");
  Confirm();
  if (activePvPUI) {
    activePvPUI();
  } else {
    Log().Error("PvP result: no PvP screen is wired");
  }
  // The menu music starts after the screen call, whether or not that route is set; the Home
  // handler leaves the music alone.
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayBGM("menu");
}

}  // namespace game
