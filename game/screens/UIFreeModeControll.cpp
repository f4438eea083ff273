/*
 * Fills the free-play list while the screen fades in from black, and leads back to the home
 * screen. Catalog songs take the first rows and the player's own songs the rows after them, drawn
 * by items from a pool that grows but does not shrink. Ownership and best scores come from the
 * preference store under keys built from the song's name, the coins from the profile. Both fades
 * share isAnimRunning: it is raised when one starts and lowered when the fade-in ends.
 */
#include "screens/UIFreeModeControll.h"

#include "audio/AudioManager.h"
#include "catalog/LoadListSong.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "screens/ScreenFade.h"
#include "screens/UIControll.h"
#include "screens/UISongItemControll.h"
#include "ui/ScrollView.h"

namespace game {

void UIFreeModeControll::OnEnable() {
  isAnimRunning = true;
  ScreenFade::FromBlack(blackPanel, kFadeSeconds, [this] { isAnimRunning = false; });
  UpdateListSong();
}

void UIFreeModeControll::UpdateListSong() {
  if (LoadListSong::Ins == nullptr) {
    Log().Error("UIFreeModeControll: no song catalog");
    return;
  }
  // The copy is taken before the parent and the builder are checked, so listSong is current even
  // when no row can be drawn.
  listSong = LoadListSong::Ins->listSongUI;
  const auto& ids = LoadListSong::Ins->listSongName;
  if (songListParent == nullptr || !songItemPrefabs) {
    Log().Error("UIFreeModeControll: no song list to fill");
    return;
  }
  const int coins = profile != nullptr ? profile->Coin() : 0;
  for (std::size_t i = 0; i < listSong.size(); ++i) {
    // Rows are pooled by position: a new one is built when the pool is shorter than i + 1, and a
    // later refresh refills the same objects.
    while (items_.size() <= i) {
      items_.push_back(&songItemPrefabs(*songListParent, static_cast<int>(items_.size())));
    }
    // A song whose record is missing (the catalog has logged it) keeps its row empty and hidden.
    items_[i]->GetGameObject().SetActive(listSong[i].has_value());
    if (!listSong[i]) continue;
    const InUISongData& s = *listSong[i];
    std::string status = "not enough money";
    if (prefs != nullptr && prefs->GetString("statusSongOf" + s.nameSong, "") == "bought") {
      status = "bought";
    } else if (s.priceSong < coins) {
      status = "enough money";
    }
    const int best = prefs != nullptr ? prefs->GetInt("highscoreOf" + s.nameSong, 0) : 0;
    items_[i]->SetSongItem(i < ids.size() ? ids[i] : std::string(), s.nameSong, s.nameRapper, best,
                           s.portraitOpponentImage, static_cast<int>(i), status, s.priceSong,
                           s.isMixchar);
  }
  // The player's own songs follow, owned from the start; a broken folder stays listed, greyed.
  const auto& custom = LoadListSong::Ins->listCustomSong;
  for (std::size_t k = 0; k < custom.size(); ++k) {
    // Own songs are numbered on from the catalog: after 30 catalog entries the first one gets row
    // 30. Entries without a record count too, so their hidden rows keep their numbers.
    const std::size_t i = listSong.size() + k;
    while (items_.size() <= i) {
      items_.push_back(&songItemPrefabs(*songListParent, static_cast<int>(items_.size())));
    }
    UISongItemControll& item = *items_[i];
    item.GetGameObject().SetActive(true);
    const CustomSong& song = custom[k];
    const auto record = LoadListSong::Ins->CustomMenuRecord(song);
    if (!record) {
      item.SetBroken(song.id,
                     song.problems.empty() ? "cannot be played" : song.problems.front().Text());
      continue;
    }
    const int best = prefs != nullptr ? prefs->GetInt("highscoreOf" + record->nameSong, 0) : 0;
    item.SetSongItem(song.id, song.title, song.singer, best, record->portraitOpponentImage,
                     static_cast<int>(i), "bought", 0, false);
    item.SetCustom({song.Offers(0), song.Offers(1), song.Offers(2)});
  }
  // A refresh with fewer songs leaves rows over: with 32 rows and 30 songs, rows 30 and 31 are
  // hidden.
  for (std::size_t i = listSong.size() + custom.size(); i < items_.size(); ++i) {
    items_[i]->GetGameObject().SetActive(false);
  }
  if (scrollView != nullptr) {
    scrollView->contentHeight = rowHeight * static_cast<float>(listSong.size() + custom.size());
    scrollView->SetOffset(scrollView->Offset());
  }
}

void UIFreeModeControll::Back() {
  if (isAnimRunning) return;
  // The flag stays up after this fade, so a second tap cannot start another way home; the fade-in
  // of the next showing clears it.
  isAnimRunning = true;
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
  ScreenFade::ToBlack(blackPanel, kFadeSeconds, [this] {
    if (blackPanel != nullptr) blackPanel->SetActive(false);
    if (UIControll::Ins != nullptr) UIControll::Ins->ActiveHomeUI(true);
  });
}

}  // namespace game
