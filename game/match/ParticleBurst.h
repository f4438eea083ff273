#pragma once

#include "core/Component.h"

namespace engine {
class Image;
class PreferenceStore;
}  // namespace engine

namespace game {

// A short flash on a lane button when the player hits a note: the flash image lights up and
// fades out; with reduce motion on (ReduceMotion) the button stays as it is.
class ParticleBurst : public engine::Component {
 public:
  engine::Image* flash = nullptr;
  const engine::PreferenceStore* prefs = nullptr;
  float duration = 0.25f;

  void Play();
  int PlayCount() const { return plays_; }

 private:
  int plays_ = 0;
};

}  // namespace game
