#pragma once

#include <memory>

#include "core/Component.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The label of one wheel segment: the prize's picture, with the number of coins when it pays
// coins.
class UILuckySpinItem : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Text* numText = nullptr;

  void Setup(std::shared_ptr<const engine::Sprite> sprite, int num);
  void Setup(std::shared_ptr<const engine::Sprite> sprite);
};

}  // namespace game
