/*
 * Joins file, path and reason with colons, adding one only after non-empty text.
 */
#include "customsongs/CustomSong.h"

namespace game {

std::string CustomSongProblem::Text() const {
  std::string text = file;
  if (!path.empty()) text += (text.empty() ? "" : ": ") + path;
  return text + (text.empty() ? "" : ": ") + reason;
}

}  // namespace game
