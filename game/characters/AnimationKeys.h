/*
 * Names the animations as compile-time text, so callers share one spelling and a mistyped constant
 * fails to compile.
 */
#pragma once

namespace game {

// Animation names the match plays; every character data asset must carry each of them.
struct AnimationKeys {
  // SetCharacterAnim loops this one after a one-shot has played to its end.
  static constexpr const char* IDLE = "idle";
  static constexpr const char* LEFT = "left";
  static constexpr const char* DOWN = "down";
  static constexpr const char* UP = "up";
  static constexpr const char* RIGHT = "right";
  static constexpr const char* N_Left = "n-left";
  static constexpr const char* N_DOWN = "n-down";
  static constexpr const char* N_UP = "n-up";
  static constexpr const char* N_Right = "n-right";
  static constexpr const char* M_LEFT = "m-left";
  // SetCharacterAnim plays "m-dow" instead when the boy wears the asset named by
  // kBoyDataWithShortMiss.
  static constexpr const char* M_DOWN = "m-down";
  static constexpr const char* M_UP = "m-up";
  static constexpr const char* M_RIGHT = "m-right";
  static constexpr const char* WIN = "win";
  static constexpr const char* LOSE = "lose";
  static constexpr const char* RETRY = "retry";
  static constexpr const char* ANIMATION = "animation";
};

}  // namespace game
