/*
 * Fills one row of the free song list and turns its buttons into a purchase, a trial or a match.
 * SetSongItem resets and fills the row; SetCustom then narrows its difficulties, while SetBroken
 * greys the row out. The arrows keep the chosen difficulty in itemDiff, which ChooseMatch copies
 * to the router with the song and mode before StartMatch opens the gameplay screen. Buying stores
 * the ownership, takes the coins and then has the free-mode screen update its list.
 */
#include "screens/UISongItemControll.h"

#include <algorithm>

#include "assets/AssetDatabase.h"
#include "audio/AudioManager.h"
#include "catalog/LoadListSong.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "panels/RewardedVideo.h"
#include "prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "screens/UIControll.h"
#include "screens/UIFreeModeControll.h"
#include "services/AdManager.h"
#include "services/RemoteConfigManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

void Sound(const char* name) {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio(name);
}

// Both callers run ChooseMatch first, because the gameplay screen opens here with whatever song,
// mode and difficulty the router holds.
void StartMatch() {
  if (UIControll::Ins != nullptr) UIControll::Ins->ActiveGamePlayUI();
  if (AudioManager::Ins != nullptr) {
    AudioManager::Ins->PlayAudio("confirm");
    AudioManager::Ins->MuteMusic();
  }
}

}  // namespace

// Without a preference store a song counts as not played, so a listed new song keeps its mark.
bool UISongItemControll::IsPlayed() const {
  return prefs != nullptr && prefs->GetInt(std::string(SONG_PLAYED_KEY) + songID, 0) != 0;
}

void UISongItemControll::SetIsPlayed(bool played) {
  if (prefs != nullptr) prefs->SetInt(std::string(SONG_PLAYED_KEY) + songID, played ? 1 : 0);
}

void UISongItemControll::SetSongItem(const std::string& id, const std::string& nameS,
                                     const std::string& nameR, int hscore,
                                     const std::string& opponent, int i, const std::string& status,
                                     int price, bool isMixC) {
  songID = id;
  // Rows are reused across refreshes, so a row that showed a custom or broken song is reset.
  ShowRow(true);
  Show(customTag, false);
  // Every difficulty is offered again until SetCustom narrows the set; the difficulty chosen
  // earlier on this row is kept.
  offered = {true, true, true};
  const bool isNew = std::find(listNewSong.begin(), listNewSong.end(), songID) != listNewSong.end();
  // IsPlayed builds its key from songID, so the new id has to be assigned before this test.
  Show(newTag, isNew && !IsPlayed());
  index = i;
  if (nameSong != nullptr) nameSong->text = nameS;
  if (nameRapper != nullptr) nameRapper->text = nameR;
  if (highScore != nullptr) highScore->text = std::to_string(hscore);
  // An empty path or no asset database clears the sprite, so a reused row does not keep the
  // portrait of the song it showed before.
  if (rapperImage != nullptr) {
    rapperImage->sprite =
        assets != nullptr && !opponent.empty() ? assets->LoadSprite(opponent) : nullptr;
    rapperImage->SetNativeSize();
  }
  priceSong = price;
  if (priceText != nullptr) priceText->text = std::to_string(price);
  if (priceOutText != nullptr) priceOutText->text = std::to_string(price);
  isMixchar = isMixC;
  // A known status also brings back the buttons that SetBroken hid on a reused row.
  if (status == "enough money") {
    ChangeStateItem(StateItem::EnoughtMoney);
  } else if (status == "not enough money") {
    ChangeStateItem(StateItem::NotEnoughtMoney);
  } else if (status == "bought") {
    ChangeStateItem(StateItem::Bought);
  }
}

void UISongItemControll::SetCustom(const std::array<bool, 3>& difficulties) {
  Show(customTag, true);
  offered = difficulties;
  if (std::none_of(offered.begin(), offered.end(), [](bool on) { return on; })) return;
  // Moves on only when the current choice has no chart: at NORMAL (1) with {true, false, true} the
  // row goes to HARD (2), with {true, false, false} it wraps to EASY (0).
  if (!offered[static_cast<std::size_t>(difficult)]) SetDifficulty(NextOffered(+1));
}

void UISongItemControll::SetBroken(const std::string& id, const std::string& reason) {
  songID = id;
  Show(newTag, false);
  Show(customTag, true);
  if (nameSong != nullptr) nameSong->text = id;
  if (nameRapper != nullptr) nameRapper->text = "";
  if (rapperImage != nullptr) rapperImage->sprite = nullptr;
  // Clicks act on the fields left from the row's earlier song, so hiding these buttons is what
  // keeps a broken row from starting or buying that one.
  for (engine::GameObject* button : {tryBtn, playBtn, outOfCointBtn, buyBtn, HightScore}) {
    Show(button, false);
  }
  ShowRow(false);
  if (reasonText != nullptr) reasonText->text = reason;
}

void UISongItemControll::ShowRow(bool playable) {
  if (frame != nullptr) frame->color = playable ? kPlayable : kGreyed;
  for (engine::Button* arrow : {btnL, btnR}) {
    if (arrow != nullptr) arrow->GetGameObject().SetActive(playable);
  }
  if (difText != nullptr) difText->GetGameObject().SetActive(playable);
  if (reasonText != nullptr) reasonText->GetGameObject().SetActive(!playable);
}

// The two unowned states both keep the try button and differ in the second one: buy when the coins
// suffice, the bare price when they do not. Bought swaps both for play and the best score.
void UISongItemControll::ChangeStateItem(StateItem state) {
  stateItem = state;
  Show(tryBtn, state != StateItem::Bought);
  Show(playBtn, state == StateItem::Bought);
  Show(outOfCointBtn, state == StateItem::NotEnoughtMoney);
  Show(buyBtn, state == StateItem::EnoughtMoney);
  Show(HightScore, state == StateItem::Bought);
}

void UISongItemControll::ButtonR() {
  SetDifficulty(NextOffered(+1));
  Sound("click");
}

void UISongItemControll::ButtonL() {
  SetDifficulty(NextOffered(-1));
  Sound("click");
}

int UISongItemControll::NextOffered(int direction) const {
  int next = difficult;
  // Adding 3 keeps the remainder from going negative: from 0 going left, (0 - 1 + 3) % 3 is 2.
  // Three steps come back to the start, so if the current difficulty is the sole one offered, or
  // none is, it is returned unchanged.
  for (int step = 0; step < 3; ++step) {
    next = (next + direction + 3) % 3;
    if (offered[static_cast<std::size_t>(next)]) break;
  }
  return next;
}

// The value must be 0 to 2, as it indexes difString. itemDiff is the copy that ChooseMatch reads,
// so both fields have to change together.
void UISongItemControll::SetDifficulty(int value) {
  difficult = value;
  itemDiff = difficult;
  if (difText != nullptr) difText->text = difString[static_cast<std::size_t>(difficult)];
}

bool UISongItemControll::Busy() const {
  return UIFreeModeControll::Ins != nullptr && UIFreeModeControll::Ins->isAnimRunning;
}

// Sets up a normal match first and replaces it only once the song is found in the mix list, so
// each early return after that leaves the router with a complete choice.
void UISongItemControll::ChooseMatch() const {
  UIControll* router = UIControll::Ins;
  if (router == nullptr) return;
  router->isStoryMode = false;
  router->freeDiff = itemDiff;
  router->currentSongIndex = index;
  router->CurGameMode = GameMode::Normal;
  if (!isMixchar) return;
  // A mixed-character match plays from the mix list at the mix difficulty: the song is looked
  // up there, so the match is this song and not whichever stands at this row's index.
  const LoadListSong* catalog = LoadListSong::Ins;
  // The conditional yields a temporary vector; binding it to a const reference keeps it alive
  // until the method returns, so the iterator below stays valid.
  const auto& ids = catalog != nullptr ? catalog->listSongMixModeName : std::vector<std::string>{};
  const auto it = std::find(ids.begin(), ids.end(), songID);
  if (it == ids.end()) {
    Log().Error("UISongItemControll: " + songID +
                " is a mixed-character song missing from the mix list; played as a normal match");
    return;
  }
  router->CurGameMode = GameMode::MixChar;
  // The position in the mix list replaces the row's index: a song on row 7 that stands third in
  // the mix list is played as index 2.
  router->currentSongIndex = static_cast<int>(it - ids.begin());
  router->MixDiff = itemDiff;
}

void UISongItemControll::PlayButton() {
  if (Busy()) return;
  Log().Info("Click playyyyyyyyyyyyyy: " + songID);
  // Only a full play clears the new mark; TryButton does not store this, so a trial leaves the
  // mark on.
  SetIsPlayed(true);
  ChooseMatch();
  if (AdManager::Instance != nullptr && RemoteConfigManager::Ins != nullptr &&
      RemoteConfigManager::Ins->isStartSongFullShow) {
    AdManager::Instance->ShowInterstitialAd("free_mode");
  }
  StartMatch();
}

void UISongItemControll::TryButton() {
  if (Busy()) return;
  // The match is chosen inside the callback, so it uses the index and difficulty the row has when
  // the reward arrives, and the row must still exist then.
  RewardedVideo::ShowOrNotice(
      [this](int) {
        ChooseMatch();
        StartMatch();
      },
      "tryfreeplay", Log());
}

// Relies on the row's state for affordability: ChangeStateItem shows the buy button only for
// EnoughtMoney.
void UISongItemControll::BuyButton() {
  if (Busy()) return;
  Show(tryBtn, false);
  Show(outOfCointBtn, false);
  Show(buyBtn, false);
  Show(playBtn, true);
  const LoadListSong* catalog = LoadListSong::Ins;
  // A negative index turns into a huge unsigned number, so the single comparison with the list's
  // size refuses both ends.
  const auto i = static_cast<std::size_t>(index);
  if (catalog == nullptr || i >= catalog->listSongUI.size() || !catalog->listSongUI[i]) {
    Log().Error("UISongItemControll: no song record at index " + std::to_string(index));
    return;
  }
  if (prefs != nullptr)
    prefs->SetString("statusSongOf" + catalog->listSongUI[i]->nameSong, "bought");
  if (DataManager::Ins != nullptr) {
    DataManager::Ins->SetCoin(DataManager::Ins->Coin() - priceSong);
  } else {
    Log().Error("UISongItemControll: no profile; the song is owned but no coins were taken");
  }
  // Comes last, after the status and the balance have been changed, so that the update can see
  // both.
  if (UIFreeModeControll::Ins != nullptr) UIFreeModeControll::Ins->UpdateListSong();
}

}  // namespace game
