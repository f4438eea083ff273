#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "charts/InUISongData.h"
#include "core/Component.h"

namespace engine {
class AssetDatabase;
class GameObject;
struct Sprite;
}  // namespace engine

namespace game {

class HorizontalSpinItemControll;

// The search wheel: N opponent portraits scrolling right to left over N + 1 slots while the
// lobby looks for an opponent. Each portrait leaving slot 0 re-enters on slot N with the song N
// places further on. A decoration: the song of the match is drawn apart and the wheel never
// stops on it. It scrolls on real time until its object is hidden.
class HorizontalSpinControll : public engine::Component {
 public:
  struct PvPSongData {
    int id = 0;  // index in the catalog's listSongUI
    InUISongData songData;
  };

  static constexpr float kStepSeconds = 0.1f;

  std::vector<HorizontalSpinItemControll*> spinItem;
  std::vector<engine::GameObject*> movePos;  // left to right, one more than spinItem
  // Built by the first Setup from the catalog and kept from then on.
  std::optional<std::vector<PvPSongData>> listSong;
  int curTopId = 0;
  engine::AssetDatabase* assets = nullptr;  // the portraits

  // Lays the items on their slots, starts the scrolling and returns the catalog index of a song
  // drawn from the PvP songs; -1 (logged) when there are fewer PvP songs than items or the wheel
  // is not wired, and then nothing scrolls.
  int Setup();
  void StartSpin(int targetId);

  // The song an item shows after leaving slot 0: N places on, round the list.
  static int WrapItemId(int itemId, int itemCount, int songCount);

 private:
  void BuildSongList();
  engine::Sequence Spin();
  std::shared_ptr<const engine::Sprite> Portrait(int songIndex) const;

  engine::SequenceHandle spin_ = 0;
};

}  // namespace game
