#pragma once

#include <functional>
#include <vector>

#include "core/Component.h"
#include "rewards/ShopArt.h"
#include "rewards/ShopType.h"
#include "rewards/UIShopItemControll.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class DataManager;
class UIShopInfoControll;

// The skin shop: three tabs (boy, girl, arrows) over one shared list of tiles, a large demo of
// the skin last tapped, buying with coins and earning with rewarded videos through the
// profile. Every visit opens on the boy tab behind a fade from black; leaving fades to black.
class UIShopControll : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 2.0f;

  // ---- Scene parts ----
  engine::Button* backButton = nullptr;
  engine::Button* infoButton = nullptr;
  engine::Button* boyButton = nullptr;
  engine::Button* girlButton = nullptr;
  engine::Button* arrowButton = nullptr;
  engine::GameObject* boySelect = nullptr;  // the active-tab markers
  engine::GameObject* girlSelect = nullptr;
  engine::GameObject* arrowSelect = nullptr;
  engine::SkeletonAnimation* demoAnim = nullptr;  // boy and girl
  engine::Image* demoImage = nullptr;             // arrows
  engine::GameObject* shopItemParent = nullptr;
  // Makes tile `index` under the parent (the tile template of the scene).
  std::function<UIShopItemControll&(engine::GameObject& parent, int index)> shopItemPrefab;
  engine::GameObject* blackPanel = nullptr;  // full-screen black image for the fades
  UIShopInfoControll* shopInfo = nullptr;
  float boyDemoScale = 1.0f;  // the demo's character size per kind
  float girlDemoScale = 1.0f;

  // ---- Collaborators ----
  DataManager* profile = nullptr;
  ShopArt art;

  // ---- State ----
  std::vector<UIShopItemControll*> shopItems;   // grows, never shrinks
  UIShopItemControll* curEquipItem = nullptr;   // shows the equipped skin of the tab
  UIShopItemControll* curSelectItem = nullptr;  // tapped last in this tab
  ShopType curShopType = ShopType::Boy;
  bool isAnimRunning = false;  // a fade runs; back waits for it

  void OnBoyButtonClick();
  void OnGirlButtonClick();
  void OnArrowButtonClick();
  void OnShopItemSelect(int skinId, UIShopItemControll& item);
  void OnShopItemUnlock(int skinId, UIShopItemControll& item);
  void SetDemo(int skinId);
  void SetAnimDemo(const AnimSkinData& skinData);
  void SetImageDemo(const std::string& arrowIcon);
  void Back();
  void OnInfoButtonClick();

 protected:
  void Start() override;
  // Every showing: the fade from black, the boy tab, the info popup on the first visit.
  void OnEnable() override;

 private:
  void OpenTab(ShopType type);
  // Activates tile i and fills it; the tiles that are missing are made first.
  UIShopItemControll& Tile(std::size_t i);
  void HideTilesFrom(std::size_t count);
  int EquippedId(ShopType type) const;
  bool IsOwned(ShopType type, int skinId) const;
  void Equip(ShopType type, int skinId);
  void Fade(float from, float to, bool blockTouches, std::function<void()> onDone);
  void Hide(UIShopItemControll* item) const;
};

}  // namespace game
