#pragma once

#include <cstddef>
#include <memory>

#include "core/Component.h"

namespace engine {
class Text;
}

namespace game {

class DataManager;

// The coin counter on the menu panels. It listens to the profile's balance from its start to its
// end and counts to each new balance over two seconds; a hidden bar just takes the new number.
class UICoinBarControll : public engine::Component {
 public:
  static constexpr float kCountSeconds = 2.0f;

  engine::Text* coinText = nullptr;
  DataManager* profile = nullptr;

  // Counts the text from `oldVal` to `newVal`. Counts already running go on beside the new one;
  // each ends on its own exact balance, so the latest change has the last word.
  void UpdateCoint(int oldVal, int newVal);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowNumber(int value) const;

  std::weak_ptr<const void> profileLife_;
  std::size_t listener_ = 0;
};

}  // namespace game
