#pragma once

#include <simdjson.h>

namespace game {

// One chart section: which side sings it (the camera follows that side).
struct Section {
  bool mustHitSection = false;
  // Node of the reader's last parse: valid until that reader reads again.
  simdjson::dom::array sectionNotes;
};

}  // namespace game
