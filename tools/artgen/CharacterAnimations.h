#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CharacterBook.h"

namespace artgen {

// Every animation the match and the menus play on a character, keyed on the bones and slots of
// CharacterRig: a one-second idle bob that loops seamlessly, one-shot singing poses for the four
// directions (short, snappy, easing back towards the idle stance so the fall-back to "idle" does
// not jump), misses with a cold tint and a hurt face, and the win, lose, retry and menu-preview
// moves. Directions are the stage's: "left" leans and points to -x whichever way the face looks.
class CharacterAnimations {
 public:
  explicit CharacterAnimations(const CharacterDef& def);

  nlohmann::ordered_json Document() const;  // animation name -> animation

  // The names the match asks every character for.
  static const std::vector<std::string>& RequiredNames();

 private:
  struct BoneKey {
    float rotate = 0, x = 0, y = 0, scaleX = 1, scaleY = 1;
  };
  using Pose = std::map<std::string, BoneKey>;
  struct Frame {
    float time;
    Pose pose;
  };
  struct Face {
    float time;
    const char* eye;
    const char* brow;
    const char* mouth;
  };
  struct Tint {
    float time;
    const char* colour;
  };
  struct Clip {
    float duration;
    std::vector<Frame> frames;
    std::vector<Face> faces;
    std::vector<Tint> tints;
  };

  Pose Direction(int lane) const;
  Pose Scaled(const Pose& pose, float weight) const;
  Clip Sing(int lane, float strength, float duration) const;
  Clip Miss(int lane) const;
  Clip Idle() const;
  Clip Win() const;
  Clip Lose() const;
  Clip Retry() const;
  Clip Showcase() const;
  nlohmann::ordered_json Write(const Clip& clip) const;

  CharacterDef def_;
};

}  // namespace artgen
