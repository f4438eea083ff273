/*
 * Turns the described characters into definitions keyed by name and answers lookups by character,
 * portrait stem or skin name. Load fills the whole map once; the lookups only read it and return
 * copies. A name that no definition matches yields a look made from that name instead of an error.
 */
#include "CharacterBook.h"

#include "ArtSource.h"

namespace artgen {

std::string CharacterDef::PortraitOf(const std::string& skin) const {
  if (skin == "default") return portrait;
  // With the portrait "rival", the skin "rival_a" stays as it is, while a skin "b" becomes
  // "rival_b".
  if (skin.rfind(portrait + "_", 0) == 0) return skin;
  return portrait + "_" + skin;
}

void CharacterDef::AddSkin(const std::string& skin, const CharacterLook& look) {
  for (const auto& [name, existing] : skins) {
    // The first skin of a name wins. Load adds "default" before the others, so a described skin of
    // that name cannot replace the base look.
    if (name == skin) return;
  }
  skins.emplace_back(skin, look);
}

CharacterBook CharacterBook::Load(const std::filesystem::path& file) {
  CharacterBook book;
  ReadArtSource(file, [&](const nlohmann::json& doc, std::string& where) {
    for (const auto& [name, node] : doc.at("characters").items()) {
      where = "characters." + name;
      CharacterDef def;
      def.name = name;
      def.portrait = node.value("portrait", name);
      def.facing = node.value("facing", 1);
      def.seated = node.value("seated", false);
      // A described character wears only what its description names.
      const CharacterLook base = CharacterLook{}.With(node.value("look", nlohmann::json::object()));
      def.skins.emplace_back("default", base);
      if (auto skins = node.find("skins"); skins != node.end()) {
        for (const auto& [skin, overrides] : skins->items()) {
          where = "characters." + name + ".skins." + skin;
          // Overrides build on the character's base look, not on the skin before this one.
          def.AddSkin(skin, base.With(overrides));
        }
      }
      book.defs_.emplace(name, std::move(def));
    }
  });
  return book;
}

CharacterDef CharacterBook::Character(const std::string& name) const {
  if (auto it = defs_.find(name); it != defs_.end()) return it->second;
  CharacterDef def;
  def.name = name;
  def.portrait = name;
  def.skins.emplace_back("default", CharacterLook::FromName(name));
  return def;
}

std::pair<CharacterLook, int> CharacterBook::LookForPicture(const std::string& stem) const {
  for (const auto& [name, def] : defs_) {
    for (const auto& [skin, look] : def.skins) {
      if (def.PortraitOf(skin) == stem) return {look, def.facing};
    }
  }
  return {CharacterLook::FromName(stem), 1};
}

CharacterLook CharacterBook::LookForSkin(const std::string& skin) const {
  for (const auto& [name, def] : defs_) {
    for (const auto& [skinName, look] : def.skins) {
      // Every loaded character has a "default" skin, so asking for that name gives the look of the
      // first character in map order.
      if (skinName == skin) return look;
    }
  }
  return CharacterLook::FromName(skin);
}

}  // namespace artgen
