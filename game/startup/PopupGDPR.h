#pragma once

#include <string_view>

#include "core/Component.h"

namespace engine {
class Button;
class HouseAdNetwork;
class PreferenceStore;
}  // namespace engine

namespace game {

class UIFakeLoadingControll;

// The consent popup of the first launch: the answer is stored, handed to the mediation network,
// and loading goes on either way.
class PopupGDPR : public engine::Component {
 public:
  static constexpr std::string_view kAgreeKey = "agreeGDPR";
  static constexpr int kAgreed = 1;
  static constexpr int kRefused = 2;

  engine::Button* btnAgree = nullptr;
  engine::Button* btnNoAgree = nullptr;
  UIFakeLoadingControll* LoadingManager = nullptr;
  engine::PreferenceStore* prefs = nullptr;
  engine::HouseAdNetwork* mediation = nullptr;

  // Hooks the two buttons (once, however often it is called).
  void SetUp();
  void OnClickAgree();
  void OnClikNoAgree();

 private:
  void Answer(int value, bool consent);

  bool hooked_ = false;
};

}  // namespace game
