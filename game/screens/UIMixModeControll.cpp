/*
 * Lists the mixed-character songs under a black cover that clears, and covers the screen again on
 * the way home. UpdateListSong rebuilds listSong from the catalog and reuses the children of
 * SongListParent as rows, asking for new ones when they run out. Fade serves both directions and
 * keeps isAnimRunning up while it runs, so Back ignores taps until the fade-in is over.
 */
#include "screens/UIMixModeControll.h"

#include <utility>

#include "assets/AssetDatabase.h"
#include "audio/AudioManager.h"
#include "catalog/LoadListSong.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "screens/UIControll.h"
#include "screens/UISongItemMixModeControl.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"

namespace game {

void UIMixModeControll::OnEnable() {
  Fade(false, 1.0f, 0.0f, nullptr);
  UpdateListSong();
}

void UIMixModeControll::UpdateListSong() {
  listSong.clear();
  const LoadListSong* catalog = LoadListSong::Ins;
  if (catalog == nullptr || SongListParent == nullptr) {
    Log().Error("UIMixModeControll: no catalog or list to show");
    return;
  }
  std::size_t child = 0;
  for (std::size_t i = 0; i < catalog->listSongMixModeUI.size(); ++i) {
    const auto& song = catalog->listSongMixModeUI[i];
    // The gaps close up: if entry 1 of entries 0 to 2 has no record, song 2 becomes listSong[1] on
    // row 1, yet its item is still given index 2, its place in the catalog.
    if (!song) continue;  // the catalog has logged the missing record
    listSong.push_back(*song);
    const std::string status =
        prefs != nullptr ? prefs->GetString(kStatusKeyPrefix + song->nameSong) : std::string();
    Log().Info(status + "--------");
    // With no store, or with a different value stored, the song counts as locked.
    const bool unlocked = status == kUnlocked;
    UISongItemMixModeControl* item = nullptr;
    if (child < SongListParent->ChildCount()) {
      item = SongListParent->Child(child).GetComponent<UISongItemMixModeControl>();
    } else if (ItemMixModePrefabs) {
      item = &ItemMixModePrefabs(*SongListParent, static_cast<int>(child));
    }
    // The row is used up even when no item was found on it, so the next song moves on to the next
    // child instead of meeting the same one.
    ++child;
    if (item == nullptr) {
      Log().Error("UIMixModeControll: no item for " + song->nameSong);
      continue;
    }
    item->GetGameObject().SetActive(true);
    const int score = prefs != nullptr ? prefs->GetInt(kHighScoreKeyPrefix + song->nameSong, 0) : 0;
    item->SetUpItemMixMode(static_cast<int>(i), song->nameSong, score, Picture(song->banner),
                           Picture(song->board), !unlocked);
  }
  for (; child < SongListParent->ChildCount(); ++child)
    SongListParent->Child(child).SetActive(false);
}

void UIMixModeControll::Back() {
  if (isAnimRunning) return;
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
  Fade(true, 0.0f, 1.0f, [] {
    if (UIControll::Ins != nullptr) UIControll::Ins->ActiveHomeUI(true);
  });
}

void UIMixModeControll::Fade(bool catchTouches, float from, float to, std::function<void()> done) {
  engine::Image* cover =
      blackPanel != nullptr ? blackPanel->GetComponent<engine::Image>() : nullptr;
  if (cover == nullptr) {
    Log().Warning("UIMixModeControll: no black cover; the screen changes without a fade");
    if (done) done();
    return;
  }
  isAnimRunning = true;
  blackPanel->SetActive(true);
  cover->raycastTarget = catchTouches;
  // The tween takes its starting value from the getter, so the alpha has to be at `from` before it
  // begins.
  cover->color = engine::Color{0.0f, 0.0f, 0.0f, from};
  engine::TweenSystem::Of(GetEngine())
      .To(
          *cover, [cover] { return cover->color.a; }, [cover](float a) { cover->color.a = a; }, to,
          kFadeSeconds)
      .SetTarget(*this)
      .OnComplete([this, done = std::move(done)] {
        // The flag and the cover are put back before done runs, since done may open another screen
        // and should leave this one at rest.
        isAnimRunning = false;
        blackPanel->SetActive(false);
        if (done) done();
      });
}

std::shared_ptr<const engine::Sprite> UIMixModeControll::Picture(const std::string& path) const {
  // A song without a picture path gives a null sprite and no load is tried.
  if (path.empty() || assets == nullptr) return nullptr;
  return assets->LoadSprite(path);
}

}  // namespace game
