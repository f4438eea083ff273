#pragma once

#include <string>

#include "core/Component.h"
#include "profile/PrizeType.h"

namespace engine {
class AssetDatabase;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DataManager;
struct AnimSkinData;
struct DailyRewardData;

// One day of the daily-reward calendar: shows its prize (coins, or the picture of a skin not yet
// owned) and, while it is today's tile, the claim button. Claiming pays the prize, moves the
// calendar on by one day and stamps the claim time from the profile's clock.
//
// The claim button sits inside `curGroup`, so it can only be pressed while the tile is
// Claimable; the click handler itself does not check.
class UIDailyItemControll : public engine::Component {
 public:
  enum class DailyItemState { Lock = 0, Claimable = 1, Claimed = 2 };

  engine::Text* dayText = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* curGroup = nullptr;      // today's highlight, with the claim button
  engine::GameObject* claimedGroup = nullptr;  // the claimed mark
  engine::GameObject* lockGroup = nullptr;     // the look of a later day; optional
  engine::GameObject* coin = nullptr;          // the coin-and-icon group
  // The skin's portrait, standing in for a live character preview on the small tile.
  engine::Image* demoAnim = nullptr;
  engine::Image* coinIcon = nullptr;
  engine::Text* coinNum = nullptr;
  DataManager* profile = nullptr;
  engine::AssetDatabase* assets = nullptr;  // where the prize pictures are loaded from

  PrizeType curType = PrizeType::Coin;
  int prizeValue = 0;  // coins or skin id, as offered
  DailyItemState state = DailyItemState::Lock;

  // A skin prize the player owns already is offered as its fallback coins.
  void Setup(const DailyRewardData& data, DailyItemState newState);
  void SetupCoin(const std::string& icon, int num);
  void SetupArrowSkin(const std::string& icon, int skinId);
  void SetupBoySkin(const AnimSkinData& data);
  void SetupGirlSkin(const AnimSkinData& data);
  void UpdateState(DailyItemState newState);
  // Pays, counts the day and stamps the claim time. Reached only through the Claimable tile.
  void OnButtonClick();

 protected:
  void Start() override;

 private:
  void ShowCoinGroup(const std::string& icon, bool showNumber);
  void ShowSkinPicture(PrizeType type, const AnimSkinData& data, float scale);
};

}  // namespace game
