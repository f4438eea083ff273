#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "assets/Sprite.h"
#include "core/Component.h"
#include "core/Math.h"
#include "match/IPoolerObject.h"
#include "match/LaneLayout.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class Image;
class PreferenceStore;
class Text;
}  // namespace engine

namespace game {

// One pooled note: a head, and for long notes a hold line whose far end carries its own
// collider on a direct child object. The note falls by itself on every physics tick until a lane
// button consumes it or its head meets the wall below the buttons.
//
// Tags: the note's own object is "Arrow" (player) or "ArrowOpponent"; the line-end object
// "LineArrow" or "LineArrowOpponent". Lane buttons rely on finding this component on the head
// collider's object and on the line-end collider object's parent.
class GameplayArrowControll : public engine::Component, public IPoolerObject {
 public:
  using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;
  using SpriteList = std::span<const std::shared_ptr<const engine::Sprite>>;

  Sprites imageArrow;          // player heads by lane
  Sprites line;                // player hold lines by lane
  Sprites imageArrowOpponent;  // opponent heads by lane
  Sprites lineOpponent;        // opponent hold lines by lane
  engine::Image* arrowImage = nullptr;
  engine::Image* lineImage = nullptr;  // drawn at an explicit size (width x height)
  engine::GameObject* maskParent = nullptr;
  int h = 0;
  float speed = 10.0f;
  float lineHeightRatio = 0.01f;        // drawn line height per unit of chart length
  float deltaLineColliderPos = 0.685f;  // line-end collider height per unit of chart length
  engine::BoxCollider2D* lineCollider = nullptr;
  engine::BoxCollider2D* arrowCollider = nullptr;
  bool IsPress = false;
  float velocity = 0.0f;
  bool isStop = false;
  engine::Text* timeArrow = nullptr;

  // Wired by the note template: the current chart's scroll speed, and the store holding "OPPN".
  std::function<float()> chartSpeed;
  // Wired by the note template: the lanes at the current chart's speed. Each spawn takes its
  // speed factor and hold-line proportions from it; unset, the template's own values stand.
  std::function<LaneLayout()> laneLayout;
  engine::PreferenceStore* prefs = nullptr;

  bool IsLongNote() const { return isLongNote_; }

  void OnObjectSpawn() override;
  // Gives the note's and its line end's tags room for the longest tag a note takes, so that
  // switching a pooled note between the sides never allocates (called as the pool is built).
  void ReserveTagRoom();
  // `h1` the chart lane code 0-7, `n1` the hold length (0 or less: a tap note), `f1` true for a
  // player note, `tA` the text shown on the note. `bpm` plays no part in the set-up.
  void SetInitImage(int h1, float n1, bool f1, float bpm, std::string_view tA);
  void SetSkin(SpriteList arrowSprite, SpriteList lineSprite, SpriteList opponentArrowSprite,
               SpriteList opponentLineSprite);

  // One tick's fall.
  void Move();
  // Falls as far as it would in `seconds` (negative: back up): a note spawned late in its tick
  // catches up, and falling notes follow a correction of the match clock.
  void FallFor(float seconds);
  void Stop() { isStop = true; }
  void Continue() { isStop = false; }
  void DisableArrow();
  void ActiveMask(bool isActive);
  void SetMaskPosition(engine::Vec3 position);
  // Hides the head once the note has fallen below `targetY` (checked once per frame).
  engine::Sequence IEWaitHideArrow(float targetY);
  void MoveToArrowButton(engine::Vec3 buttonPosition);

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void FixedUpdate() override { Move(); }

 private:
  void SetTagIfChanged(engine::GameObject& object, std::string_view tag);
  bool ShowOpponentNotes() const;

  bool isLongNote_ = false;
};

}  // namespace game
