#pragma once

#include <deque>
#include <memory>
#include <string>

#include "assets/Sprite.h"
#include "core/Component.h"
#include "core/Math.h"
#include "ui/PointerHandlers.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class ButtonAnimator;
class GameplayArrowControll;
class ParticleBurst;

// One lane button: judges the player's notes against touches while their heads overlap its
// trigger area, and plays the opponent's notes by itself. There are no timing windows: the area
// is the only tolerance, and every head hit is "sick".
//
// A touch always takes the oldest note whose head entered and was neither hit nor missed.
class ArrowButtonControll : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
 public:
  GameplayArrowControll* arrowBoyMove = nullptr;
  GameplayArrowControll* arrowOpponentMove = nullptr;
  int i = 0;  // this button's lane
  ParticleBurst* par = nullptr;
  ParticleBurst* par2 = nullptr;
  ButtonAnimator* animator = nullptr;
  engine::Image* image = nullptr;
  engine::BoxCollider2D* area = nullptr;  // the trigger area that judges, sized per chart speed
  bool isPressing = false;
  bool isOpponentPress = false;
  std::deque<GameplayArrowControll*> queueArrowBoy;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void AutoDown() { TouchDown(); }
  void AutoUp() { TouchUp(); }
  void TouchDown();
  void TouchUp();

  void SetSkin(std::shared_ptr<const engine::Sprite> buttonSprite,
               const std::string& buttonAnimator);
  void ResetBtnArrow();
  void MissClick();
  void BoyMissNote();
  void OnOpponentClickNote();

  void SetBoyAnimationClick(int h);
  void SetBoyAnimationLongPress(int h);
  void SetBoyMissAnimation();
  void SetOpponentClickAnim(int h);
  void SetLongPressAnimationOpponent(int h);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Vec3 ButtonPosition() const;
  void OpponentNoteEntered(engine::Collider2D& other);
  void OpponentLineEntered(engine::Collider2D& other);
  void PlayerLineEntered(engine::Collider2D& other);
  void PlayerMissed(const char* rating);
  static void UnmuteVoice();
};

}  // namespace game
