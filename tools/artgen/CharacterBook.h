#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CharacterLook.h"

namespace artgen {

// One character as the art sources describe it (content/art/characters.json), or as made up
// from its name when they do not.
struct CharacterDef {
  std::string name;      // the skeleton's file stem: characters/<name>.skeleton.json
  std::string portrait;  // stem of its portrait and icon sprites
  int facing = 1;        // 1 looks right (+x), -1 left, 0 at the viewer
  bool seated = false;   // sits on a speaker, which draws as a separately sorted part
  // The skins in file order; the first is always "default".
  std::vector<std::pair<std::string, CharacterLook>> skins;

  // Stem of the portrait and icon of one skin: the character's own for "default", the skin name
  // when it already starts with the character's stem ("rival_a"), else "<stem>_<skin>".
  std::string PortraitOf(const std::string& skin) const;
  void AddSkin(const std::string& skin, const CharacterLook& look);
};

// Every character the game ships, by skeleton name, plus the looks of single skins for pictures
// that name a skin rather than a character.
class CharacterBook {
 public:
  // Throws std::runtime_error naming the file and key on a fault.
  static CharacterBook Load(const std::filesystem::path& file);

  const std::map<std::string, CharacterDef>& Defined() const { return defs_; }
  // The defined character, or one made up from the name (facing right, one "default" skin).
  CharacterDef Character(const std::string& name) const;
  // The look a portrait or icon stem stands for: a character's, a skin's, or one made from the
  // stem.
  // The facing is the character's (1 for a made-up one).
  std::pair<CharacterLook, int> LookForPicture(const std::string& stem) const;
  // The look of a skin name wherever it is defined, else one made from the name.
  CharacterLook LookForSkin(const std::string& skin) const;

 private:
  std::map<std::string, CharacterDef> defs_;
};

}  // namespace artgen
