/*
 * Translates between key codes and their names in both directions. Letters and digits are computed
 * from their position in an alphabet string, while the remaining keys come from one table that
 * Name, FromName and Listing all walk, so a key added there is known to all three.
 */
#include "profile/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace game {

namespace {

using engine::KeyCode;

// Keys that are not a letter or a digit, with SDL's names for them.
constexpr std::array<std::pair<KeyCode, std::string_view>, 11> kNamed{{
    {KeyCode::LeftArrow, "Left"},
    {KeyCode::RightArrow, "Right"},
    {KeyCode::UpArrow, "Up"},
    {KeyCode::DownArrow, "Down"},
    {KeyCode::Space, "Space"},
    {KeyCode::Return, "Return"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
}};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

// Compares byte by byte. The cast to unsigned char is required because toupper is undefined for
// negative values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string_view KeyNames::Name(KeyCode key) {
  const int code = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) {
    // Relies on the codes A to Z being consecutive: C is 2 past A and yields the one-character
    // view at index 2. The view points into static text, so it stays valid after the call.
    return kLetters.substr(static_cast<std::size_t>(code - static_cast<int>(KeyCode::A)), 1);
  }
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
    return kDigits.substr(static_cast<std::size_t>(code - static_cast<int>(KeyCode::Alpha0)), 1);
  }
  for (const auto& [named, name] : kNamed) {
    if (named == key) return name;
  }
  return {};
}

KeyCode KeyNames::FromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (const auto letter = kLetters.find(c); letter != std::string_view::npos) {
      return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(letter));
    }
    if (const auto digit = kDigits.find(c); digit != std::string_view::npos) {
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + static_cast<int>(digit));
    }
    // A single character never reaches the table, whose names are all longer. An empty name does,
    // matches nothing and also ends as Unknown.
    return KeyCode::Unknown;
  }
  for (const auto& [key, known] : kNamed) {
    if (SameIgnoringCase(name, known)) return key;
  }
  return KeyCode::Unknown;
}

std::string KeyNames::Listing() {
  std::string out = "A-Z, 0-9";
  for (const auto& named : kNamed) out += ", " + std::string(named.second);
  return out;
}

}  // namespace game
