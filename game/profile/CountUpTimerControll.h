#pragma once

#include "core/Component.h"

namespace engine {
class Text;
}

namespace game {

// A count-up label ("00:00", "00:01", ...) stepping once per second of real time, for as long as
// the component stays enabled on an active object.
class CountUpTimerControll : public engine::Component {
 public:
  engine::Text* countText = nullptr;  // set by the scene wiring
  int countedSecond = 0;
  engine::SequenceHandle countDown = 0;

  // Starts from "00:00"; a count already running is replaced.
  void StartCount();
  // The label keeps its last text.
  void StopCount();

 protected:
  void OnDisable() override { StopCount(); }

 private:
  engine::Sequence CountUp();
};

}  // namespace game
