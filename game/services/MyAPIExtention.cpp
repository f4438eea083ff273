/*
 * Copies the text and erases every '\r', so "a\r\nb" becomes "a\nb".
 */
#include "services/MyAPIExtention.h"

#include <algorithm>

namespace game {

std::string MyAPIExtention::CheckCorrect(std::string_view input) {
  std::string out(input);
  std::erase(out, '\r');
  return out;
}

}  // namespace game
