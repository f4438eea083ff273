#pragma once

#include <optional>

#include "CharacterLook.h"
#include "Shapes.h"

namespace artgen {

enum class Expression { Normal, Singing, Hurt, Happy };

// A character's head in its own space (the neck at the origin, the face centred near y 38,
// about 80 units across), drawn for one look and the direction the character faces. Each piece
// is one figure, so a skeleton can hang each on a slot of its own and swap eyes and mouths by
// attachment; portraits draw the pieces together.
class HeadArt {
 public:
  HeadArt(const CharacterLook& look, int facing);

  Shape Head() const;
  std::optional<Shape> HairFront() const;
  std::optional<Shape> HairBack() const;
  Shape Eye(bool left, Expression e) const;
  Shape Brow(bool left, Expression e) const;
  Shape Mouth(Expression e) const;
  Shape Cheek(bool left) const;
  std::optional<Shape> Glasses() const;
  // Headwear in up to three pieces: crown of the hat, its brim or band, one more piece (the
  // second ear cup of headphones).
  std::optional<Shape> Hat() const;
  std::optional<Shape> HatTrim() const;
  std::optional<Shape> HatExtra() const;

  // The whole head back to front, with ink outlines of `inkWidth` on the solid pieces.
  Figure Whole(Expression e, float inkWidth) const;

  static constexpr engine::Vec2 kFaceCentre{0.0f, 38.0f};

 private:
  float EyeX(bool left) const;
  std::vector<engine::Vec2> HairCap() const;

  CharacterLook look_;
  float facing_;
};

}  // namespace artgen
