#pragma once

#include <functional>

#include "core/Component.h"
#include "rewards/ShopArt.h"
#include "rewards/ShopType.h"

namespace engine {
class AnalyticsService;
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class DataManager;
struct AnimSkinData;
struct ArrowSkinData;

// One skin tile of the shop: a preview of the skin, its lock group (price with the coin button,
// the video button with the videos watched) while it is not owned, the equipped mark while it is
// worn, and the tap highlight. The shop fills it and answers its two callbacks.
class UIShopItemControll : public engine::Component {
 public:
  enum class ShopItemState { Lock = 0, Unlock = 1, Selected = 2 };
  using Callback = std::function<void(int skinId, UIShopItemControll& item)>;

  // ---- Scene parts ----
  engine::SkeletonAnimation* skeletonAnim = nullptr;  // characters
  engine::Image* icon = nullptr;                      // arrows
  engine::GameObject* lockGroup = nullptr;    // holds the coin and video buttons: they only work
                                              // while the tile is locked
  engine::GameObject* curGroup = nullptr;     // the equipped mark
  engine::GameObject* selectGroup = nullptr;  // the tap highlight
  engine::Button* videoButton = nullptr;
  engine::Button* coinButton = nullptr;
  engine::Button* button = nullptr;  // the tile itself
  engine::Text* priceText = nullptr;
  engine::Text* videoText = nullptr;
  // Size of the character preview per kind, as a factor of the preview object's own scale.
  float boyPreviewScale = 0.8f;
  float girlPreviewScale = 0.4f;

  // ---- Collaborators ----
  DataManager* profile = nullptr;
  engine::AnalyticsService* analytics = nullptr;  // unset: the unlock events are not logged
  ShopArt art;

  // ---- State ----
  int skinId = 0;
  int unlockPrice = 0;     // from the record's Price, when filled locked
  int numVideoUnlock = 0;  // from the record's AdsUnlockNum, when filled locked
  ShopItemState curState = ShopItemState::Lock;
  ShopType curShopType = ShopType::Boy;
  Callback onButtonClick;  // tap: preview, and equip when owned
  Callback onUnlock;       // bought or earned: own and equip

  void SetData(const AnimSkinData& data, ShopType type, ShopItemState state, Callback onClick,
               Callback onUnlocked);
  void SetData(const ArrowSkinData& data, ShopItemState state, Callback onClick,
               Callback onUnlocked);
  void UpdateItemState(ShopItemState state);
  void UnSelect();
  void Select();

  void OnButtonClick();
  // Not enough coins: nothing but the click.
  void OnCoinButtonClick();
  void OnVideoButtonClick();

 protected:
  void Start() override;

 private:
  // Shared by both fillings after the picture is set.
  void Fill(int id, ShopItemState state, int price, int videos, Callback onClick,
            Callback onUnlocked);
  // A video watched for skin `id` of `kind`: counted for that skin even if the tile shows
  // another by now, so no video the player watched is lost.
  void OnVideoRewarded(ShopType kind, int id);
  int VideosWatched(ShopType kind, int id) const;
  void LogEvent(const std::string& name) const;
  void ShowVideoCount(int watched) const;
};

// "boyfriend", "girlfriend" or "arrow": the word the shop's analytics events use for a kind.
const char* ShopEventWord(ShopType type);

}  // namespace game
