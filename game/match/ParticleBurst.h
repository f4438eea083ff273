#pragma once

#include "core/Component.h"

namespace engine {
class Image;
}

namespace game {

// A short flash on a lane button when the player hits a note: the flash image lights up and
// fades out.
class ParticleBurst : public engine::Component {
 public:
  engine::Image* flash = nullptr;
  float duration = 0.25f;

  void Play();
  int PlayCount() const { return plays_; }

 private:
  int plays_ = 0;
};

}  // namespace game
