/*
 * Produces looks in two ways: as a copy of an existing look with some keys replaced, or as a set
 * of choices drawn from a name.
 */
#include "CharacterLook.h"

#include <array>

#include "NameRandom.h"
#include "Palette.h"

namespace artgen {

CharacterLook CharacterLook::With(const nlohmann::json& overrides) const {
  CharacterLook out = *this;
  auto colour = [&](const char* key, engine::Color& field) {
    // An absent key leaves the copied colour alone, so an empty object gives an unchanged copy.
    if (auto it = overrides.find(key); it != overrides.end()) field = Hex(it->get<std::string>());
  };
  colour("skin", out.skin);
  colour("hair", out.hair);
  colour("shirt", out.shirt);
  colour("trim", out.trim);
  colour("pants", out.pants);
  colour("shoes", out.shoes);
  colour("mic", out.mic);
  colour("eyes", out.eyes);
  out.hairStyle = overrides.value("hairStyle", out.hairStyle);
  out.hat = overrides.value("hat", out.hat);
  out.glasses = overrides.value("glasses", out.glasses);
  return out;
}

CharacterLook CharacterLook::FromName(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kSkins{"#ffd9b8", "#f4c09a", "#e0a577",
                                                          "#c98b5b", "#9c6440", "#6f4429"};
  static constexpr std::array<std::string_view, 7> kHairStyles{"spiky",  "curly", "bob", "long",
                                                               "mohawk", "buns",  "bald"};
  static constexpr std::array<std::string_view, 8> kHats{"none", "cap",        "beanie", "crown",
                                                         "none", "headphones", "bow",    "tophat"};
  // One generator feeds every draw, so adding or removing a draw can change the choices made after
  // it for every made-up look.
  NameRandom r(name);
  CharacterLook look;
  look.skin = Hex(kSkins[static_cast<std::size_t>(r.Below(6))]);
  const float hue = r.Range(0, 360);
  look.shirt = Hsv(hue, r.Range(0.6f, 0.85f), r.Range(0.8f, 0.95f));
  // The hues are offsets from the shirt's and may pass 360: a shirt at 300 asks for a trim at 480,
  // which is 120 on the colour wheel.
  look.trim = Hsv(hue + 180, 0.5f, 1.0f);
  look.pants = Hsv(hue + r.Range(150, 210), r.Range(0.4f, 0.7f), r.Range(0.3f, 0.5f));
  look.hair = Hsv(r.Range(0, 360), r.Range(0.3f, 0.8f), r.Range(0.2f, 0.9f));
  look.shoes = Hsv(hue + 60, 0.5f, 0.95f);
  look.mic = Hsv(hue + 90, 0.3f, 0.35f);
  look.hairStyle = kHairStyles[static_cast<std::size_t>(r.Below(7))];
  // The bare head has two of the eight entries. The number given to Below has to follow the size
  // of the array.
  look.hat = kHats[static_cast<std::size_t>(r.Below(8))];
  look.glasses = r.Below(4) == 0;
  return look;
}

}  // namespace artgen
