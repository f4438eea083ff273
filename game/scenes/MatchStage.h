#pragma once

#include <array>

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class ArrowAutoPlayControll;
class ArrowButtonControll;
class ObjectPooler;

// What MatchStageBuilder made, for the scene that wires the rest and for tests.
struct MatchStage {
  engine::GameObject* playField = nullptr;  // GamePlayParent
  engine::GameObject* noteWorld = nullptr;  // the notes' space, holds the pooler
  ObjectPooler* pooler = nullptr;
  std::array<ArrowButtonControll*, 4> buttons{};
  std::array<engine::GameObject*, 4> markers{};
  std::array<engine::GameObject*, 4> markerSpaces{};  // each marker's parent
  std::array<ArrowAutoPlayControll*, 4> autoPlay{};
  engine::GameObject* wall = nullptr;
  engine::GameObject* checkMixChar = nullptr;  // the mixed-character turn area
  engine::GameObject* talkPos = nullptr;
  engine::Slider* slider = nullptr;
  engine::Slider* pvpSlider = nullptr;
};

}  // namespace game
