#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace engine {
class AdOverlay;
class AudioClip;
class AudioSource;
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

// What our house ads promote: one of our songs, sold by its title, its singer and its banner.
struct AdPromoSong {
  std::string title;
  std::string singer;
  std::shared_ptr<const engine::Sprite> banner;
  std::shared_ptr<const engine::Sprite> portrait;
};

// The promotion a full-screen house ad plays while it is on screen: the next song of `songs` in
// turn, with its banner, its singer's portrait over a turning sunburst and four arrows dancing
// to the beat of a short loop played through the mixer. The game's music is ducked to
// `duckVolume` of its volume meanwhile and given back when the ad goes. Runs on real time, so it
// moves while the game is paused under it. The scene builder wires the widgets; any may be unset.
class AdPromo : public engine::Component {
 public:
  std::vector<AdPromoSong> songs;
  std::vector<engine::Color> colours;  // backdrop colour per promotion, in turn

  engine::Image* backdrop = nullptr;
  engine::GameObject* rays = nullptr;
  engine::Image* banner = nullptr;
  engine::Image* portrait = nullptr;
  engine::Text* headline = nullptr;
  engine::Text* tagline = nullptr;
  std::vector<engine::GameObject*> arrows;

  engine::AudioSource* sound = nullptr;
  std::shared_ptr<const engine::AudioClip> loop;
  float duckVolume = 0.2f;
  // The game's music sources to duck, asked at each show (the match's tracks come and go).
  std::function<std::vector<engine::AudioSource*>()> music;
  // Whether the player has turned the game's sound off: the promotion stays silent then.
  std::function<bool()> muted;

  static constexpr float kBeatSeconds = 60.0f / 140.0f;  // the loop's tempo

  void Play(const engine::AdOverlay& ad);
  void Stop();
  // The song on screen, or -1.
  int Current() const { return current_; }
  bool Ducking() const { return !ducked_.empty(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  int next_ = 0;
  int current_ = -1;
  double startedAt_ = 0.0;
  std::vector<std::pair<engine::AudioSource*, float>> ducked_;
  std::vector<engine::Vec3> arrowHome_;
};

}  // namespace game
