#pragma once

#include "charts/JsonText.h"

namespace game {

// One chart section: which side sings it (the camera follows that side).
struct Section {
  bool mustHitSection = false;
  // The section's note entries as written; valid until the reader reads again.
  JsonText sectionNotes;
};

}  // namespace game
