/*
 * Scrolls a row of portraits without end and, apart from that, draws the song for the match. Setup
 * builds the song list once, lays out the items, draws an index and starts the Spin sequence,
 * which moves each item by one slot per step. The items carry their own slot and song index from
 * step to step, so Spin works out the next move from them.
 */
#include "pvp/HorizontalSpinControll.h"

#include <string>

#include "assets/AssetDatabase.h"
#include "catalog/LoadListSong.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "pvp/HorizontalSpinItemControll.h"

namespace game {

// With 5 items and 12 songs, an item showing song 9 goes on to (9 + 5) % 12 = 2. An empty list
// gives 0 instead of a division by zero.
int HorizontalSpinControll::WrapItemId(int itemId, int itemCount, int songCount) {
  return songCount > 0 ? (itemId + itemCount) % songCount : 0;
}

void HorizontalSpinControll::BuildSongList() {
  // The list exists from here on, empty if there is no catalog, so Setup can dereference it; a
  // later Setup finds it set and does not build it again.
  listSong.emplace();
  const LoadListSong* catalog = LoadListSong::Ins;
  if (catalog == nullptr) {
    Log().Error("HorizontalSpinControll: no song catalog; the wheel has no songs");
    return;
  }
  // The first song is the tutorial's place and is never offered.
  for (std::size_t i = 1; i < catalog->listSongUI.size(); ++i) {
    const auto& song = catalog->listSongUI[i];
    if (song && song->canPlayPvP) listSong->push_back({static_cast<int>(i), *song});
  }
}

std::shared_ptr<const engine::Sprite> HorizontalSpinControll::Portrait(int songIndex) const {
  if (assets == nullptr || !listSong || songIndex >= static_cast<int>(listSong->size())) {
    return nullptr;
  }
  return assets->LoadSprite(
      (*listSong)[static_cast<std::size_t>(songIndex)].songData.portraitOpponentImage);
}

int HorizontalSpinControll::Setup() {
  Log().Info("Setup");
  if (!listSong) BuildSongList();
  const int n = static_cast<int>(spinItem.size());
  const int songs = static_cast<int>(listSong->size());
  // An item glides between two neighbouring slots, hence n + 1 slots for n items. Having at least
  // n songs keeps the starting indices 0 to n - 1 inside the list.
  if (n == 0 || static_cast<int>(movePos.size()) != n + 1 || songs < n) {
    Log().Error("HorizontalSpinControll: " + std::to_string(songs) + " PvP songs for " +
                std::to_string(n) + " items on " + std::to_string(movePos.size()) +
                " slots; no opponent can be found");
    return -1;
  }
  for (int i = 0; i < n; ++i) {
    spinItem[static_cast<std::size_t>(i)]->Setup(
        i, i, movePos[static_cast<std::size_t>(i)]->Position(), Portrait(i));
  }
  curTopId = n;
  const int r = GetEngine().Rng().Range(0, songs);
  StartSpin(r);
  const PvPSongData& chosen = (*listSong)[static_cast<std::size_t>(r)];
  const LoadListSong* catalog = LoadListSong::Ins;
  const std::string asset =
      catalog != nullptr && chosen.id < static_cast<int>(catalog->listSongName.size())
          ? catalog->listSongName[static_cast<std::size_t>(chosen.id)]
          : std::string();
  Log().Info(std::to_string(r) + " " + std::to_string(chosen.id) + " " + asset);
  return chosen.id;
}

void HorizontalSpinControll::StartSpin(int /*targetId*/) {
  // Without this, a second Setup would leave two sequences moving the same items.
  if (spin_ != 0) StopSequence(spin_);
  spin_ = StartSequence(Spin());
}

engine::Sequence HorizontalSpinControll::Spin() {
  const int n = static_cast<int>(spinItem.size());
  while (true) {
    for (HorizontalSpinItemControll* item : spinItem) {
      // With 4 items, one on slot 2 glides to slot 1. One on slot 0 gets target -1, so it jumps to
      // slot 4 with its next song and glides to slot 3.
      int target = item->moveToId - 1;
      if (target < 0) {
        item->itemId = WrapItemId(item->itemId, n, static_cast<int>(listSong->size()));
        item->Setup(n - 1, item->itemId, movePos[static_cast<std::size_t>(n)]->Position(),
                    Portrait(item->itemId));
        target = n - 1;
      }
      item->MoveToPos(target, movePos[static_cast<std::size_t>(target + 1)]->Position(),
                      movePos[static_cast<std::size_t>(target)]->Position(), kStepSeconds);
    }
    co_await engine::WaitRealtime{kStepSeconds};
  }
}

}  // namespace game
