#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "screens/StateItem.h"

namespace engine {
class AssetDatabase;
class Button;
class GameObject;
class Image;
class PreferenceStore;
class Text;
}  // namespace engine

namespace game {

// One song of the free list: portrait, title, singer, best score, a difficulty chosen with two
// arrows, and the buttons of its purchase state: buy (with coins) and try (with a video) while
// not owned, the price alone when the balance is short, play once bought. The "new" mark stays
// on the listed new songs until they are first played from here.
class UISongItemControll : public engine::Component {
 public:
  static constexpr const char* SONG_PLAYED_KEY = "SONG_PLAYED_";

  StateItem stateItem = StateItem::EnoughtMoney;
  std::array<std::string, 3> difString{"EASY", "NORMAL", "HARD"};
  engine::Text* difText = nullptr;
  engine::Text* nameRapper = nullptr;
  engine::Text* nameSong = nullptr;
  int difficult = 1;
  engine::Text* highScore = nullptr;
  engine::Image* rapperImage = nullptr;
  int index = 0;
  int itemDiff = 1;
  int priceSong = 0;
  bool isMixchar = false;
  engine::GameObject* playBtn = nullptr;
  engine::GameObject* tryBtn = nullptr;
  engine::GameObject* outOfCointBtn = nullptr;
  engine::GameObject* buyBtn = nullptr;
  engine::Text* priceText = nullptr;
  engine::Text* priceOutText = nullptr;
  engine::Image* frame = nullptr;
  engine::GameObject* newTag = nullptr;
  engine::GameObject* HightScore = nullptr;
  std::vector<std::string> listNewSong{"5_2023_Driftwood", "5_2023_RoadTrip"};
  std::string songID;
  // The difficulty arrows, wired by the scene builder.
  engine::Button* btnL = nullptr;
  engine::Button* btnR = nullptr;
  // A player's own song: the "custom" mark, and the line that says why a broken one cannot play.
  engine::GameObject* customTag = nullptr;
  engine::Text* reasonText = nullptr;
  // The difficulties the arrows go through: a custom song may lack a chart.
  std::array<bool, 3> offered{true, true, true};

  // ---- Collaborators ----
  engine::PreferenceStore* prefs = nullptr;
  engine::AssetDatabase* assets = nullptr;

  bool IsPlayed() const;
  void SetIsPlayed(bool played);

  // `status` is "bought", "enough money" or "not enough money"; another text leaves the buttons.
  void SetSongItem(const std::string& id, const std::string& nameS, const std::string& nameR,
                   int hscore, const std::string& opponent, int i, const std::string& status,
                   int price, bool isMixC);
  void ChangeStateItem(StateItem state);
  // After SetSongItem: marks the row as a player's own song offering these difficulties.
  void SetCustom(const std::array<bool, 3>& difficulties);
  // A player's song folder that cannot be played: the row greyed, no buttons, and why.
  void SetBroken(const std::string& id, const std::string& reason);
  void ButtonR();
  void ButtonL();
  void PlayButton();
  void TryButton();
  void BuyButton();
  void OutOfCointButton() {}

 private:
  static constexpr engine::Color kPlayable{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kGreyed{0.45f, 0.45f, 0.5f, 1.0f};

  void SetDifficulty(int value);
  // The next offered difficulty going right (+1) or left (-1), wrapping around.
  int NextOffered(int direction) const;
  // Playable rows show the difficulty arrows; greyed rows show their reason instead.
  void ShowRow(bool playable);
  // The router's choice for a match of this song.
  void ChooseMatch() const;
  bool Busy() const;
};

}  // namespace game
