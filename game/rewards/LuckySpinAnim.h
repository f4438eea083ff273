#pragma once

#include <cstddef>
#include <functional>

#include "core/Component.h"
#include "tween/Ease.h"

namespace engine {
class GameObject;
struct KeyEvent;
}  // namespace engine

namespace game {

// Turns the wheel so a chosen segment stops under the pointer: many full rounds with a slowing
// ease, past the segment by a little, then a bounce back onto it. Segment k sits 45 × k degrees
// from segment 0, so after every turn the wheel rests at its start + `delta` − 45 × k degrees.
//
// While active, Space turns the wheel to segment 3 with no prize (a debug aid); it is ignored
// while a turn is under way, since a second turn on top would leave the wheel off its segment.
class LuckySpinAnim : public engine::Component {
 public:
  engine::GameObject* Spiner = nullptr;
  float delta = 5.9f;  // degrees added on the first turn only: the art's offset
  float spinTime = 10.0f;
  float spinTime2 = 3.0f;
  int round = 12;
  float additionAngle = 14.0f;
  engine::Ease ease = engine::Ease::OutCirc;
  int timeSpin = 0;           // turns played since this component was made
  float currentAngle = 0.0f;  // segment angle of the last turn's segment

  // `finish` (may be empty) runs once the wheel has settled.
  void PlaySpinAnim(int rewardIndex, std::function<void()> finish);
  bool IsTurning() const { return turning_; }
  // The added rotation of a turn from the segment at `previous` degrees to `target` degrees.
  float TurnAngle(float previous, float target, bool firstTurn) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnKey(const engine::KeyEvent& key);

  std::size_t keyListener_ = 0;
  bool turning_ = false;
};

}  // namespace game
